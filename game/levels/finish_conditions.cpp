// The level's goal checks and the difficulty record that follows each finished level.

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "game/levels/level_manager.h"

namespace game {
namespace {

void RequireOnePerGrade(std::span<const int> counts, int vehicleTypeCount, const char* what) {
    if (counts.size() != static_cast<std::size_t>(vehicleTypeCount)) {
        throw std::invalid_argument(std::string("CheckFinishCondition: ") + what + " has " +
                                    std::to_string(counts.size()) +
                                    " entries; it should have one per vehicle grade (" +
                                    std::to_string(vehicleTypeCount) + ")");
    }
}

}  // namespace

// Stores the counts first, because the goal checks are member functions without arguments that
// read them from the members. Both lists must hold one entry per grade, or the call throws before
// anything is stored.
bool LevelManager::CheckFinishCondition(std::span<const int> composes,
                                        std::span<const int> remains) {
    RequireOnePerGrade(composes, vehicleTypeCount_, "composes");
    RequireOnePerGrade(remains, vehicleTypeCount_, "remains");
    composedVehicles_.assign(composes.begin(), composes.end());
    remainVehicles_.assign(remains.begin(), remains.end());

    // std::all_of over no goals would be true and win the level on its first check.
    if (checkFinishConditions_.empty()) {
        return false;
    }
    return std::all_of(checkFinishConditions_.begin(), checkFinishConditions_.end(),
                       [this](FinishCondition condition) { return (this->*condition)(); });
}

bool LevelManager::CheckFinishConditionCompose() const {
    // Without counts no goal is known to be met.
    if (composedVehicles_.size() < conditionComposeVehicles_.size()) {
        return false;
    }
    for (std::size_t grade = 0; grade < conditionComposeVehicles_.size(); ++grade) {
        // Goals {0, 2, 1} against merges {5, 2, 0} fail at index 2, where 0 is below 1; surplus
        // merges of one grade don't help another.
        if (composedVehicles_[grade] < conditionComposeVehicles_[grade]) {
            return false;
        }
    }
    return true;
}

bool LevelManager::CheckFinishConditionClear() const {
    if (remainVehicles_.size() < conditionClearVehicles_.size()) {
        return false;
    }
    for (std::size_t grade = 0; grade < conditionClearVehicles_.size(); ++grade) {
        // Only grades marked by a positive entry must be gone; vehicles of other grades may stay
        // on the board.
        if (conditionClearVehicles_[grade] > 0 && remainVehicles_[grade] > 0) {
            return false;
        }
    }
    return true;
}

// winCount_ is a signed streak, positive for wins and negative for losses. After two wins a loss
// gives 2 * -1 = -2, so the count restarts at 0 and ends at -1.
void LevelManager::RecordResult(bool isWin) {
    const int step = isWin ? 1 : -1;
    if (winCount_ * step <= -1) {
        winCount_ = 0;  // the streak ran the other way
    }
    winCount_ += step;
    // With hardThreshold 3, the third win in a row raises the tier and the next streak starts from
    // 0.
    if (winCount_ >= 1 && winCount_ >= hardThreshold) {
        ++curtDiff_;
        winCount_ = 0;
    }
    if (winCount_ <= -1 && winCount_ <= -easyThreshold) {
        --curtDiff_;
        winCount_ = 0;
    }
    // At either end the tier stays put, but the streak that hit the limit has still been used up.
    curtDiff_ = std::clamp(curtDiff_, 0, TIER_COUNT - 1);
}

void LevelManager::SetCurtDiff(int tier) {
    curtDiff_ = std::clamp(tier, 0, TIER_COUNT - 1);
    // A tier set from outside starts a fresh streak, so earlier results can't move it at once.
    winCount_ = 0;
}

}  // namespace game
