// The teaching words of the first levels.
#include "game/ui/hud/build_hint.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/hud/hint_view.h"

namespace game {

HintView& BuildHint(UiBuild& build, engine::Node& hudTop, const SceneValues& values) {
    const glm::vec2 size = values.Vec2("size", {520.0f, 76.0f});
    // Just under the goal card the words speak of, clear of the launch area, where the hand
    // pulls back. Offsets from the reference screen's centre, as the goal slots' are.
    const glm::vec2 at{0.0f, 169.0f};
    engine::Image& band =
        UiParts::Picture(hudTop, "hint", build.sprites.panel, values.Vec2("position", at), size,
                         values.Colour("colour", {0.06f, 0.07f, 0.14f, 0.82f}));
    // Words to read, not a control: touches go on to the board.
    band.raycastTarget = false;
    const float fontSize = values.Float("fontSize", 23.0f, 4.0f, 200.0f);
    const glm::vec2 line{size.x - 24.0f, size.y * 0.5f - 4.0f};
    engine::Text& first = UiParts::Label(band.node(), "first", "", {0.0f, size.y * 0.25f}, line,
                                         fontSize, engine::FontWeight::Body);
    engine::Text& second = UiParts::Label(band.node(), "second", "", {0.0f, -size.y * 0.25f}, line,
                                          fontSize, engine::FontWeight::Body);
    second.color = values.Colour("secondColour", {1.0f, 0.85f, 0.45f, 1.0f});
    HintView& hint = band.node().AddBehaviour<HintView>(first, second);
    band.node().SetActive(false);
    return hint;
}

}  // namespace game
