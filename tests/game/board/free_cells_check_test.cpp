#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/levels/level_table.h"
#include "tests/game/board/board_fixture.h"

namespace game {
namespace {

using ::testing::HasSubstr;

// 3 x 2 cells. Map [1, 1] is open, map [1, 2] blocks two cells; column place 1 stands over
// cell 4, place 2 over cell 0, which map [1, 2] blocks already.
constexpr const char* BOARD = R"({
    "crs": [3, 2],
    "mapGroups": [{"maps": [{}, {"blocks": [[0, 0], [2, 1]]}]}],
    "columnPoss": [[0, 0, 0.5], [-1, 0, -0.5]]
})";

class FreeCellsCheckTest : public testing::BoardFixture {
protected:
    std::string ErrorOf(const std::string& row) {
        const std::string table = R"([{"Chapter": 1, "Stage": 1, "StepLimit": 10,
            "LaunchCar_1": [1, 100], "LaunchCar_2": [1, 100], "LaunchCar_3": [1, 100],
            "Target1": [], "Target2": [], "Gold": 0, "Food": 1, )" +
                                  row + "}]";
        try {
            ParseLevelTable(table, LevelRules{5, SceneBoundsOf(board)}, "levels.json");
        } catch (const LevelTableError& error) {
            return error.what();
        }
        return "(no error)";
    }

    MapManager& board = Board(BOARD);
};

TEST_F(FreeCellsCheckTest, ALevelMayFillEveryFreeCellButNoMore) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("Map": [1, 1], "Mechanism": [], "InitialScene": [1, 4, 2, 2])", "(no error)"},
        {R"("Map": [1, 1], "Mechanism": [], "InitialScene": [1, 4, 2, 3])",
         "levels.json: row 0 (from 0; Chapter 1, Stage 1): \"InitialScene\" is [1, 4, 2, 3]: 7 "
         "starting vehicles; it should ask for at most 6, the free cells of map [1, 1] (6 cells, "
         "0 blocked by the map, 0 more under columns)"},
        {R"("Map": [1, 2], "Mechanism": [], "InitialScene": [3, 4])", "(no error)"},
        {R"("Map": [1, 2], "Mechanism": [], "InitialScene": [3, 5])",
         "\"InitialScene\" is [3, 5]: 5 starting vehicles; it should ask for at most 4, the free "
         "cells of map [1, 2] (6 cells, 2 blocked by the map, 0 more under columns)"},
        // A column over a cell the map leaves free takes it; one over a blocked cell does not.
        {R"("Map": [1, 2], "Mechanism": [5], "Column": [2, 1], "InitialScene": [3, 4])",
         "(no error)"},
        {R"("Map": [1, 2], "Mechanism": [5], "Column": [1, 1, 2, 3], "InitialScene": [3, 4])",
         "at most 3, the free cells of map [1, 2] (6 cells, 2 blocked by the map, 1 more under "
         "columns)"},
        // Two columns on one place take one cell.
        {R"("Map": [1, 1], "Mechanism": [5], "Column": [1, 1, 1, 2], "InitialScene": [1, 5])",
         "(no error)"},
        // Counts whose int sum wraps round to 3 (once crashed the first level start).
        {R"("Map": [1, 1], "Mechanism": [], "InitialScene": [1, 2147483647, 2, 2147483647, 3, 5])",
         "4294967299 starting vehicles; it should ask for at most 6"},
        // Columns count only where the level has them.
        {R"("Map": [1, 1], "Mechanism": [], "Column": [1, 1], "InitialScene": [1, 6])",
         "(no error)"},
    };
    for (const auto& [row, expected] : cases) {
        EXPECT_THAT(ErrorOf(row), HasSubstr(expected)) << row;
    }
}

TEST_F(FreeCellsCheckTest, TheBoundsFollowTheBoardsMapsAndPlaces) {
    const LevelSceneBounds bounds = SceneBoundsOf(board);
    EXPECT_EQ(bounds.cellCount, 6);
    EXPECT_EQ(bounds.mapsPerGroup, std::vector<int>{2});
    EXPECT_EQ(bounds.blockedCells, (std::vector<std::vector<std::vector<int>>>{{{}, {0, 5}}}));
    EXPECT_EQ(bounds.columnCells, (std::vector<int>{4, 0}));
    EXPECT_EQ(bounds.columnPositionCount, 2);
    EXPECT_EQ(bounds.columnTemplateCount, 3);
}

}  // namespace
}  // namespace game
