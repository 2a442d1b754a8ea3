// Level set-up: turning the current row into the plan of a run. The row counts from 1, as the
// table's authors write it; the plan counts from 0, and this is the one place that converts.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "game/levels/level_manager.h"

namespace game {
namespace {

// Mechanism codes of the level table; any other code is ignored.
constexpr int CODE_COMPOSE = 1;  // make goals from Target1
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

// A grade, map, column position or column type of the table, counted from 0.
int ZeroBased(int tableNumber) {
    return tableNumber - 1;
}

std::size_t At(int tableNumber) {
    return static_cast<std::size_t>(ZeroBased(tableNumber));
}

std::vector<LaunchWeight> LaunchWeightsOf(const std::vector<int>& list) {
    std::vector<LaunchWeight> weights(PairCount(list));
    // The table's rules keep each weight within 100; the running sum is still taken in 64 bits
    // so that no number of pairs can wrap it round.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += list[2 * i + 1];
        weights[i] = {ZeroBased(list[2 * i]), static_cast<int>(std::min<std::int64_t>(
                                                  sum, std::numeric_limits<int>::max()))};
    }
    return weights;
}

}  // namespace

LevelPlan LevelManager::Build() const {
    const Level& row = CurrentLevel();
    LevelPlan plan;
    plan.board.mapGroup = ZeroBased(row.Map.value()[0]);
    plan.board.map = ZeroBased(row.Map.value()[1]);
    plan.stepLimit = row.StepLimit;
    plan.power = row.Food;
    plan.gold = row.Gold;
    plan.goldPrice = goldPrice;
    plan.golderPrice = golderPrice;
    LevelGoals& goals = plan.goals;
    goals.make.assign(static_cast<std::size_t>(vehicleTypeCount_), 0);
    goals.clear.assign(static_cast<std::size_t>(vehicleTypeCount_), 0);

    // The table's rules guarantee every list a present code reads, and every grade in range.
    for (const int code : row.Mechanism.value()) {
        switch (code) {
            case CODE_COMPOSE: {
                const std::vector<int>& target = row.Target1.value();
                for (std::size_t i = 0; i < PairCount(target); ++i) {
                    goals.make[At(target[2 * i])] = target[2 * i + 1];
                }
                goals.checks.push_back(GoalCheck::Make);
                break;
            }
            case CODE_STEPS:
                plan.limitedSteps = true;
                break;
            case CODE_CLEAR:
                for (const int grade : row.Target2.value()) {
                    goals.clear[At(grade)] = 1;
                }
                goals.checks.push_back(GoalCheck::Clear);
                break;
            case CODE_GOLD:
                plan.hasGold = true;
                plan.wonWhenStepsRunOut = true;
                break;
            case CODE_COLUMN: {
                const std::vector<int>& column = row.Column.value();
                plan.board.columns.resize(PairCount(column));
                for (std::size_t i = 0; i < PairCount(column); ++i) {
                    plan.board.columns[i] = {ZeroBased(column[2 * i]),
                                             ZeroBased(column[2 * i + 1])};
                }
                plan.hasColumns = true;
                break;
            }
            case CODE_TRAIN:
                plan.hasCart = true;
                break;
            case CODE_GOLDER:
                plan.hasGolder = true;
                plan.wonWhenStepsRunOut = true;
                break;
            default:
                break;
        }
    }
    goals.gold = plan.hasGold || plan.hasGolder;

    const std::vector<int>& initial = row.InitialScene.value();
    plan.startingVehicles.resize(PairCount(initial));
    for (std::size_t i = 0; i < PairCount(initial); ++i) {
        plan.startingVehicles[i] = {ZeroBased(initial[2 * i]), initial[2 * i + 1]};
    }

    const LevelList* const tiers[TIER_COUNT] = {&row.LaunchCar_1, &row.LaunchCar_2,
                                                &row.LaunchCar_3};
    plan.launchWeights = LaunchWeightsOf(tiers[static_cast<std::size_t>(tier_)]->value());
    return plan;
}

}  // namespace game
