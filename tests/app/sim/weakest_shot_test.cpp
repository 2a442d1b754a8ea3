// The weakest shot of the game's own shooter leaves the launch area and the explosion area in
// front of it, and rests on the board: a vehicle let go at the shortest pull never waits on the
// launch spot for the next one to arrive onto it, and never overloads on the red band.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "game/assembly/game_assembly.h"
#include "game/vehicles/explosion_area.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "tests/app/sim/flow_driver.h"

namespace {

// Levels of the empty board's table (from 0): the third launches the smallest grade, the fourth
// grade 4. Neither shows a tip or keeps the shot straight.
constexpr int SMALL = 2;
constexpr int LARGE = 3;

class WeakestShot : public testing_support::FlowDriver,
                    public ::testing::TestWithParam<std::tuple<int, float>> {};

TEST_P(WeakestShot, RestsOnTheBoardBeyondTheExplosionArea) {
    const auto [level, angle] = GetParam();
    options.level = level;
    Open("empty_board.json");
    Frames(1);
    Press("play");
    Until([&] { return Controller().ControlledVehicle() != nullptr; });
    const engine::Handle<game::Vehicle> shot = engine::HandleTo(*Controller().ControlledVehicle());
    Shoot(angle, 0.0f);
    const auto* body = shot->node().GetBehaviour<engine::RigidBody>();
    for (int frame = 0; frame < 600 && shot.Get() != nullptr && !body->IsAsleep(); ++frame) {
        Frames(1);
    }
    ASSERT_NE(shot.Get(), nullptr) << "the shot vehicle is gone";
    EXPECT_EQ(shot->State(), game::VehicleState::NORMAL);
    EXPECT_EQ(session->GameRun().Assembly().Vehicles().OverloadCount(), 0)
        << "it overloaded on its way";

    const engine::Node& area = session->GameRun().Assembly().Explosion().node();
    const float areaFarEdge =
        area.WorldPosition().z +
        area.GetBehaviour<engine::RigidBody>()->Definition().shape.halfExtents.z;
    const float back = shot->node().WorldPosition().z - body->Definition().shape.halfExtents.z;
    EXPECT_GT(back, areaFarEdge) << "its back rests on the explosion area";
}

INSTANTIATE_TEST_SUITE_P(
    EmptyBoard, WeakestShot,
    testing::Combine(testing::Values(SMALL, LARGE), testing::Values(0.0f, -30.0f, 30.0f)),
    [](const testing::TestParamInfo<std::tuple<int, float>>& param) {
        const float angle = std::get<1>(param.param);
        return std::string(std::get<0>(param.param) == SMALL ? "small" : "large") + "_angle" +
               (angle < 0.0f ? "Minus" : "") + std::to_string(static_cast<int>(std::abs(angle)));
    });

}  // namespace
