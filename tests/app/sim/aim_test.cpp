// The shots a player thinks of, on boards drawn by hand (world x and z; the launch point at
// z = -7.5, the cone 30 degrees either side).
#include "app/sim/aim.h"

#include <gtest/gtest.h>

namespace {

sim::BoardView Board(int launchGrade, std::vector<sim::BoardVehicle> vehicles) {
    sim::BoardView board;
    board.launch = {0.0f, -7.5f};
    board.launchGrade = launchGrade;
    board.halfCone = 30.0f;
    board.vehicles = std::move(vehicles);
    board.composeNeeds = {0, 1, 0};
    board.clears = {false, false, false};
    return board;
}

TEST(AimShots, StraightIntoTheVehicleOfTheLaunchedGrade) {
    const sim::BoardView board = Board(0, {{1, {2.0f, 0.0f}}, {0, {0.0f, 0.0f}}});
    const std::vector<sim::AimedShot> shots = sim::AimShots(board);
    ASSERT_FALSE(shots.empty());
    EXPECT_NEAR(shots[0].angle, 0.0f, 0.01f);
    // Far enough to reach it, not a full pull.
    EXPECT_GT(shots[0].pull, sim::PullForTravel(7.5f) - 0.01f);
    EXPECT_LT(shots[0].pull, 1.0f);
}

TEST(AimShots, NothingOutsideTheCone) {
    const sim::BoardView board = Board(0, {{0, {4.0f, -6.0f}}});  // 69 degrees aside
    EXPECT_TRUE(sim::AimShots(board).empty());
}

TEST(AimShots, AVehicleToClearIsKnockedTowardItsLike) {
    sim::BoardView board = Board(2, {{0, {0.0f, 0.0f}}, {0, {0.0f, 2.0f}}});
    board.clears = {true, false, false};
    board.composeNeeds = {0, 0, 0};
    const std::vector<sim::AimedShot> shots = sim::AimShots(board);
    ASSERT_FALSE(shots.empty());
    // The near one, hit from behind, rolls into the far one: straight ahead, past 7.5 units.
    EXPECT_NEAR(shots[0].angle, 0.0f, 0.01f);
    EXPECT_GT(shots[0].pull, sim::PullForTravel(9.5f));
}

TEST(AimShots, ALaunchedVehicleToClearWithNoPartnerIsLeftOnTheNearRows) {
    sim::BoardView board = Board(0, {{1, {0.0f, 0.0f}}});
    board.clears = {true, false, false};
    const std::vector<sim::AimedShot> shots = sim::AimShots(board);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(shots[0].angle, 0.0f, 0.01f);
    EXPECT_EQ(shots[0].pull, 0.0f);
}

TEST(PullForTravel, GrowsWithTheDistanceWithinItsEnds) {
    EXPECT_EQ(sim::PullForTravel(0.0f), 0.0f);
    EXPECT_EQ(sim::PullForTravel(100.0f), 1.0f);
    float last = -1.0f;
    for (float d = 0.5f; d < 13.0f; d += 0.5f) {
        EXPECT_GE(sim::PullForTravel(d), last);
        last = sim::PullForTravel(d);
    }
}

}  // namespace
