#include <gtest/gtest.h>

#include "tests/game/board/board_fixture.h"

namespace game {
namespace {

// Three columns of 2 units, two rows of 1 unit, centred on the origin.
class GridTest : public testing::BoardFixture {
protected:
    MapManager& board = Board(R"({"crs": [3, 2], "size": [2, 1]})");
};

TEST_F(GridTest, CellCentresRunAlongARowFirst) {
    const std::pair<int, glm::vec3> cases[] = {
        {0, {-2, 0, -0.5f}}, {1, {0, 0, -0.5f}}, {2, {2, 0, -0.5f}},
        {3, {-2, 0, 0.5f}},  {4, {0, 0, 0.5f}},  {5, {2, 0, 0.5f}},
    };
    for (const auto& [index, centre] : cases) {
        EXPECT_EQ(board.GetPos(index), centre) << "cell " << index;
        EXPECT_EQ(board.GetIdx(centre), index) << "cell " << index;
    }
    EXPECT_EQ(board.GetXY(4), glm::ivec2(1, 1));
    EXPECT_EQ(board.GetXY(2), glm::ivec2(2, 0));
    EXPECT_EQ(board.GetIdx(glm::ivec2(2, 1)), 5);
}

TEST_F(GridTest, APositionFallsInTheCellItLiesIn) {
    const std::pair<glm::vec3, int> cases[] = {
        {{1.9f, 0, 0.4f}, 5},
        {{-2.9f, 7, -0.9f}, 0},  // height plays no part
        {{1.1f, 0, -0.1f}, 2},   // just right of the middle column's edge
        {{-0.1f, 0, 0.1f}, 4},
    };
    for (const auto& [pos, index] : cases) {
        EXPECT_EQ(board.GetIdx(pos), index) << pos.x << ", " << pos.z;
    }
}

TEST_F(GridTest, HalfACellBeyondTheLowEdgeStillCountsAsTheFirstColumnOrRow) {
    // Truncation toward zero, not floor.
    EXPECT_EQ(board.GetIdx(glm::vec3(-4.0f, 0, 0.5f)), 3);  // half a column left of x = -3
    EXPECT_EQ(board.GetIdx(glm::vec3(2.0f, 0, -1.5f)), 2);  // half a row before z = -1
    EXPECT_EQ(board.GetIdx(glm::vec3(4.0f, 0, -0.5f)), 3);  // beyond the right edge: next row
}

TEST_F(GridTest, TheBoardsPositionAndOffsetShiftEveryCell) {
    MapManager& shifted = Board(R"({"crs": [3, 2], "size": [2, 1], "position": [10, 1, 20],
                                    "offset": [0.5, 0.25, -1]})");
    EXPECT_EQ(shifted.GetPos(0), glm::vec3(8.5f, 1.25f, 18.5f));
    EXPECT_EQ(shifted.GetPos(2, 1), glm::vec3(12.5f, 1.25f, 19.5f));
    EXPECT_EQ(shifted.GetIdx(glm::vec3(12.4f, 0, 19.9f)), 5);
}

}  // namespace
}  // namespace game
