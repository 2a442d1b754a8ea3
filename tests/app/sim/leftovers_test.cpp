// What a turn, a level or the pause menu showed goes with it: nothing is left over on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/assembly/game_assembly.h"
#include "game/shooting/help_view.h"
#include "game/shooting/shooter.h"
#include "game/ui/build_ui.h"
#include "game/ui/hud/move_view.h"
#include "game/ui/hud/next_vehicle_view.h"
#include "game/ui/popups/pause_menu.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "tests/app/sim/flow_driver.h"

namespace {

class Leftovers : public testing_support::FlowDriver, public ::testing::Test {
protected:
    // The shipped table from level `level` (counted from 0) on a fresh save.
    void OpenShipped(int level) {
        std::filesystem::remove(options.save);
        options.levels.clear();
        options.level = level;
        session = std::make_unique<sim::Session>(options, nullptr);
        Frames(1);
    }
    game::GameAssembly& Assembly() { return session->GameRun().Assembly(); }
    const game::UiObjects& Interface() { return Assembly().Interface(); }
    game::Shooter& Slingshot() { return Assembly().Shooting(); }
    // Every picture of the tutorial hands that shows: the hands and their arrows.
    std::vector<std::string> HandPicturesShown() {
        std::vector<std::string> shown;
        const engine::Node& help = Assembly().Help().node();
        for (std::size_t i = 0; i < help.ChildCount(); ++i) {
            const engine::Node& part = help.Child(i);
            if (part.ActiveInHierarchy()) {
                shown.push_back(part.Name());
            }
        }
        return shown;
    }
    // The place of the graphic in the interface's drawing order; -1 when it is not drawn.
    int DrawnAt(const engine::Graphic* graphic) {
        const std::vector<engine::Graphic*>& order = Interface().canvas.GraphicsInDrawingOrder();
        const auto at = std::find(order.begin(), order.end(), graphic);
        return at == order.end() ? -1 : static_cast<int>(at - order.begin());
    }
    float ScaleOf(const std::string& button) {
        return session->FindButton(button)->node().LocalScale().x;
    }
};

TEST_F(Leftovers, TheTutorialArrowGoesWithItsHand) {
    OpenShipped(0);
    Press("play");
    Until([&] { return sim::Shot::CanStart(*session); });
    Frames(90);  // the hand shows a second after the turn opens
    EXPECT_EQ(HandPicturesShown(), (std::vector<std::string>{"dragHand", "dragHandArrow"}));

    // Touched, the vehicle is the player's: the hand and its arrow go, and stay gone.
    Shoot(0.0f, 0.6f);
    EXPECT_EQ(HandPicturesShown(), std::vector<std::string>{});
    Frames(90);
    EXPECT_EQ(HandPicturesShown(), std::vector<std::string>{});

    // Won, and on the win popup and the home screen after it: none of it.
    Until([&] { return !Controller().IsLevelRunning(); });
    Frames(120);
    EXPECT_EQ(HandPicturesShown(), std::vector<std::string>{});
    Press("next");
    Until([&] { return sim::Shot::CanStart(*session); });
    Frames(90);
    EXPECT_EQ(HandPicturesShown(),
              (std::vector<std::string>{"angleHand", "angleHandArrow", "angleHandTrail"}));
    Press("pause");
    Press("home");
    Frames(90);
    EXPECT_EQ(HandPicturesShown(), std::vector<std::string>{});
}

TEST_F(Leftovers, TheNextVehicleCardGoesWhenThePauseMenuLeavesTheLevel) {
    OpenShipped(1);
    Press("play");
    Until([&] { return sim::Shot::CanStart(*session); });
    ASSERT_TRUE(Interface().nextVehicle.node().ActiveInHierarchy());
    Press("pause");
    Press("home");
    Frames(2);
    EXPECT_FALSE(Interface().nextVehicle.node().ActiveInHierarchy()) << "over PLAY";
    // And with a restart it shows again only once the new level's first vehicle waits.
    Press("play");
    Frames(2);
    EXPECT_FALSE(Interface().nextVehicle.node().ActiveInHierarchy());
    Until([&] { return sim::Shot::CanStart(*session); });
    EXPECT_TRUE(Interface().nextVehicle.node().ActiveInHierarchy());
}

TEST_F(Leftovers, AVehicleHeldWhenTheLevelIsWonGoesBackAndShootsNothing) {
    OpenShipped(0);
    Press("play");
    Shoot(0.0f, 0.6f);  // rolls into the vehicles ahead and wins the level
    // The next vehicle is taken and held, pulled back, while the merge comes.
    Until([&] { return sim::Shot::CanStart(*session) || !Controller().IsLevelRunning(); });
    ASSERT_TRUE(Controller().IsLevelRunning()) << "won before the next vehicle came";
    game::Vehicle& held = *Controller().ControlledVehicle();
    const glm::vec2 from = session->LaunchScreenPoint();
    session->TouchDown(from);
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
        session->TouchMove(from + (session->AimScreenPoint(0.0f, 0.9f) - from) * (i / 8.0f));
        Frames(1);
    }
    ASSERT_EQ(Controller().CurrentState(), game::TurnState::Drag);
    ASSERT_TRUE(Slingshot().pointer->ActiveSelf()) << "the aim dots show while it is held";
    Until([&] { return !Controller().IsLevelRunning(); });
    ASSERT_EQ(Log().Victories(), 1);

