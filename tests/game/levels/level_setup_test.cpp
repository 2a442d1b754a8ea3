/*
 * Checks what Build makes of a level row: flags, goals, columns, starting vehicles and the weights
 * for drawing the next vehicle. The row's Mechanism codes decide which of its other lists are
 * read, and values that count from 1 in the table count from 0 in the manager. The order is Init,
 * then Build, then draws; selecting another level or recording a result takes effect on the built
 * state at the next Build. Most tests fill a playable row, build a manager over it and compare the
 * results.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/levels/level_manager.h"
#include "tests/game/levels/playable_row.h"

namespace game {
namespace {

using testing::BuiltWith;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing::PlayableRow;

using Condition = LevelManager::FinishCondition;
// Pointers to member functions can be compared for equality, so a test can check which conditions
// a level holds, and in what order, without running them.
constexpr Condition COMPOSE = &LevelManager::CheckFinishConditionCompose;
constexpr Condition CLEAR = &LevelManager::CheckFinishConditionClear;

TEST(LevelSetup, RowAccessorsReadTheCurrentRow) {
    Level second = PlayableRow();
    second.Map = std::vector<int>{1, 4};
    second.Gold = 70;
    second.Food = 8;
    second.StepLimit = 12;
    // The first row keeps the helper's values, which are the 30, 5, 20 and Map [2, 3] expected
    // below.
    LevelManager manager = BuiltWith({PlayableRow(), second});
    EXPECT_EQ(manager.Gold(), 30);
    EXPECT_EQ(manager.Power(), 5);
    EXPECT_EQ(manager.Step(), 20);
    EXPECT_EQ(manager.MapIdx1(), 1) << "Map [2, 3] counts from 1";
    EXPECT_EQ(manager.MapIdx2(), 2);

    // No Build follows, because these accessors read straight from the selected row.
    ASSERT_TRUE(manager.SetNextLevel());
    EXPECT_EQ(manager.Gold(), 70);
    EXPECT_EQ(manager.Power(), 8);
    EXPECT_EQ(manager.Step(), 12);
    EXPECT_EQ(manager.MapIdx1(), 0);
    EXPECT_EQ(manager.MapIdx2(), 3);
}

// Prices belong to the manager and not to a level row, so they can be read and set before Init.
TEST(LevelSetup, ScenePricesDefaultToOne) {
    LevelManager manager;
    EXPECT_EQ(manager.GoldPrice(), 1);
    EXPECT_EQ(manager.GolderPrice(), 1);
    manager.goldPrice = 4;
    manager.golderPrice = 6;
    EXPECT_EQ(manager.GoldPrice(), 4);
    EXPECT_EQ(manager.GolderPrice(), 6);
}

TEST(LevelSetup, EmptyMechanismGivesAPlainLevelThatNeverEndsByItsGoals) {
    Level row = PlayableRow();
    row.Target1 = std::vector<int>{1, 3};  // lists of absent codes are not read
    row.Target2 = std::vector<int>{2};
    row.Column = std::vector<int>{2, 1};
    const LevelManager manager = BuiltWith(row);

    EXPECT_FALSE(manager.IsAlwaysWin());
    EXPECT_FALSE(manager.HasTrain());
    EXPECT_FALSE(manager.HasColumn());
    EXPECT_FALSE(manager.HasGold());
    EXPECT_FALSE(manager.HasGolder());
    EXPECT_THAT(manager.ColumnIdxs(), IsEmpty());
    EXPECT_THAT(manager.ColumnTypes(), IsEmpty());
    EXPECT_THAT(manager.ConditionComposeVehicles(), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(manager.ConditionClearVehicles(), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(manager.CheckFinishConditions(), IsEmpty());
    // Without code 2 the step check accepts any number, even 0 and below.
    for (int step : {20, 1, 0, -1}) {
        EXPECT_TRUE(manager.CheckConditionStep()(step)) << "step " << step;
    }
}

// Each code's flags and goal conditions, alone and combined, in the order of the codes.
TEST(LevelSetup, MechanismCodes) {
    struct Case {
        std::vector<int> codes;
        bool alwaysWin, gold, golder, train, column, limitedSteps;
        std::vector<Condition> conditions;
    };
    const Case cases[] = {
        {{1}, false, false, false, false, false, false, {COMPOSE}},
        {{2}, false, false, false, false, false, true, {}},
        {{3}, false, false, false, false, false, false, {CLEAR}},
        {{4}, true, true, false, false, false, false, {}},
        {{5}, false, false, false, false, true, false, {}},
        {{6}, false, false, false, true, false, false, {}},
        {{7}, true, false, true, false, false, false, {}},
        {{4, 2}, true, true, false, false, false, true, {}},
        {{3, 1}, false, false, false, false, false, false, {CLEAR, COMPOSE}},
        {{1, 3, 1}, false, false, false, false, false, false, {COMPOSE, CLEAR, COMPOSE}},
        {{0, 8, -1, 99}, false, false, false, false, false, false, {}},
        {{1, 2, 3, 4, 5, 6, 7}, true, true, true, true, true, true, {COMPOSE, CLEAR}},
    };
    for (const Case& c : cases) {
        const LevelManager manager = BuiltWith(PlayableRow(c.codes));
        const std::string codes = ::testing::PrintToString(c.codes);
        EXPECT_EQ(manager.IsAlwaysWin(), c.alwaysWin) << codes;
        EXPECT_EQ(manager.HasGold(), c.gold) << codes;
        EXPECT_EQ(manager.HasGolder(), c.golder) << codes;
        EXPECT_EQ(manager.HasTrain(), c.train) << codes;
        EXPECT_EQ(manager.HasColumn(), c.column) << codes;
        // Step 0 is where the two step checks differ: the limited one refuses it and the unlimited
        // one accepts it. Both accept 1, as the next line shows.
        EXPECT_EQ(manager.CheckConditionStep()(0), !c.limitedSteps) << codes;
        EXPECT_TRUE(manager.CheckConditionStep()(1)) << codes;
        EXPECT_THAT(manager.CheckFinishConditions(), ElementsAreArray(c.conditions)) << codes;
    }
}

// Each pair is a grade from 1 and a count, so 3, 2 puts 2 in slot 2. A repeated grade overwrites
// its slot and does not add up: 3, 2, 3, 4 leaves 4, not 6.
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
        EXPECT_THAT(BuiltWith(row).ConditionComposeVehicles(), ElementsAreArray(c.goals))
            << ::testing::PrintToString(c.target1);
    }
}

// Target2 lists bare grades, not pairs. Each one marks its slot with 1, and a grade given twice
// still leaves 1.
TEST(LevelSetup, ClearGoalsComeFromTarget2Grades) {
    Level row = PlayableRow({3});
    row.Target2 = std::vector<int>{5, 2, 5};
    EXPECT_THAT(BuiltWith(row).ConditionClearVehicles(), ElementsAre(0, 1, 0, 0, 1));
}

TEST(LevelSetup, ColumnsAreReadOnlyWithCode5) {
    Level row = PlayableRow({5});
    // Pairs of column index and type, both counted from 1: 2, 1 gives index 1 and type 0, and 4, 3
    // gives index 3 and type 2.
    row.Column = std::vector<int>{2, 1, 4, 3};
    const LevelManager withColumns = BuiltWith(row);
    EXPECT_TRUE(withColumns.HasColumn());
    EXPECT_THAT(withColumns.ColumnIdxs(), ElementsAre(1, 3));
    EXPECT_THAT(withColumns.ColumnTypes(), ElementsAre(0, 2));

    row.Column = std::vector<int>{2, 1, 4};  // an odd last entry is ignored
    EXPECT_THAT(BuiltWith(row).ColumnIdxs(), ElementsAre(1));

    // The same full list as above with code 6 in place of 5, so only the code can explain the
    // empty result.
    row.Mechanism = std::vector<int>{6};
    row.Column = std::vector<int>{2, 1, 4, 3};
    const LevelManager without = BuiltWith(row);
    EXPECT_FALSE(without.HasColumn());
    EXPECT_THAT(without.ColumnIdxs(), IsEmpty());
    EXPECT_THAT(without.ColumnTypes(), IsEmpty());
}

TEST(LevelSetup, InitialVehiclesComeInGradeCountPairs) {
    Level row = PlayableRow();
    // Grade 1 four times and grade 3 twice. Grades shift down by one but counts do not, and the
    // last 5 is dropped because it has no count.
    row.InitialScene = std::vector<int>{1, 4, 3, 2, 5};
    const LevelManager manager = BuiltWith(row);
    EXPECT_THAT(manager.UnctrlVehicleGrades(), ElementsAre(0, 2));
    EXPECT_THAT(manager.UnctrlVehicleCounts(), ElementsAre(4, 2));

    const LevelManager none = BuiltWith(PlayableRow());
    EXPECT_THAT(none.UnctrlVehicleGrades(), IsEmpty());
    EXPECT_THAT(none.UnctrlVehicleCounts(), IsEmpty());
}

// A level with every mechanism followed by a plain one: nothing of the first may carry over.
TEST(LevelSetup, BuildStartsFromNothingForEachLevel) {
    Level busy = PlayableRow({1, 2, 3, 4, 5, 6, 7});
    busy.Target1 = std::vector<int>{2, 3};
    busy.Target2 = std::vector<int>{4};
    busy.Column = std::vector<int>{1, 1};
    busy.InitialScene = std::vector<int>{1, 2};
    LevelManager manager = BuiltWith({busy, PlayableRow()});
    // Makes sure the first level really set something, as otherwise there would be nothing to
    // carry over.
    ASSERT_TRUE(manager.HasColumn());
    ASSERT_TRUE(manager.SetNextLevel());
    manager.Build();

    EXPECT_FALSE(manager.IsAlwaysWin() || manager.HasTrain() || manager.HasColumn() ||
                 manager.HasGold() || manager.HasGolder());
    EXPECT_THAT(manager.ColumnIdxs(), IsEmpty());
    EXPECT_THAT(manager.ConditionComposeVehicles(), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(manager.ConditionClearVehicles(), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(manager.CheckFinishConditions(), IsEmpty());
    EXPECT_TRUE(manager.CheckConditionStep()(0));
    EXPECT_THAT(manager.UnctrlVehicleGrades(), IsEmpty());
}

// Both steps throw std::logic_error when called too early: Build without a table, and a draw
// without a Build.
TEST(LevelSetup, BuildAndDrawsNeedTheirSetUp) {
    LevelManager manager;
    EXPECT_THROW(manager.Build(), std::logic_error);
    EXPECT_THROW(manager.GetVehicleGrade(0), std::logic_error);
    manager.Init(testing::GRADES, 0, {PlayableRow()});
    EXPECT_THROW(manager.GetVehicleGrade(0), std::logic_error) << "Init alone does not build";
}

// Tiers 0, 1 and 2 take LaunchCar_1, LaunchCar_2 and LaunchCar_3. The lists in the slots stay as
// written, while the current tier's list is also split into grades from 0 and running sums:
// weights 50, 30 and 20 become 50, 80 and 100.
TEST(LaunchWeights, EveryTierSlotHoldsItsRowListAndTier1IsCurrentAtFirst) {
    Level row = PlayableRow();
    row.LaunchCar_1 = std::vector<int>{1, 70, 2, 30};
    row.LaunchCar_2 = std::vector<int>{1, 50, 2, 30, 3, 20};
    row.LaunchCar_3 = std::vector<int>{2, 60, 3, 40};
    const LevelManager manager = BuiltWith(row);
    EXPECT_EQ(manager.CurtDiff(), 1);
    EXPECT_EQ(manager.CtrlVehicleDiffs()[0], *row.LaunchCar_1);
    EXPECT_EQ(manager.CtrlVehicleDiffs()[1], *row.LaunchCar_2);
    EXPECT_EQ(manager.CtrlVehicleDiffs()[2], *row.LaunchCar_3);
    EXPECT_THAT(manager.CtrlVehicleGrades(), ElementsAre(0, 1, 2));
    EXPECT_THAT(manager.CtrlVehicleWeights(), ElementsAre(50, 80, 100));
}

// Draw -> grade for tier lists whose weights add up to exactly, less than and more than 100.
TEST(LaunchWeights, DrawMapsToTheFirstGradeWhoseCumulativeWeightIsAboveIt) {
    struct Case {
        std::vector<int> launch;
        std::map<int, int> gradeByDraw;
    };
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
        const LevelManager manager = BuiltWith(row);
        for (const auto& [draw, grade] : c.gradeByDraw) {
            EXPECT_EQ(manager.GetVehicleGrade(draw), grade)
                << ::testing::PrintToString(c.launch) << " draw " << draw;
        }
    }
}

// Seeded, so the counts are fixed; the bounds are about five standard deviations wide.
TEST(LaunchWeights, SeededDrawsFollowTheWeights) {
    Level row = PlayableRow();
    row.LaunchCar_2 = std::vector<int>{1, 50, 2, 30, 3, 20};
    const LevelManager manager = BuiltWith(row);
    engine::Random random(2024);
    std::vector<int> counts(3, 0);
    constexpr int DRAWS = 10000;
    for (int i = 0; i < DRAWS; ++i) {
        const int grade = manager.GetRandomVehicleGrade(random);
        // Stops the test before a grade outside the list could index past the three counters.
        ASSERT_GE(grade, 0);
        ASSERT_LT(grade, 3);
        ++counts[static_cast<std::size_t>(grade)];
    }
    // For 10000 draws the standard deviation is 50 at weight 50, about 46 at 30 and 40 at 20; five
    // times that gives the three bounds.
    EXPECT_NEAR(counts[0], 5000, 250);
    EXPECT_NEAR(counts[1], 3000, 230);
    EXPECT_NEAR(counts[2], 2000, 200);

    // The same generator carries on here, so changing the number of draws above also changes this
    // second count.
    row.LaunchCar_2 = std::vector<int>{2, 40, 4, 50};
    const LevelManager ninety = BuiltWith(row);
    int first = 0;
    for (int i = 0; i < DRAWS; ++i) {
        first += ninety.GetRandomVehicleGrade(random) == 1 ? 1 : 0;
    }
    EXPECT_NEAR(first, 5000, 250) << "40 in 100 plus the 10 left over";
}

// CurtDiff moves as soon as a result is recorded, but the weights are those copied by the last
// Build. The helper's row gives each tier a single grade equal to its number, so the grade shows
// which tier was built. Thresholds are 1 by default, so one win goes from tier 1 to 2 and two
// losses go through 1 to 0.
TEST(LaunchWeights, ATierChangeAppliesFromTheNextBuild) {
    LevelManager manager = BuiltWith(PlayableRow());
    ASSERT_THAT(manager.CtrlVehicleGrades(), ElementsAre(1));  // tier 1: LaunchCar_2
    manager.RecordResult(true);
    EXPECT_EQ(manager.CurtDiff(), 2);
    EXPECT_THAT(manager.CtrlVehicleGrades(), ElementsAre(1)) << "the running level keeps its tier";
    manager.Build();
    EXPECT_THAT(manager.CtrlVehicleGrades(), ElementsAre(2));
    manager.RecordResult(false);
    manager.RecordResult(false);
    manager.Build();
    EXPECT_EQ(manager.CurtDiff(), 0);
    EXPECT_THAT(manager.CtrlVehicleGrades(), ElementsAre(0));
}

}  // namespace
}  // namespace game
