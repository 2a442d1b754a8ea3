#include "game/levels/bonus_round.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level_plan.h"
#include "tests/game/levels/playable_row.h"

namespace game {
namespace {

using testing::PlanOf;
using testing::PlayableRow;

// A bonus round is exactly a level whose run is won when its steps are used up: the plan the
// game plays with must agree with the map's and the curve's reading of the row.
TEST(BonusRound, IsALevelThatEndsInAWinWhenItsStepsAreUsedUp) {
    struct Case {
        std::string name;
        std::vector<int> mechanism;
        bool bonus;
    };
    const Case cases[] = {
        {"gold pickups with steps", {2, 4}, true},
        {"gold carrier with steps and columns", {2, 7, 5}, true},
        {"a make goal beside the gold carrier still cannot be lost", {1, 2, 7}, true},
        {"gold pickups without a step limit", {4}, true},
        {"make goal with steps", {1, 2}, false},
        {"clear goal with a cart", {3, 2, 6}, false},
        {"no mechanisms", {}, false},
    };
    for (const Case& c : cases) {
        Level row = PlayableRow(c.mechanism);
        row.Target1 = std::vector<int>{2, 1};
        row.Target2 = std::vector<int>{1};
        EXPECT_EQ(IsBonusRound(row), c.bonus) << c.name;
        EXPECT_EQ(PlanOf(row).wonWhenStepsRunOut, c.bonus) << c.name;
    }
}

TEST(BonusRound, ARowWithoutMechanismsIsNone) {
    Level row = PlayableRow();
    row.Mechanism.reset();
    EXPECT_FALSE(IsBonusRound(row));
}

}  // namespace
}  // namespace game
