// The pause menu through the runner: the game stands still while it is open, and restart and
// home follow the power rules.
#include "game/ui/popups/pause_menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/assembly/game_assembly.h"
#include "game/player/audio_settings.h"
#include "game/player/reward_date.h"
#include "game/ui/build_ui.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "tests/app/sim/flow_driver.h"

namespace {

// The helpers write a save with known power, open the two-level table and bring the game either to
// its first controllable vehicle or to a pause during the start animation. From there the tests
// press the menu's buttons and compare the scene's clocks, the vehicles' positions, the turn
// state, the power and the counted events. The session's own frame count keeps rising during a
// pause, which is how a test lets time go by while the game stands still. The last test drives the
// same flow from a script and reads the trace instead.
class PauseMenuTest : public testing_support::FlowDriver, public ::testing::Test {
protected:
    // A save whose refill of today is already taken, with this power and no gold.
    void SavedToday(int power) {
        Saved("power", power);
        Saved("gold", 0);
        std::ostringstream notices;
        // The stored date is tomorrow's, which marks today's refill as taken; a refill on opening
        // would change the power the tests count from. The store is a temporary, destroyed at the
        // end of this statement, before the session opens the same save.
        engine::SqliteKeyValueStore(options.save, notices)
            .SetString("reward", game::FormatRewardDate(options.today->AddDays(1)));
    }
    // The first level of the two-level table (it costs 3), up to its first shot.
    void StartTheLevel(int power = 10) {
        SavedToday(power);
        Open("flow_two_levels.json");
        Frames(1);
        EXPECT_FALSE(session->CanPress("pause")) << "no pause on the home screen";
        Press("play");
        Frames(10);
        EXPECT_TRUE(session->CanPress("pause")) << "the goals coming in may be paused";
        // A controlled vehicle means the goals are in and the first turn has begun, so the caller
        // may shoot at once.
        Until([&] { return Controller().ControlledVehicle() != nullptr; });
    }
    // The first level of the two-level table, its goals coming in, and the pause menu open.
    void PauseTheStartAnimation() {
        SavedToday(10);
        Open("flow_two_levels.json");
        Frames(1);
        Press("play");
        Frames(10);
        // Checked before the press, so the tests are sure to pause the animation and not a turn
        // already under way.
        ASSERT_TRUE(session->GameRun().Ui().StartAnimRunning());
        session->Press("pause");
        ASSERT_TRUE(Menu().IsOpen());
    }
    game::PauseMenu& Menu() { return session->GameRun().Assembly().Interface().pause; }
    engine::Scene& Scene() { return session->GameRun().Assembly().Scene(); }
    // World positions of the vehicles under the container, in the order the search finds them. Two
    // results are equal only when the same number of vehicles stand at exactly the same places,
    // and an empty one means the board has been cleared.
    std::vector<glm::vec3> VehiclePositions() {
        std::vector<glm::vec3> at;
        for (game::Vehicle* vehicle : session->GameRun()
                                          .Assembly()
                                          .Vehicles()
                                          .node()
                                          .GetBehavioursInChildren<game::Vehicle>()) {
            at.push_back(vehicle->node().WorldPosition());
        }
        return at;
    }
    bool HomeShown() { return session->GameRun().Ui().home.ActiveInHierarchy(); }
};

TEST_F(PauseMenuTest, WhileOpenNothingMovesAndNoTimePassesForTheGame) {
    StartTheLevel();
    Shoot(0.0f, 1.0f);
    Frames(5);  // the shot is on its way
    Press("pause");
    EXPECT_TRUE(Menu().IsOpen());
    Frames(1);
    // The baseline is taken one frame after the menu opened, so the frame of the press does not
    // count as movement.
    const std::vector<glm::vec3> before = VehiclePositions();
    const double gameTime = Scene().GameTime();
    const double realTime = Scene().RealTime();
    const int step = Controller().Step();
    const long long frame = session->FrameCount();
    Frames(600);  // ten seconds
    EXPECT_EQ(session->FrameCount(), frame + 600) << "the runner's frames go on";
    // Exact equality is meant: a single physics step on the moving shot would already change a
    // position.
    EXPECT_EQ(VehiclePositions(), before);
    EXPECT_EQ(Scene().GameTime(), gameTime);
    EXPECT_EQ(Scene().RealTime(), realTime);
    EXPECT_EQ(Controller().Step(), step);
    EXPECT_TRUE(Controller().IsLevelRunning());

    Press("resume");
    EXPECT_FALSE(Menu().IsOpen());
    Frames(5);
    EXPECT_NE(VehiclePositions(), before) << "the shot goes on where it stopped";
    EXPECT_GT(Scene().GameTime(), gameTime);
}

TEST_F(PauseMenuTest, TheStartAnimationStandsStillWhilePausedAndGoesOnAfterResume) {
    PauseTheStartAnimation();
    // Far longer than the 120 frames the animation gets after resume, so one that ran on behind
    // the menu would have ended by now.
    Frames(600);
    EXPECT_TRUE(session->GameRun().Ui().StartAnimRunning());
    EXPECT_EQ(Controller().CurrentState(), game::TurnState::None);
    Press("resume");
    Until([&] { return Controller().CurrentState() == game::TurnState::Find; }, 120);
}

TEST_F(PauseMenuTest, HomeDuringTheStartAnimationLeavesBeforeAnyTurn) {
    PauseTheStartAnimation();
    Press("home");
    EXPECT_TRUE(HomeShown());
    EXPECT_FALSE(session->GameRun().Ui().StartAnimRunning());
    // The animation reaches the first turn within 120 frames in the other tests, so 300 are enough
    // for a start left running to show itself.
    Frames(300);
    EXPECT_EQ(Controller().CurrentState(), game::TurnState::None) << "no play opens behind home";
    EXPECT_TRUE(HomeShown());
    EXPECT_TRUE(VehiclePositions().empty());
    EXPECT_FALSE(session->CanPress("pause"));
    EXPECT_EQ(Player().Power(), 10 - 3);
}

TEST_F(PauseMenuTest, RestartDuringTheStartAnimationStartsItAgain) {
    PauseTheStartAnimation();
    Press("restart");
    // One start from the helper's press of play and one from the restart.
    EXPECT_EQ(Count("gameStart"), 2);
    EXPECT_TRUE(session->GameRun().Ui().StartAnimRunning());
    Until([&] { return Controller().CurrentState() == game::TurnState::Find; }, 120);
    EXPECT_EQ(Controller().Shots(), 0);
}

TEST_F(PauseMenuTest, RestartAndHomeSayWhatTheyCost) {
    StartTheLevel();
    Press("pause");
    EXPECT_EQ(Menu().restartCostText.text, "Costs 3 gasoline again");
    EXPECT_EQ(Menu().homeCostText.text, "The 3 gasoline paid stays spent");
}

TEST_F(PauseMenuTest, RestartStartsTheLevelAgainForItsPower) {
    StartTheLevel();
    Shoot(0.0f, 0.5f);
    const int power = Player().Power();
    // The start took 3 of the 10, leaving 7; the restart below must bring that to 4.
    ASSERT_EQ(power, 10 - 3);
    EXPECT_EQ(Count("gameStart"), 1);
    Press("pause");
    Press("restart");
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_FALSE(Scene().Paused());
    EXPECT_EQ(Count("gameStart"), 2);
    EXPECT_EQ(Player().Power(), power - 3) << "a restart costs what a retry costs";
    EXPECT_EQ(Controller().Shots(), 0);
    // The restarted level plays its start again, so the new run has no vehicle to control until
    // its first turn.
    Until([&] { return Controller().ControlledVehicle() != nullptr; });
    EXPECT_TRUE(Controller().IsLevelRunning());
    EXPECT_EQ(Count("gameWin") + Count("gameLose"), 0) << "no result for the run left";
}

TEST_F(PauseMenuTest, RestartWithoutThePowerForItGoesHomeWithTheRefillTip) {
    // The start leaves 4 - 3 = 1, which is below the 3 a restart asks for.
    StartTheLevel(4);  // enough for one start, not for a restart
    Press("pause");
    Press("restart");
    EXPECT_EQ(Count("gameStart"), 1);
    EXPECT_EQ(Count("noFood"), 1);
    // The refused restart takes nothing: the 1 left by the first start is still there.
    EXPECT_EQ(Player().Power(), 1);
    // The refusal does not return to the paused run; that level is given up and its vehicles are
    // cleared.
    EXPECT_FALSE(Controller().IsLevelRunning());
    EXPECT_TRUE(HomeShown());
    Frames(5);
    EXPECT_TRUE(VehiclePositions().empty());
    EXPECT_FALSE(session->CanPress("pause"));
}

TEST_F(PauseMenuTest, HomeLeavesTheLevelAndKeepsItsPowerSpent) {
    StartTheLevel();
    Press("pause");
    Press("home");
    EXPECT_FALSE(Scene().Paused());
    EXPECT_TRUE(HomeShown());
    EXPECT_FALSE(Controller().IsLevelRunning());
    EXPECT_EQ(Controller().CurrentState(), game::TurnState::None);
    EXPECT_EQ(Player().Power(), 10 - 3);
    Frames(5);
    EXPECT_TRUE(VehiclePositions().empty());
    EXPECT_FALSE(session->CanPress("pause"));
    // Playing again costs again.
    Press("play");
    // Two starts at 3 each: the first payment is not returned by going home, so 10 falls to 4.
    EXPECT_EQ(Player().Power(), 10 - 6);
    EXPECT_EQ(Count("gameStart"), 2);
}

TEST_F(PauseMenuTest, TheMenusMusicAndSoundStepTheVolumesTheSettingsShow) {
    StartTheLevel();
    Press("pause");
    Press("pauseMusic");
    Press("pauseSound");
    Press("pauseSound");
    // One press leaves the music at 50 and two leave the sound at 0, so a mix-up of the two
    // buttons would show here.
    EXPECT_EQ(session->GameRun().Volumes().Music(), 50);
    EXPECT_EQ(session->GameRun().Volumes().Sound(), 0);
    // Reads the text of a button's child named "label". The lookups are not checked for null, so
    // the name must be that of an existing button with such a child.
    const auto label = [&](const std::string& button) {
        return session->FindButton(button)
            ->node()
            .Find("label")
            ->GetBehaviour<engine::Text>()
            ->text;
    };
    EXPECT_EQ(label("pauseMusic"), "MUSIC 50%");
    EXPECT_EQ(label("pauseSound"), "SOUND OFF");
    EXPECT_TRUE(Menu().IsOpen()) << "the volumes leave the menu open";
    Press("resume");
    // These are the settings' own buttons, not the menu's: both pairs must show the volumes that
    // the menu changed.
    EXPECT_EQ(label("music"), "MUSIC 50%");
    EXPECT_EQ(label("sound"), "SOUND OFF");
}

TEST_F(PauseMenuTest, AScriptPausesResumesAndGoesHome) {
    SavedToday(10);
    options.levels = Fixture("flow_two_levels.json");
    // One JSON object per line, carried out in order. The 120 frames waited and the music press
    // both fall within the first pause.
    Script(R"({"press": "play"}
{"wait": "idle"}
{"press": "pause"}
{"wait": 120}
{"press": "pauseMusic"}
{"press": "resume"}
{"wait": "idle"}
{"press": "pause"}
{"press": "home"}
{"wait": "level_end"}
)");
    ASSERT_EQ(RunSim(), 0) << errors.str();
    EXPECT_NE(trace.str().find("\"event\":\"gameStart\""), std::string::npos);
    // Leaving for home is not a loss, so the trace must hold no lose event.
    EXPECT_EQ(trace.str().find("\"event\":\"gameLose\""), std::string::npos);
    // The closing record shows level 0 and the power left, 10 - 3 = 7. On failure the trace's last
    // 300 characters are printed; the size test keeps the unsigned subtraction from wrapping on a
    // shorter trace.
    EXPECT_NE(trace.str().find("\"end\":{\"level\":0,\"power\":7"), std::string::npos)
        << trace.str().substr(trace.str().size() > 300 ? trace.str().size() - 300 : 0);
}

}  // namespace
