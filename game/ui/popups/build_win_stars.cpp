// The stars and level number on the win and finish popups.
#include "game/ui/popups/build_win_stars.h"

#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/popups/win_stars.h"

namespace game {

// Makes the label and three star pictures as children of the panel, then hands them to a WinStars
// behaviour on the same panel. Settings read from the scene take the widget's own values as their
// fallback.
WinStars& BuildWinStars(UiBuild& build, engine::Node& panel, const SceneValues& values) {
    const float y = values.Float("y", 30.0f);
    engine::Text& levelText =
        UiParts::Label(panel, "level", "", {0.0f, values.Float("levelY", 100.0f)}, {300.0f, 36.0f},
                       28.0f, engine::FontWeight::Heavy);
    // The middle star stands a little higher and larger, as on a podium.
    const glm::vec2 places[] = {{-110.0f, y}, {0.0f, y + 12.0f}, {110.0f, y}};
    const float sizes[] = {84.0f, 104.0f, 84.0f};
    // Filled left to right, the order WinStars lights them in, so index 0 is the first star to
    // light.
    std::vector<engine::Image*> stars;
    for (std::size_t i = 0; i < std::size(places); ++i) {
        stars.push_back(&UiParts::Picture(panel, "star" + std::to_string(i), build.sprites.star,
                                          places[i], glm::vec2(sizes[i])));
    }
    WinStars& widget = panel.AddBehaviour<WinStars>(WinStarsWidgets{std::move(stars), levelText},
                                                    build.services.Effects());
    widget.levelLabel = values.String("levelLabel", widget.levelLabel);
    // The default pop starts at a fifth of full size, overshoots to 1.35 at 0.12 s, dips to 0.92
    // and settles at 1 after 0.3 s. A star keeps the scale of the curve's end.
    widget.popCurve = values.KeyedCurve(
        "popCurve", engine::Curve({{0.0f, 0.2f}, {0.12f, 1.35f}, {0.22f, 0.92f}, {0.3f, 1.0f}}));
    widget.firstDelay = values.Float("firstDelay", widget.firstDelay, 0.0f, 10.0f);
    widget.starInterval = values.Float("starInterval", widget.starInterval, 0.0f, 10.0f);
    widget.litColour = values.Colour("litColour", widget.litColour);
    widget.dimColour = values.Colour("dimColour", widget.dimColour);
    return widget;
}

}  // namespace game
