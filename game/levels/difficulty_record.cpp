// The difficulty record that follows each finished level.

#include <algorithm>

#include "game/levels/level_manager.h"

namespace game {

void LevelManager::RecordResult(bool isWin) {
    const int step = isWin ? 1 : -1;
    if (winCount_ * step <= -1) {
        winCount_ = 0;  // the streak ran the other way
    }
    winCount_ += step;
    if (winCount_ >= 1 && winCount_ >= hardThreshold) {
        ++tier_;
        winCount_ = 0;
    }
    if (winCount_ <= -1 && winCount_ <= -easyThreshold) {
        --tier_;
        winCount_ = 0;
    }
    tier_ = std::clamp(tier_, 0, TIER_COUNT - 1);
}

void LevelManager::SetTier(int tier) {
    tier_ = std::clamp(tier, 0, TIER_COUNT - 1);
    winCount_ = 0;
}

}  // namespace game
