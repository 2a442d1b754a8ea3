/*
 * Checks how a table row becomes a LevelPlan. A test changes a PlayableRow, gives it to a
 * LevelManager through PlanOf or ManagerOf, and compares the plan that Build returns. SetNextLevel
 * chooses the row that the next Build reads, while SetTier and RecordResult choose which of its
 * three launch lists is used. Plans already built stay as they are when the manager moves on. The
 * launch tests then map draws from 0 to 99 to grades through cumulative weights.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_plan.h"
#include "tests/game/levels/playable_row.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing::ManagerOf;
using testing::PlanOf;
using testing::PlayableRow;

// Shorthands for the condition lists in the table of MechanismCodes.
constexpr GoalCheck MAKE = GoalCheck::Make;
constexpr GoalCheck CLEAR = GoalCheck::Clear;

TEST(LevelSetup, ThePlanReadsTheCurrentRow) {
    Level second = PlayableRow();
    second.Map = std::vector<int>{1, 4};
    second.Gold = 70;
    second.Food = 8;
    second.StepLimit = 12;
    LevelManager manager = ManagerOf({PlayableRow(), second});
    const LevelPlan first = manager.Build();
    EXPECT_EQ(first.gold, 30);
    // The plan's power comes from the row's Food.
    EXPECT_EQ(first.power, 5);
    EXPECT_EQ(first.stepLimit, 20);
    EXPECT_EQ(first.board.mapGroup, 1) << "Map [2, 3] counts from 1";
    EXPECT_EQ(first.board.map, 2);

    // Must succeed before going on: if the manager stayed on the first row, each check below would
    // fail for a reason that has nothing to do with the plan.
    ASSERT_TRUE(manager.SetNextLevel());
    const LevelPlan next = manager.Build();
    EXPECT_EQ(next.gold, 70);
    EXPECT_EQ(next.power, 8);
    EXPECT_EQ(next.stepLimit, 12);
    EXPECT_EQ(next.board.mapGroup, 0);
    EXPECT_EQ(next.board.map, 3);
    EXPECT_EQ(first.gold, 30) << "a plan is a value: the next level's leaves it as it was";
}

// Every number of the row that names a grade, map, column position or column type counts from 1;
// in the plan it counts from 0. Counts, weights, steps, power and gold stay as written.
TEST(LevelSetup, ARowWithEveryMechanismBecomesItsPlanCountedFromZero) {
    // All seven codes together, so that each list of the row that depends on a code is read.
    Level row = PlayableRow({1, 2, 3, 4, 5, 6, 7});
    row.Map = std::vector<int>{3, 1};
    row.StepLimit = 15;
    row.InitialScene = std::vector<int>{2, 3, 5, 1};
    // PlanOf and ManagerOf start at tier 1, which reads LaunchCar_2, so this is the list that
    // shows up in the plan.
    row.LaunchCar_2 = std::vector<int>{1, 60, 4, 40};
    row.Target1 = std::vector<int>{3, 2};
    row.Target2 = std::vector<int>{1, 4};
    row.Gold = 12;
    row.Food = 4;
    row.Column = std::vector<int>{6, 2};
    LevelManager manager = ManagerOf({row});
    manager.goldPrice = 2;
    manager.golderPrice = 3;

    LevelPlan expected;
    // Map {3, 1} becomes group 2 and map 0, and the pair {6, 2} of Column becomes the placement
    // {5, 1}.
    expected.board = {2, 0, {{5, 1}}};
    expected.startingVehicles = {{1, 3}, {4, 1}};
    // A count per grade: the pair 3, 2 puts 2 at index 2.
    expected.goals.make = {0, 0, 2, 0, 0};
    // A mark per grade, not a count: grades 1 and 4 of Target2 set index 0 and index 3 to 1.
    expected.goals.clear = {1, 0, 0, 1, 0};
    expected.goals.gold = true;
    expected.goals.checks = {GoalCheck::Make, GoalCheck::Clear};
    expected.stepLimit = 15;
    expected.limitedSteps = true;
    expected.wonWhenStepsRunOut = true;
    expected.power = 4;
    expected.gold = 12;
    // The prices come from the manager, not from the row.
    expected.goldPrice = 2;
    expected.golderPrice = 3;
    expected.hasGold = expected.hasGolder = expected.hasCart = expected.hasColumns = true;
    // The weights are stored as running totals: 60 for the first grade, then 60 + 40 = 100 for the
    // second.
    expected.launchWeights = {{0, 60}, {3, 100}};
    // The whole plan is compared, so a field not set in expected has to keep its default value.
    EXPECT_TRUE(manager.Build() == expected);
}

TEST(LevelSetup, ScenePricesDefaultToOneAndReachThePlan) {
    LevelManager manager = ManagerOf({PlayableRow()});
    EXPECT_EQ(manager.Build().goldPrice, 1);
    EXPECT_EQ(manager.Build().golderPrice, 1);
    // Set after the manager has its rows: Build reads the prices at the time it is called.
    manager.goldPrice = 4;
    manager.golderPrice = 6;
    const LevelPlan plan = manager.Build();
    EXPECT_EQ(plan.goldPrice, 4);
    EXPECT_EQ(plan.golderPrice, 6);
    // 30 + 12 + 12 = 54.
    EXPECT_EQ(plan.RewardFor(3, 2), 30 + 3 * 4 + 2 * 6) << "the row's gold, pickups, carrier hits";
}

TEST(LevelSetup, EmptyMechanismGivesAPlainLevelThatNeverEndsByItsGoals) {
    Level row = PlayableRow();
    row.Target1 = std::vector<int>{1, 3};  // lists of absent codes are not read
    row.Target2 = std::vector<int>{2};
    row.Column = std::vector<int>{2, 1};
    const LevelPlan plan = PlanOf(row);

    EXPECT_FALSE(plan.wonWhenStepsRunOut);
    EXPECT_FALSE(plan.hasCart);
    EXPECT_FALSE(plan.hasColumns);
    EXPECT_FALSE(plan.hasGold);
    EXPECT_FALSE(plan.hasGolder);
    EXPECT_THAT(plan.board.columns, IsEmpty());
    EXPECT_THAT(plan.goals.make, ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(plan.goals.clear, ElementsAre(0, 0, 0, 0, 0));
    EXPECT_FALSE(plan.goals.gold);
    EXPECT_THAT(plan.goals.checks, IsEmpty());
    // StepLimit is 20 in this row, but without code 2 it does not stop spawning, even at 0 and
    // below.
    for (int step : {20, 1, 0, -1}) {
        EXPECT_TRUE(plan.CanSpawn(step)) << "step " << step;
    }
}

// Each code's flags and goal checks, alone and combined, in the order of the codes.
TEST(LevelSetup, MechanismCodes) {
    struct Case {
        std::vector<int> codes;
        // The names differ from the plan's: alwaysWin is compared with wonWhenStepsRunOut, train
        // with hasCart, and limitedSteps through CanSpawn(0).
        bool alwaysWin, gold, golder, train, column, limitedSteps;
        std::vector<GoalCheck> conditions;
    };
    // Codes 4 and 7 both make the level won when its steps run out. The checks follow the order of
    // the codes and keep repeats, so {1, 3, 1} gives three of them. Codes outside 1 to 7 set
    // nothing and are not refused.
    const Case cases[] = {
        {{1}, false, false, false, false, false, false, {MAKE}},
        {{2}, false, false, false, false, false, true, {}},
        {{3}, false, false, false, false, false, false, {CLEAR}},
        {{4}, true, true, false, false, false, false, {}},
        {{5}, false, false, false, false, true, false, {}},
        {{6}, false, false, false, true, false, false, {}},
        {{7}, true, false, true, false, false, false, {}},
        {{4, 2}, true, true, false, false, false, true, {}},
        {{3, 1}, false, false, false, false, false, false, {CLEAR, MAKE}},
        {{1, 3, 1}, false, false, false, false, false, false, {MAKE, CLEAR, MAKE}},
        {{0, 8, -1, 99}, false, false, false, false, false, false, {}},
        {{1, 2, 3, 4, 5, 6, 7}, true, true, true, true, true, true, {MAKE, CLEAR}},
    };
    for (const Case& c : cases) {
        const LevelPlan plan = PlanOf(PlayableRow(c.codes));
        const std::string codes = ::testing::PrintToString(c.codes);
        EXPECT_EQ(plan.wonWhenStepsRunOut, c.alwaysWin) << codes;
        EXPECT_EQ(plan.hasGold, c.gold) << codes;
        EXPECT_EQ(plan.hasGolder, c.golder) << codes;
        // One goal flag serves both kinds of gold, so either code 4 or code 7 sets it.
        EXPECT_EQ(plan.goals.gold, c.gold || c.golder) << codes;
        EXPECT_EQ(plan.hasCart, c.train) << codes;
        EXPECT_EQ(plan.hasColumns, c.column) << codes;
        // Step 0 is where limited and unlimited levels differ; with one step left both may spawn.
        EXPECT_EQ(plan.CanSpawn(0), !c.limitedSteps) << codes;
        EXPECT_TRUE(plan.CanSpawn(1)) << codes;
        EXPECT_THAT(plan.goals.checks, ElementsAreArray(c.conditions)) << codes;
    }
}

TEST(LevelSetup, ComposeGoalsComeFromTarget1Pairs) {
    struct Case {
        std::vector<int> target1;
        std::vector<int> goals;
    };
    const Case cases[] = {
        {{3, 2, 5, 1}, {0, 0, 2, 0, 1}},
        {{3, 2, 3, 4}, {0, 0, 4, 0, 0}},  // a grade given twice: the later count wins
        {{1, 1, 2}, {1, 0, 0, 0, 0}},     // an odd last entry is ignored
        {{}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Code 1 is needed here, since Target1 is not read without it.
        Level row = PlayableRow({1});
        row.Target1 = c.target1;
        EXPECT_THAT(PlanOf(row).goals.make, ElementsAreArray(c.goals))
            << ::testing::PrintToString(c.target1);
    }
}

TEST(LevelSetup, ClearGoalsComeFromTarget2Grades) {
    Level row = PlayableRow({3});
    // Naming grade 5 twice marks index 4 once; a repeat neither adds up nor fails.
    row.Target2 = std::vector<int>{5, 2, 5};
    EXPECT_THAT(PlanOf(row).goals.clear, ElementsAre(0, 1, 0, 0, 1));
}

TEST(LevelSetup, ColumnsAreReadOnlyWithCode5) {
    Level row = PlayableRow({5});
    row.Column = std::vector<int>{2, 1, 4, 3};
    const LevelPlan withColumns = PlanOf(row);
    EXPECT_TRUE(withColumns.hasColumns);
    EXPECT_THAT(withColumns.board.columns,
                ElementsAre(ColumnPlacement{1, 0}, ColumnPlacement{3, 2}));

    row.Column = std::vector<int>{2, 1, 4};  // an odd last entry is ignored
    EXPECT_THAT(PlanOf(row).board.columns, ElementsAre(ColumnPlacement{1, 0}));

    // The row still has a full Column list, so this shows that the code decides and not the
    // presence of the list.
    row.Mechanism = std::vector<int>{6};
    row.Column = std::vector<int>{2, 1, 4, 3};
    const LevelPlan without = PlanOf(row);
    EXPECT_FALSE(without.hasColumns);
    EXPECT_THAT(without.board.columns, IsEmpty());
}

TEST(LevelSetup, InitialVehiclesComeInGradeCountPairs) {
    Level row = PlayableRow();
    // Four vehicles at index 0 and two at index 2; the last 5 has no count and is dropped. No
    // mechanism code is needed for this list.
    row.InitialScene = std::vector<int>{1, 4, 3, 2, 5};
    const LevelPlan plan = PlanOf(row);
    EXPECT_THAT(plan.startingVehicles, ElementsAre(StartingVehicles{0, 4}, StartingVehicles{2, 2}));
    EXPECT_EQ(plan.StartingVehicleCount(), 6);

    const LevelPlan none = PlanOf(PlayableRow());
    EXPECT_THAT(none.startingVehicles, IsEmpty());
    EXPECT_EQ(none.StartingVehicleCount(), 0);
}

// A level with every mechanism followed by a plain one: nothing of the first may carry over.
TEST(LevelSetup, BuildStartsFromNothingForEachLevel) {
    Level busy = PlayableRow({1, 2, 3, 4, 5, 6, 7});
    busy.Target1 = std::vector<int>{2, 3};
    busy.Target2 = std::vector<int>{4};
    busy.Column = std::vector<int>{1, 1};
    busy.InitialScene = std::vector<int>{1, 2};
    // Both plans must come from the same manager, as only then could anything be left over from
    // the first.
    LevelManager manager = ManagerOf({busy, PlayableRow()});
    // Makes sure that the first plan really had mechanisms; otherwise the checks below would prove
    // nothing.
    ASSERT_TRUE(manager.Build().hasColumns);
    ASSERT_TRUE(manager.SetNextLevel());
    const LevelPlan plan = manager.Build();

    EXPECT_FALSE(plan.wonWhenStepsRunOut || plan.hasCart || plan.hasColumns || plan.hasGold ||
                 plan.hasGolder || plan.goals.gold);
    EXPECT_THAT(plan.board.columns, IsEmpty());
    EXPECT_THAT(plan.goals.make, ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(plan.goals.clear, ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(plan.goals.checks, IsEmpty());
    // Code 2 limited the first level, so spawning at step 0 shows that the limit is gone.
    EXPECT_TRUE(plan.CanSpawn(0));
    EXPECT_THAT(plan.startingVehicles, IsEmpty());
}

TEST(LevelSetup, BuildAndDrawsNeedTheirSetUp) {
    const LevelManager manager;
    // Without Init the manager has no row to build from.
    EXPECT_THROW(manager.Build(), std::logic_error);
    EXPECT_THROW(LevelPlan{}.LaunchGrade(0), std::logic_error) << "a plan without launch grades";
}

// Each tier's list of the row, as the plan of a run at that tier holds it.
TEST(LaunchWeights, EachTierPlansItsRowListAndTier1IsCurrentAtFirst) {
    Level row = PlayableRow();
    row.LaunchCar_1 = std::vector<int>{1, 70, 2, 30};
    row.LaunchCar_2 = std::vector<int>{1, 50, 2, 30, 3, 20};
    row.LaunchCar_3 = std::vector<int>{2, 60, 3, 40};
    LevelManager manager = ManagerOf({row});
    EXPECT_EQ(manager.Tier(), 1);
    // Running totals of LaunchCar_2: 50, 50 + 30 = 80, 80 + 20 = 100.
    EXPECT_THAT(manager.Build().launchWeights,
                ElementsAre(LaunchWeight{0, 50}, LaunchWeight{1, 80}, LaunchWeight{2, 100}));
    // Sets the tier directly, without a streak; tier 0 reads LaunchCar_1 and tier 2 reads
    // LaunchCar_3.
    manager.SetTier(0);
    EXPECT_THAT(manager.Build().launchWeights,
                ElementsAre(LaunchWeight{0, 70}, LaunchWeight{1, 100}));
    manager.SetTier(2);
    EXPECT_THAT(manager.Build().launchWeights,
                ElementsAre(LaunchWeight{1, 60}, LaunchWeight{2, 100}));
}

// Draw -> grade for tier lists whose weights add up to exactly, less than and more than 100.
TEST(LaunchWeights, DrawMapsToTheFirstGradeWhoseCumulativeWeightIsAboveIt) {
    struct Case {
        std::vector<int> launch;
        // Draws on both sides of each bound, where a comparison that is off by one would show.
        std::map<int, int> gradeByDraw;
    };
    // In the first case the totals are 50, 80 and 100: draw 49 is below 50 and gives index 0,
    // while draw 50 is not and gives index 1. In the third they are 60, 120 and 130, so the
    // highest draw, 99, already stops at the second grade. The last case drops its 4, which has no
    // weight.
    const Case cases[] = {
        {{1, 50, 2, 30, 3, 20}, {{0, 0}, {49, 0}, {50, 1}, {79, 1}, {80, 2}, {99, 2}}},
        // 90 in all: the missing 10 go to the first grade.
        {{2, 40, 4, 50}, {{0, 1}, {39, 1}, {40, 3}, {89, 3}, {90, 1}, {99, 1}}},
        // past 100: the third grade is never drawn.
        {{1, 60, 2, 60, 3, 10}, {{59, 0}, {60, 1}, {99, 1}}},
        // a weight of 0 is skipped.
        {{1, 0, 5, 100}, {{0, 4}, {99, 4}}},
        {{3, 100, 4}, {{0, 2}, {99, 2}}},
    };
    for (const Case& c : cases) {
        Level row = PlayableRow();
        row.LaunchCar_2 = c.launch;
        const LevelPlan plan = PlanOf(row);
        for (const auto& [draw, grade] : c.gradeByDraw) {
            EXPECT_EQ(plan.LaunchGrade(draw), grade)
                << ::testing::PrintToString(c.launch) << " draw " << draw;
        }
    }
}

// Seeded, so the counts are fixed; the bounds are about five standard deviations wide.
TEST(LaunchWeights, SeededDrawsFollowTheWeights) {
    Level row = PlayableRow();
    row.LaunchCar_2 = std::vector<int>{1, 50, 2, 30, 3, 20};
    const LevelPlan plan = PlanOf(row);
    engine::Random random(2024);
    std::vector<int> counts(3, 0);
    constexpr int DRAWS = 10000;
    for (int i = 0; i < DRAWS; ++i) {
        const int grade = plan.DrawLaunchGrade(random);
        // These must stop the test at once, because the grade is used as an index into counts.
        ASSERT_GE(grade, 0);
        ASSERT_LT(grade, 3);
        ++counts[static_cast<std::size_t>(grade)];
    }
    // For 10000 draws the deviation is the root of 10000 * p * (1 - p): 50 for p = 0.5, about 46
    // for 0.3 and 40 for 0.2. Five times that gives the three bounds.
    EXPECT_NEAR(counts[0], 5000, 250);
    EXPECT_NEAR(counts[1], 3000, 230);
    EXPECT_NEAR(counts[2], 2000, 200);

    row.LaunchCar_2 = std::vector<int>{2, 40, 4, 50};
    const LevelPlan ninety = PlanOf(row);
    int first = 0;
    for (int i = 0; i < DRAWS; ++i) {
        // Index 1 gets the draws 0 to 39 and also 90 to 99, half of them in all. The generator
        // goes on from the first loop, so changing the number of draws there changes these too.
        first += ninety.DrawLaunchGrade(random) == 1 ? 1 : 0;
    }
    EXPECT_NEAR(first, 5000, 250) << "40 in 100 plus the 10 left over";
}

TEST(LaunchWeights, ATierChangeAppliesFromTheNextBuild) {
    LevelManager manager = ManagerOf({PlayableRow()});
    const LevelPlan running = manager.Build();
    ASSERT_THAT(running.launchWeights, ElementsAre(LaunchWeight{1, 100}));  // tier 1: LaunchCar_2
    // Both thresholds are 1 by default, so one win raises the tier from 1 to 2.
    manager.RecordResult(true);
    EXPECT_EQ(manager.Tier(), 2);
    EXPECT_THAT(running.launchWeights, ElementsAre(LaunchWeight{1, 100}))
        << "the running level keeps its tier";
    EXPECT_THAT(manager.Build().launchWeights, ElementsAre(LaunchWeight{2, 100}));
    // Two losses, each one step down: from 2 to 1, then to 0.
    manager.RecordResult(false);
    manager.RecordResult(false);
    EXPECT_EQ(manager.Tier(), 0);
    EXPECT_THAT(manager.Build().launchWeights, ElementsAre(LaunchWeight{0, 100}));
}

}  // namespace
}  // namespace game
