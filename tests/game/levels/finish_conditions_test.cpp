/*
 * Checks when a level counts as won by its goals, when vehicles may still spawn, and how wins and
 * losses move the difficulty tier. The goal tests turn a changed PlayableRow into a plan and pass
 * hand-written merge and board counts to its goals, so no board has to be played. The tier tests
 * feed results to a LevelManager that has no rows at all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/levels/level_manager.h"
#include "game/levels/level_plan.h"
#include "tests/game/levels/playable_row.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using testing::PlanOf;
using testing::PlayableRow;

// One zero per grade: no merges made yet, or an empty board. Its length must stay GRADES, because
// Met throws on other lengths.
const std::vector<int> NONE(testing::GRADES, 0);

TEST(FinishConditions, ALevelWithoutGoalCodesIsNeverWonByItsGoals) {
    // These five codes add no goal check, and an empty list of checks means not won, rather than
    // won for want of anything to fail.
    const LevelGoals goals = PlanOf(PlayableRow({2, 4, 5, 6, 7})).goals;
    EXPECT_FALSE(goals.Met(NONE, NONE));
    EXPECT_FALSE(goals.Met(std::vector<int>(5, 9), NONE));
}

// Two merges into grade 2 and one into grade 4, and no grade-1 vehicle (table grade 2) left.
TEST(FinishConditions, ComposeAndClearGoalsMustBothBeMet) {
    Level row = PlayableRow({1, 3});
    // Pairs of table grade and count: 3, 2 asks for two merges at index 2, and 5, 1 for one at
    // index 4.
    row.Target1 = std::vector<int>{3, 2, 5, 1};
    row.Target2 = std::vector<int>{2};
    const LevelGoals goals = PlanOf(row).goals;
    struct Case {
        std::vector<int> composes, remains;
        bool compose, clear;
    };
    const Case cases[] = {
        {{0, 0, 2, 0, 1}, {0, 0, 0, 0, 0}, true, true},
        {{5, 5, 3, 5, 1}, {4, 0, 2, 1, 3}, true, true},  // more than needed; others may remain
        {{0, 0, 1, 0, 1}, {0, 0, 0, 0, 0}, false, true},
        {{0, 0, 2, 0, 0}, {0, 0, 0, 0, 0}, false, true},
        {{0, 0, 2, 0, 1}, {0, 1, 0, 0, 0}, true, false},
        {{0, 0, 0, 0, 0}, {0, 2, 0, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        const std::string at =
            ::testing::PrintToString(c.composes) + " " + ::testing::PrintToString(c.remains);
        EXPECT_EQ(goals.Met(c.composes, c.remains), c.compose && c.clear) << at;
        EXPECT_EQ(goals.MakeMet(c.composes), c.compose) << at;
        EXPECT_EQ(goals.ClearMet(c.remains), c.clear) << at;
    }
}

TEST(FinishConditions, GoalsAlreadyMetAtTheFirstCheckWinAtOnce) {
    Level clearAbsent = PlayableRow({3});
    // Table grade 5 is index 4, which holds 0 in the counts below; the six vehicles at index 0 do
    // not matter.
    clearAbsent.Target2 = std::vector<int>{5};
    clearAbsent.InitialScene = std::vector<int>{1, 6};
    const LevelGoals clear = PlanOf(clearAbsent).goals;
    EXPECT_TRUE(clear.Met(NONE, std::vector<int>{6, 0, 0, 0, 0}))
        << "no grade-4 vehicle was ever on the board";

    // Code 1 is present, so there is a check, and with no pairs it asks for nothing. That makes
    // this row a win where a row without goal codes is not.
    const LevelGoals composeNothing = PlanOf(PlayableRow({1})).goals;  // empty Target1
    EXPECT_TRUE(composeNothing.Met(NONE, std::vector<int>{3, 1, 0, 0, 0}));
}

TEST(FinishConditions, ACodeGivenTwiceGivesTheSameResult) {
    Level twice = PlayableRow({1, 1});
    twice.Target1 = std::vector<int>{2, 1};
    Level once = PlayableRow({1});
    once.Target1 = twice.Target1;
    const LevelGoals a = PlanOf(twice).goals;
    const LevelGoals b = PlanOf(once).goals;
    // NONE misses the goal of one merge at index 1 and the second vector meets it, so both
    // outcomes are compared.
    for (const std::vector<int>& composes : {NONE, std::vector<int>{0, 1, 0, 0, 0}}) {
        EXPECT_EQ(a.Met(composes, NONE), b.Met(composes, NONE));
    }
}

// Counts missing or shorter than the grades meet no goal.
TEST(FinishConditions, GoalsAreNotMetWithoutCounts) {
    Level row = PlayableRow({1, 3});
    row.Target2 = std::vector<int>{1};
    const LevelGoals goals = PlanOf(row).goals;
    EXPECT_FALSE(goals.MakeMet({}));
    EXPECT_FALSE(goals.ClearMet({}));
    // Index 0, the grade to clear, does hold 0 here, yet two entries for five grades are not
    // enough.
    EXPECT_FALSE(goals.ClearMet(std::vector<int>{0, 0}));
    EXPECT_TRUE(goals.Met(NONE, NONE));
}

TEST(FinishConditions, CountsMustHaveOneEntryPerGrade) {
    const LevelGoals goals = PlanOf(PlayableRow({3})).goals;
    try {
        goals.Met(NONE, std::vector<int>{0, 0, 0});
        // FAIL records the failure and leaves the test; without it, a call that throws nothing
        // would pass unnoticed.
        FAIL() << "three board counts for five grades must be refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), HasSubstr("remains has 3 entries"));
        EXPECT_THAT(error.what(), HasSubstr("one per vehicle grade (5)"));
    }
    EXPECT_THROW(goals.Met(std::vector<int>(6, 0), NONE), std::invalid_argument);
}

TEST(StepPredicates, LimitedLevelsSpawnOnlyWhileStepsRemain) {
    LevelPlan limited;
    limited.limitedSteps = true;
    const LevelPlan unlimited;
    for (int step : {-5, -1, 0, 1, 2, 100}) {
        EXPECT_EQ(limited.CanSpawn(step), step > 0) << step;
        EXPECT_TRUE(unlimited.CanSpawn(step)) << step;
    }
}

// The tier after each result, from tier 1 without a streak.
TEST(DifficultyRecord, StreaksMoveTheTierAtTheirThresholds) {
    struct Case {
        // Losses in a row that lower the tier, and wins in a row that raise it.
        int easy, hard;
        std::string results;  // 'W' win, 'L' loss
        std::vector<int> tiers;
        // Wins count up and losses down; reaching a threshold puts it back to 0. With easy 3, "LL"
        // stops short of the threshold and leaves -2.
        int streak;  // winCount at the end
    };
    const Case cases[] = {
        {2, 3, "WWW", {1, 1, 2}, 0},
        {2, 3, "WLL", {1, 1, 0}, 0},  // the loss resets the win streak
        {2, 3, "LWLW", {1, 1, 1, 1}, 1},
        {2, 3, "WWWWWW", {1, 1, 2, 2, 2, 2}, 0},  // at the top the streak restarts, tier stays
        {2, 3, "LLLL", {1, 0, 0, 0}, 0},
        {1, 1, "WWW", {2, 2, 2}, 0},
        {1, 1, "LLLW", {0, 0, 0, 1}, 0},
        {1, 1, "WLWL", {2, 1, 2, 1}, 0},
        {3, 1, "LL", {1, 1}, -2},
    };
    for (const Case& c : cases) {
        LevelManager manager;
        manager.easyThreshold = c.easy;
        manager.hardThreshold = c.hard;
        std::vector<int> tiers;
        for (char result : c.results) {
            manager.RecordResult(result == 'W');
            tiers.push_back(manager.Tier());
        }
        EXPECT_EQ(tiers, c.tiers) << c.results << " with easy " << c.easy << ", hard " << c.hard;
        EXPECT_EQ(manager.WinCount(), c.streak) << c.results;
    }
}

TEST(DifficultyRecord, ThresholdsDefaultToOneAndPlayStartsAtTier1) {
    const LevelManager manager;
    // With both at 1 a single result is enough to move the tier.
    EXPECT_EQ(manager.easyThreshold, 1);
    EXPECT_EQ(manager.hardThreshold, 1);
    EXPECT_EQ(manager.Tier(), 1);
    EXPECT_EQ(manager.WinCount(), 0);
}

}  // namespace
}  // namespace game
