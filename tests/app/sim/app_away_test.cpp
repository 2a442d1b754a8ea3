// The app away (the window hidden, the page in the background) through the runner's script: no
// frames reach the game while the wall clock runs on, and the time away counts for nothing in the
// game.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/sim/script.h"
#include "app/sim/script_player.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/assembly/game_assembly.h"
#include "game/ui/build_ui.h"
#include "game/ui/popups/pause_menu.h"
#include "game/vehicles/vehicle.h"
#include "tests/app/sim/flow_driver.h"

namespace {

// A minute of the runner's frames.
constexpr int MINUTE = 60 * 60;

class AppAway : public testing_support::FlowDriver, public ::testing::Test {
protected:
    // The first level in play, its launch vehicle waiting.
    void StartTheLevel() {
        Open("flow_two_levels.json");
        WeakestShotStopsOnTheExplosionArea();
        Frames(1);
        Press("play");
        Until([&] { return Controller().ControlledVehicle() != nullptr; });
    }
    // Plays the script lines to their end, a runner's frame after each step.
    void Play(const std::string& lines) {
        std::istringstream in(lines);
        sim::ScriptPlayer player(sim::ParseScript(in));
        while (player.BeforeFrame(*session) == sim::ScriptPlayer::Status::Running) {
            session->Frame();
        }
    }
    // A weakest shot too weak to leave the explosion area: the vehicle stays there. Frames of the
    // game from its release until it overloads; with awayAfter, the app goes away for a minute
    // that many frames after the release.
    int FramesToOverload(int awayAfter = -1) {
        StartTheLevel();
        const engine::Handle<game::Vehicle> shot =
            engine::HandleTo(*Controller().ControlledVehicle());
        Shoot(0.0f, 0.0f);
        const auto overloading = [&shot] {
            return shot.Get() == nullptr || shot->State() == game::VehicleState::OVERLOADING;
        };
        int frames = 1;  // the release's
        for (; frames < 600 && !overloading(); ++frames) {
            if (frames == awayAfter) {
                const glm::vec3 before = shot->node().WorldPosition();
                Play(R"({"app": "pause"})"
                     "\n"
                     R"({"wait": 3600})");
                if (overloading()) {
                    ADD_FAILURE() << "it overloaded while the app was away";
                    return -1;
                }
                EXPECT_EQ(shot->node().WorldPosition(), before) << "nothing moves away";
                Play(R"({"app": "resume"})");
            }
            Frames(1);
        }
        return frames;
    }
    engine::Scene& Scene() { return session->GameRun().Assembly().Scene(); }
};

TEST_F(AppAway, AVehicleInTheExplosionAreaOverloadsAfterItsOwnTimeThereNotAtTheReturn) {
    const int alone = FramesToOverload();
    ASSERT_LT(alone, 600) << "the weakest shot should stop in the explosion area and overload";
    // Away before it has even reached the area, and away while it stands there.
    for (const int awayAfter : {alone / 2, alone - 3}) {
        SCOPED_TRACE("away " + std::to_string(awayAfter) + " frames after the release");
        EXPECT_EQ(FramesToOverload(awayAfter), alone);
    }
}

TEST_F(AppAway, ThePauseMenuStaysOpenAndTheGamePausedAcrossTheAppGoingAwayUntilResume) {
    StartTheLevel();
    Play(R"({"press": "pause"})"
         "\n"
         R"({"app": "pause"})"
         "\n"
         R"({"wait": 3600})"
         "\n"
         R"({"app": "resume"})");
    game::PauseMenu& menu = session->GameRun().Assembly().Interface().pause;
    const double realTime = Scene().RealTime();
    const double gameTime = Scene().GameTime();
    Frames(MINUTE);
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_TRUE(Scene().Paused()) << "the app's return lets go of its pause only";
    EXPECT_EQ(Scene().RealTime(), realTime);
    EXPECT_EQ(Scene().GameTime(), gameTime);
    Play(R"({"press": "resume"})");
    Frames(1);
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_FALSE(Scene().Paused());
    EXPECT_GT(Scene().GameTime(), gameTime);
    EXPECT_LT(Scene().RealTime(), realTime + 0.1)
        << "the minutes paused and away count for nothing";
}

TEST_F(AppAway, TheRunnersFramesGoOnWhileNoneReachTheGame) {
    StartTheLevel();
    const long long frame = session->FrameCount();
    const auto gameFrames = Scene().FrameCount();
    Play(R"({"app": "pause"})"
         "\n"
         R"({"wait": 600})"
         "\n"
         R"({"app": "resume"})");
    EXPECT_GE(session->FrameCount(), frame + 600);
    EXPECT_LE(Scene().FrameCount(), gameFrames + 2) << "no frames reach the game while away";
}

}  // namespace
