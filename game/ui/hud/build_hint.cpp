// The teaching words of the first levels.
#include "game/ui/hud/build_hint.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/hud/hint_view.h"

namespace game {

HintView& BuildHint(UiBuild& build, engine::Node& hudBottom, const SceneValues& values) {
    const glm::vec2 size = values.Vec2("size", {520.0f, 76.0f});
    // Offsets from the reference screen's centre: 8 units above the bottom edge.
    const glm::vec2 at{0.0f, -build.reference.y * 0.5f + 8.0f + size.y * 0.5f};
    engine::Image& band =
        UiParts::Picture(hudBottom, "hint", build.sprites.panel, values.Vec2("position", at), size,
                         values.Colour("colour", {0.06f, 0.07f, 0.14f, 0.82f}));
    // Words to read, not a control: touches go on to the board.
    band.raycastTarget = false;
    const float fontSize = values.Float("fontSize", 23.0f, 4.0f, 200.0f);
    const glm::vec2 line{size.x - 24.0f, size.y * 0.5f - 4.0f};
    engine::Text& first =
        UiParts::Label(band.node(), "first", "", {0.0f, size.y * 0.25f}, line, fontSize);
    engine::Text& second =
        UiParts::Label(band.node(), "second", "", {0.0f, -size.y * 0.25f}, line, fontSize);
    second.color = values.Colour("secondColour", {1.0f, 0.85f, 0.45f, 1.0f});
    HintView& hint = band.node().AddBehaviour<HintView>(first, second);
    band.node().SetActive(false);
    return hint;
}

}  // namespace game
