// Touches as players give them, through the whole game: quick double taps on a popup's button,
// clicks whose press and release fall between two frames, taps on the launch vehicle.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_conversions.h"
#include "game/assembly/game_assembly.h"
#include "game/common/ui_camera.h"
#include "game/levels/level_manager.h"
#include "game/shooting/help_view.h"
#include "game/shooting/shooter.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "tests/app/sim/flow_driver.h"

namespace {

enum class Way { RawTouches, Press };

class Touches : public testing_support::FlowDriver, public ::testing::TestWithParam<Way> {
protected:
    glm::vec2 ButtonPoint(const std::string& name) {
        const engine::Node& node = session->FindButton(name)->node();
        const auto* rect = node.GetBehaviour<engine::RectTransform>();
        return glm::vec2(engine::WorldToScreenPoint(
            session->GameRun().Assembly().Common().uiCamera.Camera(), rect->WorldCenter()));
    }
    // One tap on the button the way the test is run: a finger down and up over two frames, or
    // the runner's press (which, unlike the script's, does not wait until the button is usable).
    void Tap(const std::string& name) {
        if (GetParam() == Way::Press) {
            session->Press(name);
            Frames(2);
            return;
        }
        const glm::vec2 at = ButtonPoint(name);
        session->TouchDown(at);
        Frames(1);
        session->TouchUp(at);
        Frames(1);
    }
    void UntilOpen(const engine::Node& popup) {
        const game::PopupView& layer = session->GameRun().Ui().popup;
        Until([&] { return layer.CurrentShow() == &popup && layer.CurrentAnim() == nullptr; }, 600);
    }
    game::PopupView& Popups() { return session->GameRun().Ui().popup; }
};

TEST_P(Touches, TwoTapsOnNextWhileTheWinPopupClosesStartTheLevelOnce) {
    Open("flow_two_levels.json");
    Frames(1);
    Press("play");
    BotUntilResult();
    UntilOpen(Popups().win);
    const int power = Player().Power();

    Tap("next");
    EXPECT_FALSE(session->CanPress("next")) << "the closing popup takes no further press";
    Tap("next");  // within the closing animation
    Frames(60);
    EXPECT_EQ(Count("gameStart"), 2);  // play, then next once
    EXPECT_EQ(Player().Power(), power - 3);
    EXPECT_EQ(session->GameRun().Levels().Stage(), 1);
}

TEST_P(Touches, TwoTapsOnATipsOkStartTheTurnsOnce) {
    Open("flow_limited_unwinnable.json");
    Frames(1);
    Press("play");
    UntilOpen(Popups().stepTip);
    const int vehicles = session->GameRun().Assembly().Vehicles().Count();

    Tap("stepTipSure");
    Tap("stepTipSure");
    Until([&] { return Controller().CurrentState() == game::TurnState::Find; });
    Frames(60);
    EXPECT_EQ(session->GameRun().Assembly().Vehicles().Count(), vehicles + 1)
        << "one launch vehicle";
    EXPECT_EQ(Controller().Step(), 1) << "one step of 2 spent";
}

TEST_P(Touches, ThePopupTakesPressesAgainWhenItIsShownAgain) {
    Open("flow_limited_unwinnable.json");
    Frames(1);
    Press("play");
    Press("stepTipSure");
    BotUntilResult();
    UntilOpen(Popups().fail);
    Tap("retry");  // the step tip is not shown again: it is seen once
    BotUntilResult();
    UntilOpen(Popups().fail);
    EXPECT_TRUE(session->CanPress("retry"));
    Tap("retry");
    // Its gasoline spent on the first two starts: the retry acts, and finds too little.
    EXPECT_EQ(Count("gameStart"), 2);
    EXPECT_EQ(Count("noFood"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, Touches, ::testing::Values(Way::RawTouches, Way::Press),
                         [](const ::testing::TestParamInfo<Way>& way) {
                             return std::string(way.param == Way::Press ? "Press" : "RawTouches");
                         });

class LaunchTouches : public testing_support::FlowDriver, public ::testing::Test {
protected:
    void StartFirstTurn() {
        Open("flow_limited_unwinnable.json");
        Frames(1);
        Press("play");
        Press("stepTipSure");
        Until([&] { return sim::Shot::CanStart(*session); });
        Frames(30);  // the launch vehicle has settled
    }
    bool Finding() { return Controller().CurrentState() == game::TurnState::Find; }
    float FromLaunchSpot() {
        return glm::distance(Controller().ControlledVehicle()->node().WorldPosition(),
                             session->GameRun().Assembly().Shooting().GetSpawnPosition());
    }
};

TEST_F(LaunchTouches, AClickBetweenTwoFramesOnTheVehicleIsATapNotAHold) {
    StartFirstTurn();
    const game::Vehicle* vehicle = Controller().ControlledVehicle();
    const glm::vec2 at = session->LaunchScreenPoint();
    session->TouchDown(at);
    session->TouchUp(at);
    Frames(3);
    EXPECT_TRUE(Finding()) << "the drag saw the release that came with its press";
    EXPECT_EQ(Controller().ControlledVehicle(), vehicle);
    EXPECT_EQ(Controller().Step(), 1);
    // The pointer wandering with no button down takes nothing along.
    session->TouchMove(at + glm::vec2(0, -150));
    Frames(10);
    EXPECT_LT(FromLaunchSpot(), 1e-3f);
}

TEST_F(LaunchTouches, ATapOrAPullTakenBackCancelsAndTheVehicleWaitsOnItsSpot) {
    StartFirstTurn();
    const glm::vec2 at = session->LaunchScreenPoint();
    const auto& shooter = session->GameRun().Assembly().Shooting();
    for (const glm::vec2 back : {glm::vec2(0, 0), glm::vec2(0, -120)}) {
        session->TouchDown(at);
        Frames(1);
        session->TouchMove(at + back);
        Frames(5);
        session->TouchMove(at);  // and back where it started
        Frames(5);
        EXPECT_TRUE(shooter.pointer->ActiveSelf()) << "the route shows while held";
        session->TouchUp(at);
        Frames(2);
        EXPECT_TRUE(Finding());
        EXPECT_EQ(Controller().Step(), 1) << "no step spent";
        EXPECT_LT(FromLaunchSpot(), 1e-3f);
        EXPECT_FALSE(shooter.pointer->ActiveSelf()) << "the route preview is gone";
        EXPECT_TRUE(session->GameRun().Assembly().Help().hand1->ActiveSelf())
            << "the first level's hand shows again";
    }
    // A real pull still shoots.
    Shoot(0.0f, 0.5f);
    Frames(2);
    EXPECT_EQ(Controller().Step(), 0);
}

}  // namespace
