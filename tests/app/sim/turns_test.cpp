// The turns of the first two levels through the runner: the first shoots straight ahead and the
// second within the cone, and each level's tutorial hand shows while its vehicle waits for the
// touch.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/node.h"
#include "game/assembly/game_assembly.h"
#include "game/shooting/help_view.h"
#include "game/shooting/shooter.h"
#include "game/vehicles/vehicle.h"
#include "tests/app/sim/flow_driver.h"

namespace {

// Drives whole levels through the runner and checks each turn from outside, by the controller's
// state, the vehicle's velocity and which tutorial hand is active. The helpers build on each
// other: StartTheFirstLevel opens the session, and WinAndStartTheNext needs that session already
// in play. Both return once the controller is in Find, where a vehicle waits for its touch, so a
// test can shoot or look at the hands at once.
class Turns : public testing_support::FlowDriver, public ::testing::Test {
protected:
    void StartTheFirstLevel() {
        Open("flow_two_levels.json");
        Frames(1);
        Press("play");
        UntilState(game::TurnState::Find);
    }
    void WinAndStartTheNext() {
        // The shots a test made itself may already have ended the level, and then the bot has
        // nothing left to finish.
        if (Controller().IsLevelRunning()) {
            BotUntilResult();
        }
        Press("next");
        UntilState(game::TurnState::Find);
    }
    void UntilState(game::TurnState state) {
        Until([&] { return Controller().CurrentState() == state; });
    }
    game::TurnState State() { return Controller().CurrentState(); }
    const game::HelpView& Hands() { return session->GameRun().Assembly().Help(); }
    bool DragHand() { return Hands().hand1->ActiveSelf(); }
    bool AngleHand() { return Hands().hand2->ActiveSelf(); }

    // The launch velocity of a shot aimed 25 degrees aside.
    glm::vec3 ShootAside() {
        // Taken before the shot, so the velocity read is that of the vehicle shot, whichever one
        // the controller holds afterwards.
        game::Vehicle& vehicle = *Controller().ControlledVehicle();
        Shoot(25.0f, 0.9f);
        return vehicle.body.Velocity();
    }
};

TEST_F(Turns, TheFirstLevelShootsStraightAheadAndTheSecondWithinTheCone) {
    StartTheFirstLevel();
    EXPECT_EQ(Controller().ConeWidth(), 0.0f);
    const glm::vec3 straight = ShootAside();
    // Keeps the division below away from a vehicle that hardly moves.
    ASSERT_GT(glm::length(straight), 1.0f);
    EXPECT_NEAR(straight.x / glm::length(straight), 0.0f, 1e-3f);

    WinAndStartTheNext();
    EXPECT_EQ(Controller().ConeWidth(), session->GameRun().Assembly().Shooting().angleRange);
    const glm::vec3 aimed = ShootAside();
    ASSERT_GT(glm::length(aimed), 1.0f);
    // The sideways share of the velocity is the sine of its angle from straight ahead: sin 25° is
    // about 0.423, so 0.403 to 0.443 passes, on either side.
    EXPECT_NEAR(std::abs(aimed.x) / glm::length(aimed), std::sin(glm::radians(25.0f)), 0.02f);
}

TEST_F(Turns, TheHandShowsWhileTheFirstVehicleWaitsForItsTouch) {
    StartTheFirstLevel();
    EXPECT_TRUE(DragHand());
    EXPECT_FALSE(AngleHand());
    const glm::vec2 at = session->LaunchScreenPoint();
    session->TouchDown(at);
    Frames(2);
    ASSERT_EQ(State(), game::TurnState::Drag);
    EXPECT_FALSE(DragHand()) << "the hand goes with the touch";
    session->TouchUp(at);  // a tap: no shot
    Frames(2);
    ASSERT_EQ(State(), game::TurnState::Find);
    EXPECT_TRUE(DragHand()) << "and comes back while the vehicle waits again";

    Shoot(0.0f, 0.9f);
    UntilState(game::TurnState::Find);
    EXPECT_FALSE(DragHand()) << "only the first vehicle of the level has it";

    WinAndStartTheNext();
    EXPECT_TRUE(AngleHand());
    EXPECT_FALSE(DragHand());
}

}  // namespace
