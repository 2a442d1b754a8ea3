// Level set-up: turning the current row into mechanisms, goals and launch weights, and the
// weighted draw of launch grades.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "game/levels/level_manager.h"

namespace game {
namespace {

// Mechanism codes of the level table; any other code is ignored.
constexpr int CODE_COMPOSE = 1;  // compose goals from Target1
constexpr int CODE_STEPS = 2;    // limited steps
constexpr int CODE_CLEAR = 3;    // clear goals from Target2
constexpr int CODE_GOLD = 4;     // gold pickups; won when the steps are used up
constexpr int CODE_COLUMN = 5;   // moving columns from Column
constexpr int CODE_TRAIN = 6;    // the cart
constexpr int CODE_GOLDER = 7;   // the gold carrier; won when the steps are used up

// Number of whole pairs in a pair list; an odd last entry is ignored.
std::size_t PairCount(const std::vector<int>& list) {
    return list.size() / 2;
}

std::size_t At(int tableNumber) {
    return static_cast<std::size_t>(tableNumber - 1);
}

}  // namespace

void LevelManager::Build() {
    const Level& row = CurrentLevel();

    hasTrain_ = false;
    hasColumn_ = false;
    hasGold_ = false;
    hasGolder_ = false;
    columnIdxs_.clear();
    columnTypes_.clear();
    conditionComposeVehicles_.assign(static_cast<std::size_t>(vehicleTypeCount_), 0);
    conditionClearVehicles_.assign(static_cast<std::size_t>(vehicleTypeCount_), 0);
    checkFinishConditions_.clear();
    isAlwaysWin_ = false;
    checkConditionStep_ = &CheckConditionAlwaysHasStep;
    // Counts checked in the previous run must not meet this run's goals.
    composedVehicles_.clear();
    remainVehicles_.clear();

    // The table's rules guarantee every list a present code reads, and every grade in range.
    for (const int code : row.Mechanism.value()) {
        switch (code) {
            case CODE_COMPOSE: {
                const std::vector<int>& target = row.Target1.value();
                for (std::size_t i = 0; i < PairCount(target); ++i) {
                    conditionComposeVehicles_[At(target[2 * i])] = target[2 * i + 1];
                }
                checkFinishConditions_.push_back(&LevelManager::CheckFinishConditionCompose);
                break;
            }
            case CODE_STEPS:
                checkConditionStep_ = &CheckConditionRemainStep;
                break;
            case CODE_CLEAR:
                for (const int grade : row.Target2.value()) {
                    conditionClearVehicles_[At(grade)] = 1;
                }
                checkFinishConditions_.push_back(&LevelManager::CheckFinishConditionClear);
                break;
            case CODE_GOLD:
                hasGold_ = true;
                isAlwaysWin_ = true;
                break;
            case CODE_COLUMN: {
                const std::vector<int>& column = row.Column.value();
                columnIdxs_.resize(PairCount(column));
                columnTypes_.resize(PairCount(column));
                for (std::size_t i = 0; i < PairCount(column); ++i) {
                    columnIdxs_[i] = column[2 * i] - 1;
                    columnTypes_[i] = column[2 * i + 1] - 1;
                }
                hasColumn_ = true;
                break;
            }
            case CODE_TRAIN:
                hasTrain_ = true;
                break;
            case CODE_GOLDER:
                hasGolder_ = true;
                isAlwaysWin_ = true;
                break;
            default:
                break;
        }
    }

    const std::vector<int>& initial = row.InitialScene.value();
    unctrlVehicleGrades_.resize(PairCount(initial));
    unctrlVehicleCounts_.resize(PairCount(initial));
    for (std::size_t i = 0; i < PairCount(initial); ++i) {
        unctrlVehicleGrades_[i] = initial[2 * i] - 1;
        unctrlVehicleCounts_[i] = initial[2 * i + 1];
    }

    ctrlVehicleDiffs_ = {row.LaunchCar_1.value(), row.LaunchCar_2.value(), row.LaunchCar_3.value()};
    SetCtrlVehicleWeights();
}

void LevelManager::SetCtrlVehicleWeights() {
    const std::vector<int>& list = ctrlVehicleDiffs_[static_cast<std::size_t>(curtDiff_)];
    const std::size_t count = PairCount(list);
    ctrlVehicleGrades_.resize(count);
    ctrlVehicleWeights_.resize(count);
    // The table's rules keep each weight within 100; the running sum is still taken in 64 bits
    // so that no number of pairs can wrap it round.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        ctrlVehicleGrades_[i] = list[2 * i] - 1;
        sum += list[2 * i + 1];
        ctrlVehicleWeights_[i] =
            static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
    }
}

int LevelManager::GetRandomVehicleGrade(engine::Random& random) const {
    return GetVehicleGrade(random.Range(0, 100));
}

int LevelManager::GetVehicleGrade(int draw) const {
    if (ctrlVehicleGrades_.empty()) {
        throw std::logic_error("LevelManager has no launch grades: call Build first");
    }
    for (std::size_t i = 0; i < ctrlVehicleWeights_.size(); ++i) {
        if (ctrlVehicleWeights_[i] >= draw + 1) {
            return ctrlVehicleGrades_[i];
        }
    }
    return ctrlVehicleGrades_[0];
}

}  // namespace game
