// Touches as players give them, through the whole game: quick double taps on a popup's button,
// clicks whose press and release fall between two frames, taps on the launch vehicle.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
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
        Until([&] { return layer.CurrentShow() == &popup && layer.TakesPresses(); }, 600);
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

// A level won with too little gasoline for the next: NEXT opens the purchase offer, whose BUY
// comes up under the finger. A second tap soon after must not buy what the player never saw;
// once the offer has been up a moment, a tap buys.
TEST_P(Touches, ADoubleTapOnNextBuysNothingTheOfferOpenedUnderIt) {
    for (const int gap : {20, 30, 45}) {
        options.save = (folder.Path() / ("save-" + std::to_string(gap) + ".db")).string();
        Open("flow_two_levels.json");
        Frames(1);
        Press("play");
        BotUntilResult();
        UntilOpen(Popups().win);
        Player().DecreasePower(Player().Power());
        const int gold = Player().Gold();

        Tap("next");
        Frames(gap - 2);
        Tap("next");
        Frames(2);
        Tap("buyPowerSure");  // a third tap right after, where BUY now is
        Frames(10);
        EXPECT_EQ(Count("buyFood"), 0) << gap << " frames between the taps";
        EXPECT_EQ(Player().Gold(), gold) << gap;
        EXPECT_EQ(Popups().CurrentShow(), &Popups().buyPower) << gap << ": the offer stays up";

        UntilOpen(Popups().buyPower);
        Tap("buyPowerSure");
        Frames(2);
        EXPECT_EQ(Count("buyFood"), 1) << gap << ": a tap on the offer once it has been seen";
    }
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
    bool RouteShown() { return session->GameRun().Assembly().Shooting().pointer->ActiveSelf(); }
    // The turn still waits for a touch on its vehicle: no shot, no step spent.
    void ExpectNoShot(const std::string& touch) {
        EXPECT_TRUE(Finding()) << touch;
        EXPECT_EQ(Controller().Step(), 1) << touch << ": no step spent";
        EXPECT_EQ(Controller().Shots(), 0) << touch;
        EXPECT_LT(FromLaunchSpot(), 1e-3f) << touch << ": back on its spot";
        EXPECT_FALSE(RouteShown()) << touch;
    }
    // Down on the launch vehicle and a pull 250 pixels toward the bottom, held 20 frames; the
    // press point.
    glm::vec2 HoldAPull() {
        const glm::vec2 at = session->LaunchScreenPoint();
        session->TouchDown(at);
        Frames(1);
        session->TouchMove(at + glm::vec2(0, -250));
        Frames(20);
        return at;
    }
    // A real pull still shoots after whatever the test did.
    void ExpectAPullShoots() {
        Shoot(0.0f, 0.5f);
        Frames(2);
        EXPECT_EQ(Controller().Shots(), 1);
        EXPECT_EQ(Controller().Step(), 0);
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

// A pull held for a while, then taken back to where the touch began: the camera widens during
// the pull, and the release must still be judged against the press.
struct PullBack {
    int hold;        // frames the pull is held before it is taken back
    glm::vec2 pull;  // screen pixels from the press
    glm::vec2 back;  // where the finger is lifted, pixels from the press
};

class PullsTakenBack : public LaunchTouches, public ::testing::WithParamInterface<PullBack> {};

TEST_P(PullsTakenBack, CancelAndHideTheRouteWhileLettingGoWouldCancel) {
    const PullBack c = GetParam();
    StartFirstTurn();
    const glm::vec2 at = session->LaunchScreenPoint();
    session->TouchDown(at);
    Frames(1);
    EXPECT_FALSE(RouteShown()) << "inside the dead zone at the press";
    session->TouchMove(at + c.pull);
    Frames(c.hold);
    if (glm::length(c.pull) > 50.0f) {
        EXPECT_TRUE(RouteShown()) << "the route shows while the pull would shoot";
    }
    session->TouchMove(at + c.back);
    Frames(3);
    EXPECT_FALSE(RouteShown()) << "no route where letting go cancels";
    session->TouchUp(at + c.back);
    Frames(2);
    ExpectNoShot("a pull taken back");
    EXPECT_TRUE(session->GameRun().Assembly().Help().hand1->ActiveSelf())
        << "the first level's hand shows again";
    ExpectAPullShoots();
}

INSTANTIATE_TEST_SUITE_P(
    HoldsAndDistances, PullsTakenBack,
    ::testing::Values(PullBack{5, {0, 0}, {0, 0}}, PullBack{30, {0, 0}, {0, 0}},
                      PullBack{5, {0, -120}, {0, 0}}, PullBack{30, {0, -120}, {0, 0}},
                      PullBack{90, {0, -120}, {0, 0}}, PullBack{30, {0, -300}, {0, 0}},
                      PullBack{90, {0, -300}, {3, -4}}, PullBack{90, {-80, -250}, {-4, 3}}));

// A tap is no shot, however the finger wobbles on the glass of a phone (390 x 844 points), also
// while the view still narrows after the last shot.
class WobblingTaps : public LaunchTouches, public ::testing::WithParamInterface<glm::ivec2> {};

TEST_P(WobblingTaps, AreNoShot) {
    options.screen = GetParam();
    StartFirstTurn();
    Shoot(0.0f, 1.0f);  // the view widens to the full pull, and narrows while the next one waits
    Until([&] { return sim::Shot::CanStart(*session); });
    const glm::vec2 at = session->LaunchScreenPoint();
    for (const float wobble : {5.0f, 10.0f}) {
        for (int direction = 0; direction < 8; ++direction) {
            const float turn = glm::radians(45.0f * static_cast<float>(direction));
            const glm::vec2 lifted = at + wobble * glm::vec2(std::cos(turn), std::sin(turn));
            session->TouchDown(at);
            Frames(1);
            session->TouchMove(lifted);
            Frames(6);
            session->TouchUp(lifted);
            Frames(2);
            const std::string tap =
                std::to_string(wobble) + " px toward " + std::to_string(direction * 45);
            EXPECT_TRUE(Finding()) << tap;
            EXPECT_EQ(Controller().Shots(), 1) << tap;
            EXPECT_LT(FromLaunchSpot(), 1e-3f) << tap;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WobblingTaps,
                         ::testing::Values(glm::ivec2(390, 844), glm::ivec2(540, 960),
                                           glm::ivec2(768, 1024), glm::ivec2(960, 540)));

// The system takes the touch (a call comes in, the browser cancels it): no shot.
TEST_F(LaunchTouches, ATouchCancelledMidPullIsNoShot) {
    StartFirstTurn();
    HoldAPull();
    ASSERT_TRUE(RouteShown());
    session->TouchCancel();
    Frames(2);
    ExpectNoShot("a cancelled touch");
    ExpectAPullShoots();
}

// The app sent to the background mid-pull: the pull is taken from it, and nothing touched while
// it is away reaches it.
TEST_F(LaunchTouches, APullWhenTheAppGoesAwayIsNoShot) {
    StartFirstTurn();
    const glm::vec2 at = HoldAPull();
    session->SetAway(true);
    session->TouchUp(at + glm::vec2(0, -250));
    session->TouchDown(at);
    Frames(30);
    session->SetAway(false);
    Frames(2);
    ExpectNoShot("a pull cut by the app going away");
    session->TouchMove(at + glm::vec2(0, -250));
    session->TouchUp(at + glm::vec2(0, -250));
    Frames(2);
    ExpectNoShot("the press made while away");
    ExpectAPullShoots();
}

}  // namespace
