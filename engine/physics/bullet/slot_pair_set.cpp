/*
 * Growth and stamping for the pair table, which stays at most half full so that the linear probe
 * in Find comes to a free entry and ends.
 */
#include "engine/physics/bullet/slot_pair_set.h"

#include <algorithm>

namespace engine::bullet {
namespace {

constexpr int FIRST_BITS = 6;  // 64 entries: room for 32 pairs before the first growth

}  // namespace

SlotPairSet::SlotPairSet() {
    Rehash(FIRST_BITS);
}

void SlotPairSet::Reserve(std::size_t count) {
    // Counting up from the present length means the table never shrinks; 33 pairs need 66 entries,
    // so 6 bits become 7.
    int bits = 64 - shift_;
    while ((std::size_t{1} << bits) < count * 2) {
        ++bits;
    }
    if (bits != 64 - shift_) {
        Rehash(bits);
    }
}

void SlotPairSet::Clear() {
    if (size_ == 0) {
        return;
    }
    size_ = 0;
    if (++stamp_ == 0) {  // wrapped after 2^32 fillings: no old stamp may pass for the new one
        std::fill(entries_.begin(), entries_.end(), Entry{});
        stamp_ = 1;
    }
}

bool SlotPairSet::Insert(Pair pair) {
    const std::uint64_t key = Key(pair);
    std::size_t at = Find(key);
    if (entries_[at].stamp == stamp_) {
        return false;
    }
    if ((size_ + 1) * 2 > entries_.size()) {
        Reserve(size_ + 1);
        // The rehash moved the entries, so the index found before no longer holds.
        at = Find(key);
    }
    entries_[at] = Entry{key, stamp_};
    ++size_;
    return true;
}

void SlotPairSet::Rehash(int bits) {
    std::vector<Entry> old(std::size_t{1} << bits);
    old.swap(entries_);
    const std::uint32_t oldStamp = stamp_;
    // New entries carry stamp 0 and so count as free; Find needs this stamp and the new shift
    // before the first old key goes in.
    stamp_ = 1;
    shift_ = 64 - bits;
    for (const Entry& entry : old) {
        if (entry.stamp == oldStamp) {
            entries_[Find(entry.key)] = Entry{entry.key, stamp_};
        }
    }
}

}  // namespace engine::bullet
