/*
 * Tests how Build turns a plan into blocked cells and nodes, and how GetRandomPos then draws free
 * cells. A plan names a map group, a map in that group, and pairs of column place and column
 * template. The tests share one small board whose cell index is y * 4 + x, so results can be
 * compared as plain numbers. The draw reads an order of cell indices that is shuffled further from
 * call to call and skips the blocked ones, so Build has to come first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>
#include <stdexcept>

#include "engine/scene/node.h"
#include "game/board/column_controller.h"
#include "tests/game/board/board_fixture.h"

namespace game {
namespace {

// A 4 x 3 board of unit cells centred on the origin: cell (x, y) is centred at
// (x - 1.5, 0, y - 1). Group 0 holds an open map and one blocking cells 0 and 5; the four
// column places stand over cells 1, 6, 11 and 5.
constexpr const char* BOARD = R"({
    "crs": [4, 3],
    "mapGroups": [
        {"maps": [{"blocks": []}, {"blocks": [[0, 0], [1, 1]], "obstacleHeight": 0.5}]},
        {"maps": [{"blocks": [[3, 2]]}]}
    ],
    "columnPoss": [[-0.5, -0.5, -1], [0.5, -0.5, 0], [1.6, -0.5, 0.9], [-0.4, -0.5, 0.2]]
})";

class BoardBuildTest : public testing::BoardFixture {
protected:
    std::vector<int> BlockedCells() const {
        std::vector<int> cells;
        for (std::size_t i = 0; i < board.Blocks().size(); ++i) {
            if (board.Blocks()[i]) {
                cells.push_back(static_cast<int>(i));
            }
        }
        return cells;
    }
    // Turns positions back into cell indices. A position has to equal the centre of the cell it
    // falls in, exactly. The set drops duplicates, so a result as large as the input proves that
    // the cells are distinct.
    std::set<int> CellsOf(const std::vector<glm::vec3>& positions) const {
        std::set<int> cells;
        for (const glm::vec3& pos : positions) {
            EXPECT_EQ(pos, board.GetPos(board.GetIdx(pos))) << "not a cell centre";
            cells.insert(board.GetIdx(pos));
        }
        return cells;
    }

    MapManager& board = Board(BOARD);
};

TEST_F(BoardBuildTest, TheMapsCellsAndTheCellsUnderColumnsAreBlocked) {
    board.Build(BoardPlan{0, 1, {{0, 1}, {3, 2}}});
    EXPECT_EQ(BlockedCells(), (std::vector<int>{0, 1, 5}));  // column 3 stands on a map cell
    board.Build(BoardPlan{1, 0, {{2, 0}}});
    EXPECT_EQ(BlockedCells(), (std::vector<int>{11}));
    board.Build(BoardPlan{0, 0, {}});
    EXPECT_EQ(BlockedCells(), (std::vector<int>{}));
}

TEST_F(BoardBuildTest, EachBuildReplacesTheMapPieceAndTheColumns) {
    board.Build(BoardPlan{0, 1, {{0, 0}, {1, 2}}});
    Frames(1);
    ASSERT_EQ(board.columnContainer->ChildCount(), 2u);
    engine::Node& second = board.columnContainer->Child(1);
    EXPECT_EQ(second.Name(), "board.columnTemplates.LOOP");
    EXPECT_EQ(second.WorldPosition(), glm::vec3(0.5f, -0.5f, 0));
    EXPECT_NE(second.GetBehaviour<ColumnController>(), nullptr);
    ASSERT_EQ(board.mapContainer->ChildCount(), 1u);
    EXPECT_EQ(board.mapContainer->Child(0).ChildCount(), 2u);  // one node per blocked cell
    // The second blocked cell, [1, 1], has its centre at (1 - 1.5, 1 - 1); y is half of the
    // obstacleHeight of 0.5.
    EXPECT_EQ(board.mapContainer->Child(0).Child(1).WorldPosition(), glm::vec3(-0.5f, 0.25f, 0));

    board.Build(BoardPlan{1, 0, {{3, 1}}});
    Frames(1);
    ASSERT_EQ(board.columnContainer->ChildCount(), 1u);
    EXPECT_EQ(board.columnContainer->Child(0).Name(), "board.columnTemplates.RISE");
    ASSERT_EQ(board.mapContainer->ChildCount(), 1u);
    EXPECT_EQ(board.mapContainer->Child(0).Name(), "board.mapGroups[1].maps[0]");
}

// Group 2, map 1 of group 1, column place 4 and column template 3 are each the first number past
// the end. The last two plans name a valid open map, so if Build laid the map before checking the
// columns, cells 0 and 5 would come out free and the comparison with the earlier blocks would
// fail.
TEST_F(BoardBuildTest, NumbersOutsideTheirArraysStopTheBuildAndLeaveTheLastBoard) {
    board.Build(BoardPlan{0, 1, {{0, 0}}});
    const auto before = board.Blocks();
    EXPECT_THROW(board.Build(BoardPlan{2, 0, {}}), std::out_of_range);
    EXPECT_THROW(board.Build(BoardPlan{1, 1, {}}), std::out_of_range);
    EXPECT_THROW(board.Build(BoardPlan{0, 0, {{4, 0}}}), std::out_of_range);
    EXPECT_THROW(board.Build(BoardPlan{0, 0, {{0, 3}}}), std::out_of_range);
    Frames(1);
    EXPECT_EQ(board.Blocks(), before);
    EXPECT_EQ(board.columnContainer->ChildCount(), 1u);
}

TEST_F(BoardBuildTest, RandomCellsOfAnOpenMapAreDistinctCellCentres) {
    board.Build(BoardPlan{0, 0, {}});
    const auto positions = board.GetRandomPos(12);
    ASSERT_EQ(positions.size(), 12u);
    EXPECT_EQ(CellsOf(positions).size(), 12u);
}

TEST_F(BoardBuildTest, RandomCellsAreNeverBlockedNorUnderAColumn) {
    board.Build(BoardPlan{0, 1, {{2, 0}, {1, 0}}});  // blocks 0 and 5, columns over 11 and 6
    for (int call = 0; call < 20; ++call) {
        // Four of the 12 cells are taken, so asking for 8 uses up the free ones and leaves no
        // slack to hide a wrong pick.
        const auto positions = board.GetRandomPos(8);
        const std::set<int> cells = CellsOf(positions);
        EXPECT_EQ(cells.size(), 8u);
        for (const int blocked : {0, 5, 6, 11}) {
            EXPECT_EQ(cells.count(blocked), 0u) << "cell " << blocked << " in call " << call;
        }
    }
}

TEST_F(BoardBuildTest, TheOrderChangesFromCallToCall) {
    board.Build(BoardPlan{0, 0, {}});
    const auto first = board.GetRandomPos(12);
    const auto second = board.GetRandomPos(12);
    EXPECT_NE(first, second);
    EXPECT_EQ(CellsOf(second).size(), 12u);
}

TEST_F(BoardBuildTest, NoVehiclesGiveNoCellsButStillReshuffle) {
    board.Build(BoardPlan{0, 0, {}});
    std::vector<int> identity(12);
    std::iota(identity.begin(), identity.end(), 0);
    ASSERT_EQ(board.RandomPoss(), identity);
    EXPECT_TRUE(board.GetRandomPos(0).empty());
    EXPECT_TRUE(board.GetRandomPos(-3).empty());
    EXPECT_NE(board.RandomPoss(), identity);
    EXPECT_TRUE(std::is_permutation(board.RandomPoss().begin(), board.RandomPoss().end(),
                                    identity.begin()));
}

// Replays the shuffle with a second generator on the same seed. A call makes 12 swaps of two draws
// each, the first index drawn before the second, so a change in the number or order of draws
// breaks the match. Seeding comes after Build so that the two generators start level.
TEST_F(BoardBuildTest, EachCallSwapsAsManyRandomPairsAsThereAreCells) {
    board.Build(BoardPlan{0, 1, {}});  // blocks cells 0 and 5
    scene.random().Seed(42);
    engine::Random draws(42);
    std::vector<int> expected(12);
    std::iota(expected.begin(), expected.end(), 0);
    for (int call = 0; call < 2; ++call) {  // the second call goes on from the first's order
        for (int i = 0; i < 12; ++i) {
            const int a = draws.Range(0, 12);
            const int b = draws.Range(0, 12);
            std::swap(expected[static_cast<std::size_t>(a)], expected[static_cast<std::size_t>(b)]);
        }
        const auto positions = board.GetRandomPos(3);
        EXPECT_EQ(board.RandomPoss(), expected);
        std::vector<int> firstFree;
        std::copy_if(expected.begin(), expected.end(), std::back_inserter(firstFree),
                     [](int c) { return c != 0 && c != 5; });
        // Blocked cells stay in the shuffled order and are passed over: an order starting 5, 7, 0,
        // 2, 9 gives cells 7, 2 and 9.
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(positions[k], board.GetPos(firstFree[k])) << "call " << call << " slot " << k;
        }
    }
}

TEST_F(BoardBuildTest, TooFewFreeCellsLeaveTheLastPositionsAtTheOrigin) {
    board.Build(BoardPlan{0, 1, {{2, 0}, {1, 0}}});  // 8 free cells
    const auto positions = board.GetRandomPos(10);
    ASSERT_EQ(positions.size(), 10u);
    // Only the first 8 go through CellsOf: the origin is a corner between cells on this board, not
    // a centre, and would fail its check.
    EXPECT_EQ(CellsOf({positions.begin(), positions.begin() + 8}).size(), 8u);
    EXPECT_EQ(positions[8], glm::vec3(0.0f));
    EXPECT_EQ(positions[9], glm::vec3(0.0f));
}

TEST_F(BoardBuildTest, RandomCellsBeforeTheFirstBuildAreRefused) {
    EXPECT_THROW(board.GetRandomPos(1), std::logic_error);
}

}  // namespace
}  // namespace game
