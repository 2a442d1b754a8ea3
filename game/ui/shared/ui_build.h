#pragma once

#include <cstddef>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "game/scene_data/scene_context.h"
#include "game/scene_data/scene_values.h"
#include "game/ui/shared/ui_parts.h"
#include "game/ui/shared/ui_sprites.h"

namespace engine {
class Button;
class Camera;
class ClipPlayer;
class Node;
class TemplateLibrary;
class Text;
}  // namespace engine

namespace game {

class Goal;
class GroupAdjust;
class LevelMapScreen;
class LevelView;
class MoveView;
class NextVehicleView;
class PauseMenu;
class PopupView;
class StepView;
class WinStars;

// What the interface's builders share while they build: its data, sprite names and clips.
struct UiBuild {
    const SceneValues& values;  // the "ui" object
    UiSprites sprites;
    UiParts::ClipLibrary clips;
    engine::TemplateLibrary& templates;
    const SceneServices& services;        // the camera, canvas, effects and vehicles they hand out
    glm::vec2 reference{540.0f, 960.0f};  // the canvas's reference resolution

    // Frames pinned to the top and bottom edges of a screen's node (UiParts::EdgeFrame).
    engine::Node& Top(engine::Node& screen) const {
        return UiParts::EdgeFrame(screen, "top", 1.0f, reference).node();
    }
    engine::Node& Bottom(engine::Node& screen) const {
        return UiParts::EdgeFrame(screen, "bottom", 0.0f, reference).node();
    }
};

// Reads the interface's data `ui` (the "ui" object of ctx.data): its sprites, one grade icon for
// each vehicle grade, and its clips.
UiBuild ReadUiBuild(SceneContext& ctx, const SceneValues& ui);

// The home screen's widgets: the manager's and those the flow wires.
struct HomeWidgets {
    engine::Node& home;
    engine::Text& levelText;
    engine::Button& playBtn;
    engine::Button& mapBtn;
    engine::Button& musicBtn;
    engine::Button& soundBtn;
};
// The title and the level at the top, the buttons at the bottom.
HomeWidgets BuildHome(UiBuild& build, engine::Node& column);

// The gasoline and gold bar at the top.
struct InfoPowerWidgets {
    engine::Node& panel;
    engine::Text& powerText;
    engine::Text& goldText;
    engine::Button& buyPowerBtn;  // "+" by the gasoline
};
InfoPowerWidgets BuildInfoPower(UiBuild& build, engine::Node& column);

// A step counter (digits and infinity sign) centred at pos; values: its "step" object.
StepView& BuildStepCounter(UiBuild& build, engine::Node& parent, const std::string& name,
                           glm::vec2 pos, const SceneValues& values);

// The heads-up display at the column's top: the level bar, the step counter and the goal
// slots; `flight` is the template of the icons that fly to the goals.
struct HudWidgets {
    engine::ClipPlayer& hud;
    LevelView& levelView;
    StepView& stepView;
    GroupAdjust& goalAdjust;  // centres the goals shown
    std::vector<Goal*> goals;
};
HudWidgets BuildHud(UiBuild& build, engine::Node& column, const MoveView& flight);

// The goal banner at the column's middle, whose goals enter goalsShowTime (seconds of real
// time) after it shows; it has at most hudSlots slots, one for each slot of the heads-up display.
struct BannerWidgets {
    engine::ClipPlayer& banner;
    std::vector<Goal*> goals;
};
BannerWidgets BuildBanner(UiBuild& build, engine::Node& column, const MoveView& flight,
                          float goalsShowTime, std::size_t hudSlots);

// The stars and level number of a won level on a result panel; values: the popups' "stars".
WinStars& BuildWinStars(UiBuild& build, engine::Node& panel, const SceneValues& values);

// The pause button at the HUD's top (hudTop) and the pause menu over everything under root.
PauseMenu& BuildPauseMenu(UiBuild& build, engine::Node& root, engine::Node& hudTop);
// The level map screen, hidden; values: the interface's "levelMap".
LevelMapScreen& BuildLevelMap(UiBuild& build, engine::Node& column);

// The card of the next vehicle's grade, placed by the game beside the launch area; values: the
// interface's "nextVehicle".
NextVehicleView& BuildNextVehicle(UiBuild& build, engine::Node& parent, engine::Camera& mainCamera);

// The popup layer with every popup, and the result buttons on its panels, which the manager
// drives.
struct PopupLayer {
    PopupView& popup;
    engine::Button& nextBtn;    // on the win panel
    engine::Button& retryBtn;   // on the fail panel
    engine::Button& finishBtn;  // on the finish panel
};
PopupLayer BuildPopups(UiBuild& build, engine::Node& root);

}  // namespace game
