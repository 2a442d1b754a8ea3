#pragma once

#include "engine/ui/rect_transform.h"
#include "game/scene_data/scene_context.h"
#include "game/scene_data/scene_values.h"
#include "game/ui/ui_parts.h"
#include "game/ui/ui_sprites.h"

namespace engine {
class Camera;
class Node;
class TemplateLibrary;
}  // namespace engine

namespace game {

class LevelMapScreen;
class MoveRenderer;
class NextVehicleRenderer;
class PauseMenu;
class PopupRenderer;
class StepRenderer;
class UIManager;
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

// A step counter (digits and infinity sign) centred at pos; values: its "step" object.
StepRenderer& BuildStepCounter(UiBuild& build, engine::Node& parent, const std::string& name,
                               glm::vec2 pos, const SceneValues& values);

// The heads-up display (at the column's top) and the goal banner (at its middle), into the
// manager's fields; `flight` is the template of the icons that fly to the goals.
void BuildHud(UiBuild& build, engine::Node& column, UIManager& manager, const MoveRenderer& flight);
void BuildBanner(UiBuild& build, engine::Node& column, UIManager& manager,
                 const MoveRenderer& flight);

// The stars and level number of a won level on a result panel; values: the popups' "stars".
WinStars& BuildWinStars(UiBuild& build, engine::Node& panel, const SceneValues& values);

// The pause button at the HUD's top (hudTop) and the pause menu over everything under root.
PauseMenu& BuildPauseMenu(UiBuild& build, engine::Node& root, engine::Node& hudTop);
// The level map screen, hidden; values: the interface's "levelMap".
LevelMapScreen& BuildLevelMap(UiBuild& build, engine::Node& column);

// The card of the next vehicle's grade, placed by the game beside the launch area; values: the
// interface's "nextVehicle".
NextVehicleRenderer& BuildNextVehicle(UiBuild& build, engine::Node& parent,
                                      engine::Camera& mainCamera);

// The popup layer with every popup; the manager's result and purchase buttons are its buttons.
PopupRenderer& BuildPopups(UiBuild& build, engine::Node& root, UIManager& manager);

}  // namespace game