    Frames(1);
    EXPECT_FALSE(Slingshot().pointer->ActiveInHierarchy()) << "no aim dots behind the popup";
    EXPECT_EQ(held.node().WorldPosition(), Slingshot().GetSpawnPosition()) << "back on its spot";
    EXPECT_EQ(held.node().WorldRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const int shots = Controller().Shots();
    session->TouchUp(session->AimScreenPoint(0.0f, 0.9f));
    Frames(60);
    EXPECT_EQ(Controller().Shots(), shots) << "letting go shoots nothing";
    EXPECT_EQ(held.node().WorldPosition(), Slingshot().GetSpawnPosition());
}

TEST_F(Leftovers, MergeIconsInFlightDrawUnderThePauseMenu) {
    OpenShipped(1);  // two merges to make: the first leaves the level in play
    Press("play");
    Until([&] { return sim::Shot::CanStart(*session); });
    sim::Bot bot(options.seed);
    Until(
        [&] {
            const bool merged = Assembly().Vehicles().ComposeGrades().at(1) > 0;
            if (!merged) {
                bot.BeforeFrame(*session);
            }
            return merged;
        },
        LONG);
    ASSERT_TRUE(Controller().IsLevelRunning());
    Frames(1);  // the icon leaves the merge
    Press("pause");
    std::vector<const engine::Graphic*> icons;
    for (const engine::Graphic* graphic : Interface().canvas.GraphicsInDrawingOrder()) {
        if (graphic->node().GetBehaviour<game::MoveView>() != nullptr) {
            icons.push_back(graphic);
        }
    }
    ASSERT_FALSE(icons.empty()) << "an icon flies to the goal";
    const int menu = DrawnAt(Interface().pause.menu.GetBehaviour<engine::Graphic>());
    ASSERT_GE(menu, 0);
    for (const engine::Graphic* icon : icons) {
        EXPECT_LT(DrawnAt(icon), menu) << "drawn over the pause menu's backdrop";
    }
}

TEST_F(Leftovers, ButtonsPressedInThePauseMenuComeBackAtTheirFullSize) {
    OpenShipped(1);
    Press("play");
    Until([&] { return sim::Shot::CanStart(*session); });
    Press("pause");
    Frames(10);
    Press("pauseMusic");
    Frames(10);
    EXPECT_EQ(ScaleOf("pauseMusic"), 1.0f) << "a volume button, the menu still open";
    Press("resume");
    Frames(30);
    EXPECT_EQ(ScaleOf("pause"), 1.0f);
    Press("pause");
    Frames(10);
    EXPECT_EQ(ScaleOf("resume"), 1.0f);
    Press("home");
    Frames(30);
    Press("play");
    Until([&] { return sim::Shot::CanStart(*session); });
    Press("pause");
    Frames(10);
    EXPECT_EQ(ScaleOf("home"), 1.0f);
    EXPECT_EQ(ScaleOf("resume"), 1.0f);
}

}  // namespace
