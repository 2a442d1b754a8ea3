/*
 * Checks the generator that turns a date and an attempt number into a level row. One date is
 * pinned to exact values, a whole year is held against the level rules, and the row's place in the
 * table from DailyTable is tested. The tests take their limits from Rules, whose scene bounds the
 * generator cannot do without.
 */
#include "game/levels/daily_level.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "game/levels/bonus_round.h"

namespace game {
namespace {

// Bounds of a board like the shipped one: three groups of three maps, a few column places.
LevelRules Rules() {
    // The sizes agree with each other: blockedCells has a list for each map of each group,
    // columnCells has one cell for each of the 8 column positions, and cells run from 0 to 29.
    LevelSceneBounds scene;
    scene.mapsPerGroup = {3, 3, 3};
    scene.columnPositionCount = 8;
    scene.columnTemplateCount = 3;
    scene.cellCount = 30;
    scene.blockedCells = {{{}, {0, 5}, {}}, {{}, {}, {29}}, {{}, {}, {}}};
    scene.columnCells = {1, 4, 8, 11, 14, 18, 21, 25};
    scene.goalSlots = 4;
    scene.powerLimit = 10;
    return LevelRules{10, scene};
}

constexpr engine::CalendarDate NEW_YEAR{2027, 1, 1};

// Sums the second number of each pair, the weight: {1, 80, 5, 20} gives 80 + 20 = 100.
int WeightSum(const std::vector<int>& pairs) {
    int sum = 0;
    for (std::size_t i = 1; i < pairs.size(); i += 2) {
        sum += pairs[i];
    }
    return sum;
}

// The draws are the game's own integer ones, so a date's row is pinned here: a standard library
// or a platform that drew otherwise would show up as this row changing.
TEST(DailyLevel, ADateMakesTheSameRowOnEveryRun) {
    const DailyLevel first = DailyLevelFor(Rules(), NEW_YEAR);
    EXPECT_EQ(first.row, DailyLevelFor(Rules(), NEW_YEAR).row);
    EXPECT_EQ(first.attempt, 0);
    EXPECT_EQ(first.row.Map, (std::vector<int>{1, 3}));
    EXPECT_EQ(first.row.Mechanism, (std::vector<int>{1, 2, 6}));
    EXPECT_EQ(first.row.InitialScene, (std::vector<int>{1, 5}));
    EXPECT_EQ(first.row.LaunchCar_2, (std::vector<int>{1, 80, 5, 20}));
    EXPECT_EQ(first.row.LaunchCar_3, (std::vector<int>{1, 55, 5, 45}));
    EXPECT_EQ(first.row.Target1, (std::vector<int>{2, 3}));
    EXPECT_EQ(first.row.StepLimit, 15);
    EXPECT_EQ(first.row.Gold, 40);
    EXPECT_FALSE(first.row.Column.has_value());
    // DailyLevelFor settled on attempt 0 for this date, so the direct call with 0 gives the same
    // row, while another attempt or the next day gives a different one.
    EXPECT_EQ(GenerateDailyRow(Rules(), NEW_YEAR, 0), first.row);
    EXPECT_NE(GenerateDailyRow(Rules(), NEW_YEAR, 1), first.row);
    EXPECT_NE(GenerateDailyRow(Rules(), NEW_YEAR.AddDays(1), 0), first.row);
}

TEST(DailyLevel, EveryDayOfAYearKeepsTheRulesOfTheHandMadeLevels) {
    std::set<std::vector<int>> boards;
    engine::CalendarDate date = NEW_YEAR;
    for (int day = 0; day < 365; ++day, date = date.AddDays(1)) {
        const DailyLevel daily = DailyLevelFor(Rules(), date);
        const Level& row = daily.row;
        SCOPED_TRACE(day);
        EXPECT_NO_THROW(CheckLevels(DailyTable(row), Rules(), "daily"));
        EXPECT_FALSE(IsBonusRound(row));
        EXPECT_FALSE(row.Par.has_value());
        EXPECT_GT(row.StepLimit, 0);
        ASSERT_TRUE(row.Target1 && !row.Target1->empty());
        for (std::size_t i = 0; i < row.Target1->size(); i += 2) {
            EXPECT_GE((*row.Target1)[i], 2);
            EXPECT_LE((*row.Target1)[i], 4);
        }
        for (const LevelList* tier : {&row.LaunchCar_1, &row.LaunchCar_2, &row.LaunchCar_3}) {
            ASSERT_TRUE(tier->has_value());
            EXPECT_EQ(WeightSum(**tier), 100);
            EXPECT_EQ((**tier)[0], 1);
        }
        // Map, opening scene and first target together stand for a day's board; a repeat adds
        // nothing to the set, so its size counts the distinct ones.
        std::vector<int> board = *row.Map;
        board.insert(board.end(), row.InitialScene->begin(), row.InitialScene->end());
        board.insert(board.end(), row.Target1->begin(), row.Target1->end());
        boards.insert(board);
    }
    EXPECT_GT(boards.size(), 150u) << "the days should not repeat a few levels";
}

TEST(DailyLevel, TheRowStandsBehindTheTutorialStages) {
    const Level row = DailyLevelFor(Rules(), NEW_YEAR).row;
    const std::vector<Level> table = DailyTable(row);
    ASSERT_EQ(table.size(), static_cast<std::size_t>(DAILY_LEVEL_NUMBER + 1));
    Level played = table[DAILY_LEVEL_NUMBER];
    // The table's copy may carry another Stage, so that field is set back before the rows are
    // compared whole.
    played.Stage = row.Stage;
    EXPECT_EQ(played, row);
}

TEST(DailyLevel, NeedsTheScenesMaps) {
    EXPECT_THROW(DailyLevelFor(LevelRules{10, std::nullopt}, NEW_YEAR), std::invalid_argument);
}

}  // namespace
}  // namespace game
