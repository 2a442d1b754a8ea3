/*
 * Checks when the board counts as moving, which is the case while the vehicles' speeds add up to
 * more than minFinishMotion or while one of them is not NORMAL. A speed is taken relative to what
 * the vehicle stands on, and vehicles that are inactive, cleared away or have nothing below them
 * are left out. Several tests set velocities and ask at once, without a frame in between, so that
 * the physics cannot change the numbers first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/node.h"
#include "tests/game/vehicles/vehicles_fixture.h"

namespace game {
namespace {

// Vehicles on the launch area are kinematic until pushed, so a speed given to one is exactly the
// speed that is read. Two in one test need different z values to stand apart.
class MotionCheckTest : public testing_support::VehiclesFixture {
protected:
    // A vehicle held still on the launch area, then given a speed along x (units per second).
    Vehicle& Moving(float speed, float z) {
        Vehicle& vehicle = OnLaunch(0, 0.0f, z);
        vehicle.body.SetVelocity({speed, 0.0f, 0.0f});
        return vehicle;
    }
};

TEST_F(MotionCheckTest, AnEmptyBoardIsAtRest) {
    EXPECT_FALSE(manager->CheckVehicleMotion());
}

// The values used are exact in binary, so a sum meant to equal the limit does equal it.
struct Speeds {
    float a, b;
    bool inMotion;
};

class SummedSpeedTest : public MotionCheckTest, public testing::WithParamInterface<Speeds> {};

TEST_P(SummedSpeedTest, TheBoardMovesWhileTheSpeedsAddUpToMoreThanTheLeast) {
    // Set here so that the cases do not hang on the scene's own value.
    manager->minFinishMotion = 0.5f;
    Moving(GetParam().a, 0.0f);
    Moving(GetParam().b, 3.0f);
    EXPECT_EQ(manager->CheckVehicleMotion(), GetParam().inMotion);
}

// The limit itself is still rest: 0.25 + 0.25 = 0.5 is not more than 0.5, while 0.25 + 0.375 =
// 0.625 is. In the last case a signed sum would be -0.625 and pass for rest, so it is the size of
// each speed that counts.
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
    // At rest first, so that the state alone can be what sets the board in motion below.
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
    // Its speed of 3 is kept; being inactive is enough to leave it out.
    hidden.node().SetActive(false);
    EXPECT_FALSE(manager->CheckVehicleMotion());
    // In motion for two reasons, its speed and its state, and Clear() has to end both at once.
    Moving(3.0f, 2.0f).SetOverloadingVehicle();
    EXPECT_TRUE(manager->CheckVehicleMotion());
    container->Clear();  // at a level start, while the board still moves
    EXPECT_FALSE(manager->CheckVehicleMotion());
}

struct Riding {
    const char* name;
    glm::vec3 support;  // the support's velocity, units per second
    glm::vec3 vehicle;  // the vehicle's
    bool inMotion;
};

class RidingTest : public MotionCheckTest, public testing::WithParamInterface<Riding> {};

// Both bodies get their velocity after the one frame that settles them, and the check follows
// directly, before friction or gravity can act.
TEST_P(RidingTest, AVehicleCountsItsSpeedOverWhatItStandsOn) {
    // A kinematic platform on the block layer, as the cart and the columns are.
    engine::Node& platform = scene.CreateNode("Platform");
    platform.SetLayer(BLOCK);
    // Centre and half height are both 0.25, so the top lies at y = 0.5, which is where the rider's
    // resting height is added.
    platform.SetLocalPosition({5.0f, 0.25f, 5.0f});
    engine::BodyDef def;
    def.kinematic = true;
    def.shape = engine::BodyShape::Box({1.0f, 0.25f, 1.0f});
    auto& body = platform.AddBehaviour<engine::RigidBody>(physics, def);
    Vehicle& rider = manager->SpawnUncontrolledVehicle(0, {5.0f, 0.5f + Rest(0), 5.0f});
    Frames(1);
    body.SetVelocity(GetParam().support);
    rider.body.SetVelocity(GetParam().vehicle);
    EXPECT_EQ(manager->CheckVehicleMotion(), GetParam().inMotion);
}

// On the cart 1.5 - 1.5 leaves 0, at rest although both move; sliding leaves 0.5 - 1.5, a speed of
// 1. The rising column shows that the same holds upward.
INSTANTIATE_TEST_SUITE_P(
    Supports, RidingTest,
    testing::Values(Riding{"OnTheCart", {1.5f, 0, 0}, {1.5f, 0, 0}, false},
                    Riding{"SlidingOnTheCart", {1.5f, 0, 0}, {0.5f, 0, 0}, true},
                    Riding{"OnARisingColumn", {0, 1, 0}, {0, 1, 0}, false},
                    Riding{"OnAStillPlatform", {0, 0, 0}, {1, 0, 0}, true}),
    [](const testing::TestParamInfo<Riding>& c) { return std::string(c.param.name); });

TEST_F(MotionCheckTest, AVehicleWithNothingBelowHasLeftTheBoardAndIsNotMotion) {
    // Beyond the floor and the wide ground that only the drag's rays see.
    Vehicle& fallen = OnBoard(0, 60.0f, 0.0f);
    Frames(1);
    // Fast enough to count as motion if it were still taken to be on the board.
    fallen.body.SetVelocity({0.0f, -19.0f, 0.0f});
    EXPECT_FALSE(manager->CheckVehicleMotion());
    // One flying high over the board (under the play area's ceiling) still moves.
    Vehicle& flying = OnBoard(0, 0.0f, 0.0f);
    flying.node().SetWorldPosition({0.0f, 2.5f, 0.0f});
    Frames(1);
    flying.body.SetVelocity({0.0f, -3.0f, 2.0f});
    EXPECT_TRUE(manager->CheckVehicleMotion());
}

}  // namespace
}  // namespace game
