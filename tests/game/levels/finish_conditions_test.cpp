/*
 * Checks how a built level decides that it is won and how win and loss streaks move the difficulty
 * tier. Counts of merges and of vehicles left go into CheckFinishCondition, which keeps them; the
 * separate compose and clear checks then judge those kept counts, so they mean something only
 * after it has run. Build drops the counts again. The tier tests need no level table, since
 * RecordResult works on the manager's own streak, thresholds and tier.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/levels/level_manager.h"
#include "tests/game/levels/playable_row.h"

namespace game {
namespace {

using testing::BuiltWith;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::PlayableRow;

// One zero per vehicle grade, since count lists of another length are refused.
const std::vector<int> NONE(testing::GRADES, 0);

// Only codes 1 and 3 add goals. With neither, the list of goals is empty, and that must count as
// not won rather than as all goals met, even with nine merges in each grade.
TEST(FinishConditions, ALevelWithoutGoalCodesIsNeverWonByItsGoals) {
    LevelManager manager = BuiltWith(PlayableRow({2, 4, 5, 6, 7}));
    EXPECT_FALSE(manager.CheckFinishCondition(NONE, NONE));
    EXPECT_FALSE(manager.CheckFinishCondition(std::vector<int>(5, 9), NONE));
}

// Two merges into grade 2 and one into grade 4, and no grade-1 vehicle (table grade 2) left.
TEST(FinishConditions, ComposeAndClearGoalsMustBothBeMet) {
    Level row = PlayableRow({1, 3});
    // Pairs of table grade and count. Table grades start at 1 and count lists at 0, so 3, 2 asks
    // for two merges in slot 2, and 5, 1 for one in slot 4.
    row.Target1 = std::vector<int>{3, 2, 5, 1};
    row.Target2 = std::vector<int>{2};
    LevelManager manager = BuiltWith(row);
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
        // This call must come first, because the two checks after it read the counts it stores.
        EXPECT_EQ(manager.CheckFinishCondition(c.composes, c.remains), c.compose && c.clear) << at;
        EXPECT_EQ(manager.CheckFinishConditionCompose(), c.compose) << at;
        EXPECT_EQ(manager.CheckFinishConditionClear(), c.clear) << at;
    }
}

// Goals are judged on the counts alone, with no need for a change since the start. Target2 grade 5
// is slot 4, which holds 0 here, so the clear goal is met; an empty Target1 asks for 0 merges in
// each slot, which 0 merges satisfy.
TEST(FinishConditions, GoalsAlreadyMetAtTheFirstCheckWinAtOnce) {
    Level clearAbsent = PlayableRow({3});
    clearAbsent.Target2 = std::vector<int>{5};
    clearAbsent.InitialScene = std::vector<int>{1, 6};
    LevelManager clear = BuiltWith(clearAbsent);
    EXPECT_TRUE(clear.CheckFinishCondition(NONE, std::vector<int>{6, 0, 0, 0, 0}))
        << "no grade-4 vehicle was ever on the board";

    LevelManager composeNothing = BuiltWith(PlayableRow({1}));  // empty Target1
    EXPECT_TRUE(composeNothing.CheckFinishCondition(NONE, std::vector<int>{3, 1, 0, 0, 0}));
}

// The repeated code lists the same condition twice, which cannot alter the outcome. Both managers
// fail with no merges and pass with one merge in slot 1, the goal set by the pair 2, 1.
TEST(FinishConditions, ACodeGivenTwiceGivesTheSameResult) {
    Level twice = PlayableRow({1, 1});
    twice.Target1 = std::vector<int>{2, 1};
    Level once = PlayableRow({1});
    once.Target1 = twice.Target1;
    LevelManager a = BuiltWith(twice);
    LevelManager b = BuiltWith(once);
    for (const std::vector<int>& composes : {NONE, std::vector<int>{0, 1, 0, 0, 0}}) {
        EXPECT_EQ(a.CheckFinishCondition(composes, NONE), b.CheckFinishCondition(composes, NONE));
    }
}

TEST(FinishConditions, TheCountsOfTheLastCheckAreKept) {
    LevelManager manager = BuiltWith(PlayableRow({1}));
    EXPECT_THAT(manager.ComposedVehicles(), IsEmpty());
    std::vector<int> composes{1, 2, 3, 4, 5};
    const std::vector<int> remains{5, 4, 3, 2, 1};
    manager.CheckFinishCondition(composes, remains);
    composes[0] = 9;  // a copy is kept, so the caller's array may change or go away
    EXPECT_THAT(manager.ComposedVehicles(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(manager.RemainVehicles(), ElementsAreArray(remains));
}

// Counts of one level run must not meet the goals of the next before it has been checked.
TEST(FinishConditions, GoalsAreNotMetWithoutCountsOfThisRun) {
    Level goals = PlayableRow({1, 3});
    goals.Target2 = std::vector<int>{1};
    LevelManager manager = BuiltWith(goals);
    EXPECT_FALSE(manager.CheckFinishConditionCompose());
    EXPECT_FALSE(manager.CheckFinishConditionClear());
    // All-zero counts do meet these goals, which shows that the refusals above came from having no
    // counts yet and not from the goals themselves.
    ASSERT_TRUE(manager.CheckFinishCondition(NONE, NONE));
    manager.Build();
    EXPECT_THAT(manager.RemainVehicles(), IsEmpty());
    EXPECT_FALSE(manager.CheckFinishConditionCompose());
    EXPECT_FALSE(manager.CheckFinishConditionClear());
}

TEST(FinishConditions, CountsMustHaveOneEntryPerGrade) {
    LevelManager manager = BuiltWith(PlayableRow({3}));
    try {
        manager.CheckFinishCondition(NONE, std::vector<int>{0, 0, 0});
        FAIL() << "three board counts for five grades must be refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), HasSubstr("remains has 3 entries"));
        EXPECT_THAT(error.what(), HasSubstr("one per vehicle grade (5)"));
    }
    // The board list is valid in this call, yet it must not be kept either: both lists are checked
    // before anything is stored.
    EXPECT_THROW(manager.CheckFinishCondition(std::vector<int>(6, 0), NONE), std::invalid_argument);
    EXPECT_THAT(manager.RemainVehicles(), IsEmpty()) << "refused counts are not kept";
}

TEST(StepPredicates, LimitedLevelsSpawnOnlyWhileStepsRemain) {
    for (int step : {-5, -1, 0, 1, 2, 100}) {
        EXPECT_EQ(LevelManager::CheckConditionRemainStep(step), step > 0) << step;
        EXPECT_TRUE(LevelManager::CheckConditionAlwaysHasStep(step)) << step;
    }
}

// The tier after each result, from tier 1 without a streak.
TEST(DifficultyRecord, StreaksMoveTheTierAtTheirThresholds) {
    struct Case {
        int easy, hard;
        std::string results;  // 'W' win, 'L' loss
        std::vector<int> tiers;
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
            tiers.push_back(manager.CurtDiff());
        }
        EXPECT_EQ(tiers, c.tiers) << c.results << " with easy " << c.easy << ", hard " << c.hard;
        EXPECT_EQ(manager.WinCount(), c.streak) << c.results;
    }
}

TEST(DifficultyRecord, ThresholdsDefaultToOneAndPlayStartsAtTier1) {
    const LevelManager manager;
    EXPECT_EQ(manager.easyThreshold, 1);
    EXPECT_EQ(manager.hardThreshold, 1);
    EXPECT_EQ(manager.CurtDiff(), 1);
    EXPECT_EQ(manager.WinCount(), 0);
}

}  // namespace
}  // namespace game
