#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::bullet {

// A set of pairs of body slots, hashed with open addressing: the world asks it a few hundred
// times a step whether a pair already touched in the step before, where a sorted list cost a
// sort and a binary search for each pair. Cleared and refilled every step: clearing only moves
// on the stamp that marks the entries of the present filling. Its storage grows (and allocates)
// only when it is to hold more pairs than ever before.
class SlotPairSet {
public:
    using Pair = std::pair<std::uint32_t, std::uint32_t>;

    SlotPairSet();

    // Makes room for `count` pairs, so that filling it up to that many allocates nothing.
    void Reserve(std::size_t count);
    void Clear();
    bool Contains(Pair pair) const { return entries_[Find(Key(pair))].stamp == stamp_; }
    // False when the pair was in the set already.
    bool Insert(Pair pair);
    std::size_t Size() const { return size_; }

    // Calls visit(pair) for each pair, in no particular order.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (const Entry& entry : entries_) {
            if (entry.stamp == stamp_) {
                visit(Pair(static_cast<std::uint32_t>(entry.key >> 32),
                           static_cast<std::uint32_t>(entry.key)));
            }
        }
    }

private:
    struct Entry {
        std::uint64_t key = 0;
        std::uint32_t stamp = 0;  // the set's stamp while the entry is in use
    };

    static std::uint64_t Key(Pair pair) { return (std::uint64_t{pair.first} << 32) | pair.second; }
    // Where the search for key starts.
    std::size_t Home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    // The index holding key, or the free one where it would go.
    std::size_t Find(std::uint64_t key) const {
        const std::size_t mask = entries_.size() - 1;
        std::size_t at = Home(key);
        while (entries_[at].stamp == stamp_ && entries_[at].key != key) {
            at = (at + 1) & mask;
        }
        return at;
    }
    // Rebuilds the table with 2^bits entries.
    void Rehash(int bits);

    std::vector<Entry> entries_;  // a power of two long, at most half in use
    std::uint32_t stamp_ = 1;
    int shift_ = 0;  // 64 minus the bits of the table's length
    std::size_t size_ = 0;
};

}  // namespace engine::bullet
