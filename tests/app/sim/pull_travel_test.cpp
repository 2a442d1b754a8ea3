// The bot's table of how far each pull carries a vehicle agrees with the game's own shooter: a
// bot that aims with a stale table overshoots its merges and knocks, and its "leave it in front
// of the board" shot lands on the board instead.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "app/sim/aim.h"
#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "game/assembly/game_assembly.h"
#include "game/shooting/shooter.h"
#include "game/vehicles/vehicle.h"
#include "tests/app/sim/flow_driver.h"

namespace {

// The empty board's third level launches the smallest grade straight ahead, without a tip.
constexpr int SMALL = 2;

class PullTravel : public testing_support::FlowDriver, public ::testing::TestWithParam<float> {};

TEST_P(PullTravel, ThePullForTheMeasuredTravelIsThePullShot) {
    const float pull = GetParam();
    options.level = SMALL;
    Open("empty_board.json");
    Frames(1);
    Press("play");
    Until([&] { return Controller().ControlledVehicle() != nullptr; });
    const engine::Handle<game::Vehicle> shot = engine::HandleTo(*Controller().ControlledVehicle());
    const glm::vec3 from = session->GameRun().Assembly().Shooting().GetSpawnPosition();
    Shoot(0.0f, pull);
    const auto* body = shot->node().GetBehaviour<engine::RigidBody>();
    for (int frame = 0; frame < 900 && shot.Get() != nullptr && !body->IsAsleep(); ++frame) {
        Frames(1);
    }
    ASSERT_NE(shot.Get(), nullptr) << "the shot vehicle is gone";
    const glm::vec3 at = shot->node().WorldPosition();
    const float travel = glm::distance(glm::vec2(from.x, from.z), glm::vec2(at.x, at.z));
    EXPECT_NEAR(sim::PullForTravel(travel), pull, 0.05f) << "travelled " << travel;
}

INSTANTIATE_TEST_SUITE_P(EmptyBoard, PullTravel, testing::Values(0.0f, 0.2f, 0.4f, 0.6f, 0.7f),
                         [](const testing::TestParamInfo<float>& param) {
                             return "pull" + std::to_string(static_cast<int>(param.param * 100));
                         });

}  // namespace
