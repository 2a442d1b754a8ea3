/*
 * Keeps all levels' stars as one string in memory, which is handed to the store whole when a
 * record is beaten. Load must come before Record, or the saved digits would be replaced by a
 * string that lacks them.
 */
#include "game/player/level_stars.h"

#include <algorithm>

namespace game {

void LevelStars::Load() {
    digits_ = store_.GetString(STARS_KEY, "");
}

int LevelStars::Best(int level) const {
    if (level < 0 || static_cast<std::size_t>(level) >= digits_.size()) {
        return 0;
    }
    const char digit = digits_[static_cast<std::size_t>(level)];
    return digit >= '0' && digit <= '0' + MOST ? digit - '0' : 0;
}

int LevelStars::Record(int level, int stars) {
    engine::KeyValueBatch batch;
    const int best = Record(level, stars, batch);
    if (!batch.Writes().empty()) {
        store_.Commit(batch);
    }
    return best;
}

int LevelStars::Record(int level, int stars, engine::KeyValueBatch& batch) {
    const int kept = Best(level);
    const int earned = std::clamp(stars, 0, MOST);
    if (level < 0 || earned <= kept) {
        return kept;
    }
    const auto at = static_cast<std::size_t>(level);
    // Levels in between are filled with '0': 2 stars on level 3 turn "31" into "3102".
    if (digits_.size() <= at) {
        digits_.resize(at + 1, '0');
    }
    digits_[at] = static_cast<char>('0' + earned);
    batch.SetString(STARS_KEY, digits_);
    return earned;
}

void LevelStars::Clear() {
    digits_.clear();
    store_.SetString(STARS_KEY, digits_);
}

}  // namespace game
