// The layout at every screen shape, played through the headless runner: what the interface shows
// stays on the screen, inside the safe area, and off the board, which shows whole.
#include "game/ui/shared/screen_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/sim/session.h"
#include "engine/animation/clip_player.h"
#include "engine/rendering/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/board/map_manager.h"
#include "game/common/ui_camera.h"
#include "game/flow/game_controller.h"
#include "game/shooting/shooter.h"
#include "game/ui/build_ui.h"
#include "game/ui/level_map/level_map_screen.h"
#include "game/ui/popups/pause_menu.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/settings/settings_screen.h"
#include "game/ui/ui_manager.h"
#include "tests/app/sim/sim_fixture.h"

namespace game {
namespace {

// A box on the screen, pixels from the bottom left.
struct Box {
    // The starting corners are inverted, so the first Add replaces both whatever the point is. A
    // box that never got a point counts as inside any ordinary box and overlaps none, so emptiness
    // has to be checked separately.
    glm::vec2 min{1e9f};
    glm::vec2 max{-1e9f};

    void Add(glm::vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // Allows half a pixel on each side, since projected corners seldom land on whole pixels:
    // against an edge at 540, a max.x of 540.4 passes and 540.6 fails.
    bool Inside(const Box& other) const {
        const float slack = 0.5f;
        return min.x >= other.min.x - slack && min.y >= other.min.y - slack &&
               max.x <= other.max.x + slack && max.y <= other.max.y + slack;
    }
    // Strict comparisons without slack: a box ending at x = 100 and one starting at x = 100 only
    // touch, and do not overlap.
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
               other.min.y < max.y;
    }
    std::string Text() const {
        return "[" + std::to_string(min.x) + ", " + std::to_string(min.y) + "] - [" +
               std::to_string(max.x) + ", " + std::to_string(max.y) + "]";
    }
};

// One case of the suite. `name` becomes the last part of the test's name, so gtest needs it
// unique, not empty, and made of letters, digits and underscores. `screen` and `insets` are in
// pixels.
struct Shape {
    const char* name;
    glm::ivec2 screen;
    ScreenInsets insets;
};

// Gives each test its own session at the shape under test. The checks turn everything into pixel
// boxes first: interface rectangles through the interface camera, the board and launch points
// through the main camera. That lets the two be compared with each other and with the screen.
class ScreenLayoutTest : public ::testing::TestWithParam<Shape>,
                         protected testing_support::SimFixture {
protected:
    // The options carry only the screen size, so the insets go to the layout afterwards, once the
    // session has built it and before the test plays a frame of its own.
    void SetUp() override {
        options.screen = GetParam().screen;
        session = std::make_unique<sim::Session>(options, nullptr);
        Assembly().Layout().Apply(glm::vec2(GetParam().screen), GetParam().insets);
    }

    GameAssembly& Assembly() { return session->GameRun().Assembly(); }
    UIManager& Ui() { return session->GameRun().Ui(); }

    // Plays a frame before each check, so at least one frame runs even if `done` already holds.
    // The limit of 3600 frames is a minute of game time at 60 frames a second; after it the result
    // is false, which the callers assert on rather than hanging.
    bool FramesUntil(const std::function<bool()>& done, int limit = 3600) {
        for (int i = 0; i < limit; ++i) {
            session->Frame();
            if (done()) {
                return true;
            }
        }
        return false;
    }

    // The box around the projected corners of the rectangle. For a turned rectangle it is the
    // enclosing upright box, larger than the picture itself.
    Box ScreenOf(const engine::RectTransform& rect) {
        const engine::Camera& ui = Assembly().Common().uiCamera.Camera();
        Box box;
        for (const glm::vec3& corner : rect.WorldCorners()) {
            box.Add(glm::vec2(ui.WorldToScreenPoint(corner)));
        }
        return box;
    }
    // What the screen shows of the interface below `node`: its shown pictures and texts.
    std::vector<std::pair<std::string, Box>> Shown(const engine::Node& node) {
        std::vector<std::pair<std::string, Box>> boxes;
        for (engine::Graphic* graphic : node.GetBehavioursInChildren<engine::Graphic>()) {
            // A picture switched off, or one below a hidden node, is not on the screen, so its
            // place must not count against the layout.
            if (graphic->enabled && graphic->node().ActiveInHierarchy()) {
                boxes.emplace_back(
                    graphic->node().Name(),
                    ScreenOf(*graphic->node().GetBehaviour<engine::RectTransform>()));
            }
        }
        return boxes;
    }
    // Takes world points, unlike ScreenOf, and returns the smallest upright box that holds all
    // their projections. The order of the points does not matter.
    Box Project(const std::vector<glm::vec3>& points) {
        Box box;
        for (const glm::vec3& point : points) {
            box.Add(glm::vec2(Assembly().Common().mainCamera.WorldToScreenPoint(point)));
        }
        return box;
    }
    // The board's cells as the main camera shows them.
    Box Board() {
        const MapManager& board = Assembly().Board();
        // GetPos is taken as the middle of a cell, so half a cell is added beyond the first and
        // last ones. With a size.x of 2 and the first cell at x = 0, the board begins at x = -1.
        // The size's y runs along the world's z.
        const glm::vec3 half(board.size.x * 0.5f, 0.0f, board.size.y * 0.5f);
        const glm::vec3 low = board.GetPos(0, 0) - half;
        const glm::vec3 high = board.GetPos(board.crs.x - 1, board.crs.y - 1) + half;
        // All four ground corners are projected, because in a tilted or perspective view two
        // opposite ones need not reach the widest or highest point of the board on the screen.
        return Project({low, high, {low.x, 0.0f, high.z}, {high.x, 0.0f, low.z}});
    }
    Box Screen() const { return {glm::vec2(0.0f), glm::vec2(GetParam().screen)}; }
    // Pixels count from the bottom left, so the left and bottom insets move the lower corner and
    // the right and top ones the upper. A top inset of 120 on a screen 2400 high puts the upper
    // edge at 2280.
    Box SafeArea() const {
        const ScreenInsets& in = GetParam().insets;
        return {{in.left, in.bottom}, glm::vec2(GetParam().screen) - glm::vec2(in.right, in.top)};
    }
    void ExpectClearOfTheBoard(const std::vector<std::pair<std::string, Box>>& shown) {
        const Box board = Board();
        // Without this an empty list would pass the loop with nothing checked. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        ASSERT_FALSE(shown.empty());
        for (const auto& [name, box] : shown) {
            EXPECT_TRUE(box.Inside(SafeArea())) << name << " " << box.Text() << " off the screen";
            EXPECT_FALSE(box.Overlaps(board))
                << name << " " << box.Text() << " over the board " << board.Text();
        }
    }

    // The shown buttons under each node, and their texts outside a button: each inside the safe
    // area, and no two overlapping, so that each reads and takes a touch on its own.
    void ExpectInsideAndApart(const char* screen, const std::vector<const engine::Node*>& nodes) {
        std::vector<std::pair<std::string, Box>> parts;
        const auto add = [&](const engine::Node& node) {
            parts.emplace_back(node.Name(), ScreenOf(*node.GetBehaviour<engine::RectTransform>()));
        };
        for (const engine::Node* node : nodes) {
            for (engine::Button* button : node->GetBehavioursInChildren<engine::Button>()) {
                add(button->node());
            }
            for (engine::Text* text : node->GetBehavioursInChildren<engine::Text>()) {
                // A button's own label always lies over the button and would be reported as an
                // overlap. An empty text draws nothing, so its rectangle may lie across others.
                if (!text->text.empty() && !InsideAButton(text->node())) {
                    add(text->node());
                }
            }
        }
        // Guards against a wrong or hidden node, which would yield few parts or none and let the
        // loops below pass.
        ASSERT_GT(parts.size(), 3u) << screen;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto& [name, box] = parts[i];
            EXPECT_TRUE(box.Inside(SafeArea())) << screen << ": " << name << " " << box.Text();
            // Starting at i + 1 compares each pair once and no part with itself: 4 parts make 6
            // pairs.
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_FALSE(box.Overlaps(parts[j].second))
                    << screen << ": " << name << " " << box.Text() << " over " << parts[j].first
                    << " " << parts[j].second.Text();
            }
        }
    }
    // A popup's dimming, shown, over the notch and home bar bands too.
    void ExpectDimmingOverTheWholeScreen(const char* screen, const engine::Node& dimming) {
        EXPECT_TRUE(dimming.ActiveInHierarchy()) << screen;
        const Box box = ScreenOf(*dimming.GetBehaviour<engine::RectTransform>());
        // The containment is asked the other way round from the other checks: the dimming may
        // reach past the screen but must not leave a strip of it bare.
        EXPECT_TRUE(Screen().Inside(box)) << screen << "'s dimming " << box.Text();
    }
    // The walk starts at the node itself, so a text on the same node as the button counts too, and
    // ends at the root, whose parent is null.
    static bool InsideAButton(const engine::Node& node) {
        for (const engine::Node* up = &node; up != nullptr; up = up->Parent()) {
            if (up->GetBehaviour<engine::Button>() != nullptr) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<sim::Session> session;
};

TEST_P(ScreenLayoutTest, TheHomeScreensButtonsAndTheTopBarStayOnTheScreenAndOffTheBoard) {
    ASSERT_TRUE(FramesUntil([&] { return session->CanPress("play"); }));
    EXPECT_TRUE(Board().Inside(Screen())) << Board().Text();
    // The power display is measured by its shown pictures and texts, the home buttons by their
    // whole rectangles, found by node name. Both go into one list, so the same checks run on them.
    std::vector<std::pair<std::string, Box>> shown = Shown(Ui().infoPower);
    for (const char* button : {"playBtn", "mapBtn", "settingsBtn"}) {
        const engine::Node* node = Ui().home.Find(button);
        ASSERT_NE(node, nullptr) << button;
        shown.emplace_back(button, ScreenOf(*node->GetBehaviour<engine::RectTransform>()));
    }
    ExpectClearOfTheBoard(shown);
}

TEST_P(ScreenLayoutTest, InPlayTheHudStaysOffTheBoardAndTheLaunchAreaShows) {
    ASSERT_TRUE(FramesUntil([&] { return session->CanPress("play"); }));
    session->Press("play");
    GameController& controller = session->GameRun().Controller();
    // Pressing play only begins the way into the level. The HUD and the spawn position are
    // measured once the turn has reached this state.
    ASSERT_TRUE(FramesUntil(
        [&] { return TurnStateName(controller.CurrentState()) == "UpdateSMFindShootVehicle"; }));
    EXPECT_TRUE(Board().Inside(Screen())) << Board().Text();
    ExpectClearOfTheBoard(Shown(*Ui().hud.node().Find("top")));
    // The vehicle to shoot, and the ground of the longest pull behind it, are on the screen.
    const Shooter& shooter = Assembly().Shooting();
    const glm::vec3 spawn = shooter.GetSpawnPosition();
    // Moves the spawn point by the way from dragStart to dragEnd. With the spawn at z = 1,
    // dragStart at 0 and dragEnd at -3, the pull ends at z = -2.
    const glm::vec3 pull =
        spawn + shooter.dragEnd->WorldPosition() - shooter.dragStart->WorldPosition();
    EXPECT_TRUE(Project({spawn, pull}).Inside(SafeArea()));
}

TEST_P(ScreenLayoutTest, TheHomeLevelMapAndPauseMenuKeepTheirButtonsAndTextsApart) {
    ASSERT_TRUE(FramesUntil([&] { return session->CanPress("play"); }));
    const UiObjects& ui = Assembly().Interface();
    // Both nodes go into one call so that the power display is also checked against the home
    // buttons, not just within itself.
    ExpectInsideAndApart("home", {&Ui().home, &Ui().infoPower});
    session->Press("map");
    ASSERT_TRUE(FramesUntil([&] { return session->CanPress("mapBack"); }));
    ExpectInsideAndApart("level map", {&ui.levelMap.node(), &Ui().infoPower});
    // Its opaque backdrop covers the whole screen, beside a notch too.
    const Box backdrop =
        ScreenOf(*ui.levelMap.node().Find("backdrop")->GetBehaviour<engine::RectTransform>());
    // Measured against the full screen and not the safe area, because an uncovered inset band
    // would show what is behind the map.
    EXPECT_TRUE(Screen().Inside(backdrop)) << "the level map's backdrop " << backdrop.Text();
    session->Press("mapBack");
    ASSERT_TRUE(FramesUntil([&] { return session->CanPress("play"); }));
    session->Press("play");
    ASSERT_TRUE(FramesUntil([&] { return session->CanPress("pause"); }));
    session->Press("pause");
    ASSERT_TRUE(FramesUntil([&] { return session->CanPress("resume"); }));
    ExpectInsideAndApart("pause menu", {&ui.pause.node()});
    ExpectDimmingOverTheWholeScreen("pause menu", ui.pause.node());
}

// The first level won by one straight shot: its popup, NEXT and HOME, whole on the screen.
TEST_P(ScreenLayoutTest, TheWinPopupKeepsItsButtonsApartInsideTheSafeArea) {
    ASSERT_TRUE(FramesUntil([&] { return session->CanPress("play"); }));
    session->Press("play");
    GameController& controller = session->GameRun().Controller();
    ASSERT_TRUE(FramesUntil(
        [&] { return TurnStateName(controller.CurrentState()) == "UpdateSMFindShootVehicle"; }));
    // The shot is made by touch: down on the launch point, then eight moves that lengthen the pull
    // by 0.075 each, reaching 0.3 at the fourth and 0.6 at the eighth. A frame after each lets the
    // game take in the move before the next one.
    session->TouchDown(session->LaunchScreenPoint());
    session->Frame();
    for (int step = 1; step <= 8; ++step) {
        session->TouchMove(session->HeldAimScreenPoint(0.0f, 0.6f * step / 8.0f));
        session->Frame();
    }
    // Released exactly where the last move ended, so letting go does not change the aim.
    session->TouchUp(session->HeldAimScreenPoint(0.0f, 0.6f));
    ASSERT_TRUE(FramesUntil([&] { return session->CanPress("next"); }));
    ExpectInsideAndApart("win popup", {&Ui().popup.node()});
    ExpectDimmingOverTheWholeScreen("win popup", *Ui().popup.node().Find("back"));
}

// Every panel of the settings, its buttons and texts, on the screen and inside its safe area.
TEST_P(ScreenLayoutTest, TheSettingsScreensPanelsStayInsideTheSafeArea) {
    ASSERT_TRUE(FramesUntil([&] { return session->CanPress("play"); }));
    const SettingsScreen& settings = Assembly().Interface().settings;
    // Shown skips hidden nodes, so only the panel open at the time is measured. The count guards
    // against a panel that did not open, which would leave little to check.
    const auto expectInside = [&](const char* panel) {
        const auto shown = Shown(settings.screen);
        ASSERT_GT(shown.size(), 5u) << panel;
        for (const auto& [name, box] : shown) {
            if (name != "settings") {  // the backdrop covers the whole screen
                EXPECT_TRUE(box.Inside(SafeArea())) << panel << ": " << name << " " << box.Text();
            }
        }
    };
    // The test plays no frames of its own between a press and its check, so a panel must be open
    // and laid out by the time Press returns.
    session->Press("settings");
    expectInside("settings");
    session->Press("credits");
    expectInside("credits");
    session->Press("creditsBack");
    session->Press("resetProgress");
    expectInside("first ask");
    // Opens the second ask. The test stops there, without the last confirmation, so the progress
    // is never reset.
    session->Press("resetSure");
    expectInside("second ask");
}

// Runs the five tests once for each of the ten shapes, 50 in all. The sharp phone has the
// proportions of the 540 by 1200 one with twice the pixels each way, and the notched phone differs
// from the sharp one only in its insets.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ScreenLayoutTest,
    ::testing::Values(Shape{"phone_9_16", {540, 960}, {}}, Shape{"phone_20_9", {540, 1200}, {}},
                      Shape{"phone_20_9_sharp", {1080, 2400}, {}},
                      Shape{"phone_with_a_notch", {1080, 2400}, {120, 60, 0, 0}},
                      Shape{"tablet_3_4", {768, 1024}, {}}, Shape{"landscape_16_9", {960, 540}, {}},
                      Shape{"landscape_with_a_notch", {2400, 1080}, {0, 40, 120, 0}},
                      Shape{"landscape_4_3", {1024, 768}, {}},
                      Shape{"landscape_phone_with_a_notch", {2532, 1170}, {0, 63, 141, 0}},
                      Shape{"landscape_720p", {1280, 720}, {}}),
    [](const ::testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });

}  // namespace
}  // namespace game
