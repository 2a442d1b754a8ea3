#pragma once

#include "engine/ui/rect_transform.h"
#include "game/scene_data/scene_context.h"
#include "game/scene_data/scene_values.h"
#include "game/ui/shared/ui_parts.h"
#include "game/ui/shared/ui_sprites.h"

namespace engine {
class Node;
class TemplateLibrary;
}  // namespace engine

namespace game {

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

}  // namespace game
