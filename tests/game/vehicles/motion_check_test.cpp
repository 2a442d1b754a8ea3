#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "tests/game/vehicles/vehicles_fixture.h"

namespace game {
namespace {

class MotionCheckTest : public testing_support::VehiclesFixture {
protected:
    // A vehicle held still on the launch area, then given a speed along x (units per second).
    Vehicle& Moving(float speed, float z) {
        Vehicle& vehicle = OnLaunch(0, 0.0f, z);
        vehicle.body->SetVelocity({speed, 0.0f, 0.0f});
        return vehicle;
    }
};

TEST_F(MotionCheckTest, AnEmptyBoardIsAtRest) {
    EXPECT_FALSE(manager->CheckVehicleMotion());
}

struct Speeds {
    float a, b;
    bool inMotion;
};

class SummedSpeedTest : public MotionCheckTest, public testing::WithParamInterface<Speeds> {};

TEST_P(SummedSpeedTest, TheBoardMovesWhileTheSpeedsAddUpToMoreThanTheLeast) {
    manager->minFinishMotion = 0.5f;
    Moving(GetParam().a, 0.0f);
    Moving(GetParam().b, 3.0f);
    EXPECT_EQ(manager->CheckVehicleMotion(), GetParam().inMotion);
}

INSTANTIATE_TEST_SUITE_P(AroundTheLeast, SummedSpeedTest,
                         testing::Values(Speeds{0.0f, 0.0f, false}, Speeds{0.25f, 0.25f, false},
                                         Speeds{0.25f, 0.375f, true}, Speeds{0.0f, 0.625f, true},
                                         Speeds{-0.25f, -0.375f, true}));

TEST_F(MotionCheckTest, AShotComesToRestOnTheGround) {
    Vehicle& shot = OnBoard(0, 0.0f, 2.0f);
    shot.Push({0.0f, 0.0f, -5.0f});
    Frames(2);
    EXPECT_TRUE(manager->CheckVehicleMotion());
    FramesUntil([&] { return !manager->CheckVehicleMotion(); }, 600);
    EXPECT_LE(shot.GetMotion(), manager->minFinishMotion);
}

TEST_F(MotionCheckTest, AStandingVehicleThatIsNotNormalKeepsTheBoardInMotion) {
    Vehicle& vehicle = OnBoard(0, 0.0f, 0.0f);
    Frames(30);
    ASSERT_FALSE(manager->CheckVehicleMotion());
    vehicle.SetOverloadingVehicle();
    EXPECT_TRUE(manager->CheckVehicleMotion());
    vehicle.SetNormalVehicle();
    EXPECT_FALSE(manager->CheckVehicleMotion());
    vehicle.SetExplodingVehicle();
    EXPECT_TRUE(manager->CheckVehicleMotion());
}

TEST_F(MotionCheckTest, InactiveAndClearedVehiclesAreNotOnTheBoard) {
    Vehicle& hidden = Moving(3.0f, 0.0f);
    hidden.node().SetActive(false);
    EXPECT_FALSE(manager->CheckVehicleMotion());
    Moving(3.0f, 2.0f).SetOverloadingVehicle();
    EXPECT_TRUE(manager->CheckVehicleMotion());
    container->Clear();  // at a level start, while the board still moves
    EXPECT_FALSE(manager->CheckVehicleMotion());
}

}  // namespace
}  // namespace game
