// A level whose steps are spent ends, won or failed, never waiting for ever: vehicles riding the
// cart count as at rest, and the wait for rest is bounded by the settle time.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "app/sim/bot.h"
#include "app/sim/session.h"
#include "engine/physics/scene/rigid_body.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/flow/game_controller.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_manager.h"
#include "tests/app/sim/flow_driver.h"
#include "tests/app/sim/sim_fixture.h"

namespace {

constexpr int SEEDS = 24;
// Thirty shots with the bot waiting for the board to settle before each: well under this.
constexpr long long FRAMES_PER_TRY = 60LL * 60 * 4;  // four minutes of play, 60 frames a second

class EveryLevelEnds : public testing_support::SimFixture, public ::testing::Test {
protected:
    // Frames from the last step's spawn to the result, or -1 when the level did not end.
    long long PlayToResult(std::uint64_t seed) {
        std::filesystem::remove(options.save);
        Saved("level", 1);
        options.seed = seed;
        sim::Session session(options, nullptr);
        sim::Bot bot(seed);
        long long stepsSpent = -1;
        while (session.FrameCount() < FRAMES_PER_TRY) {
            bot.BeforeFrame(session);
            session.Frame();
            const game::GameController& controller = session.GameRun().Controller();
            if (stepsSpent < 0 && controller.CurrentState() == game::TurnState::Settle) {
                stepsSpent = session.FrameCount();
            }
            const sim::Trace& log = session.TraceLog();
            if (log.Victories() + log.Fails() > 0) {
                return stepsSpent < 0 ? 0 : session.FrameCount() - stepsSpent;
            }
        }
        return -1;
    }
};

TEST_F(EveryLevelEnds, TheCartRowEndsOnEverySeed) {
    options.levels = Fixture("cart_row.json");
    // The cart's row: clear the grade 2 vehicles in 30 steps while the cart crosses the board.
    for (std::uint64_t seed = 1; seed <= SEEDS; ++seed) {
        const long long wait = PlayToResult(seed);
        EXPECT_GE(wait, 0) << "seed " << seed << ": the level never ended";
        // The settle time (5 s of game time) bounds the wait once the steps are spent.
        EXPECT_LE(wait, 5 * 60 + 1) << "seed " << seed;
    }
}

class SettleTime : public testing_support::FlowDriver, public ::testing::Test {
protected:
    game::Vehicle& FirstVehicle() {
        return *session->GameRun()
                    .Assembly()
                    .Vehicles()
                    .node()
                    .GetBehavioursInChildren<game::Vehicle>()
                    .front();
    }
    // A vehicle kept in motion, as one caught by a mechanism may be: dropping from a point high
    // over the board, put back there every frame, so it meets nothing that could stop it.
    void OneFrameKeepingInMotion(game::Vehicle& moving) {
        moving.node().SetWorldPosition({0.0f, 2.0f, 2.0f});
        moving.body.SetVelocity({0.0f, -1.0f, 0.0f});
        session->Frame();
    }
};

TEST_F(SettleTime, ABoardThatKeepsMovingIsJudgedAsAtRestOnceTheSettleTimeHasPassed) {
    ShootTheUnwinnableLevelsTwoSteps();
    Until([&] { return Controller().CurrentState() == game::TurnState::Settle; });
    game::Vehicle& moving = FirstVehicle();
    const float settle = session->GameRun().Assembly().VehicleSpawner().settleTime;
    const int bound = static_cast<int>(settle * 60.0f) + 1;
    int frames = 0;
    while (Log().Fails() == 0 && frames <= bound + 60) {
        OneFrameKeepingInMotion(moving);
        ++frames;
        if (Log().Fails() == 0) {
            EXPECT_TRUE(session->GameRun().Assembly().VehicleSpawner().CheckVehicleMotion());
        }
    }
    EXPECT_EQ(Log().Fails(), 1) << "failed after " << frames << " frames of motion";
    EXPECT_GE(frames, bound - 1) << "the wait lasts the settle time";
    EXPECT_LE(frames, bound);
}

// The unwinnable level asks for one grade 9: a grade 8 that composes meets its goal. The merge
// starts just before the settle time runs out and ends after it, and the level is won.
TEST_F(SettleTime, AMergeUnderWayAtTheSettleTimeIsWaitedForAndCanWin) {
    ShootTheUnwinnableLevelsTwoSteps();
    Until([&] { return Controller().CurrentState() == game::TurnState::Settle; });
    game::VehicleManager& spawner = session->GameRun().Assembly().VehicleSpawner();
    game::Vehicle& moving = FirstVehicle();
    game::Vehicle& eight = spawner.SpawnUncontrolledVehicle(7, {0.0f, 0.5f, 3.0f});
    const int bound = static_cast<int>(spawner.settleTime * 60.0f);
    for (int frame = 0; frame < bound - 5; ++frame) {
        OneFrameKeepingInMotion(moving);
    }
    ASSERT_EQ(Log().Fails() + Log().Victories(), 0);
    eight.SetComposingVehicle();  // its clip lasts longer than the 5 frames left
    Until([&] { return Log().Fails() + Log().Victories() > 0; }, 600);
    EXPECT_EQ(Log().Victories(), 1) << "the merge was cut short by the settle time";
    EXPECT_EQ(Log().Fails(), 0);
}

}  // namespace
