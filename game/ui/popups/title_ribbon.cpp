#include "game/ui/popups/title_ribbon.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/shared/landscape_place.h"
#include "game/ui/shared/ui_build.h"

namespace game {
namespace {

// Canvas units.
constexpr float FROM_TOP = 60.0f;      // from the panel's top edge to the title's middle
constexpr float HEIGHT = 76.0f;        // of the ribbon
constexpr float MOST_WIDTH = 340.0f;   // of the ribbon: a close button fits beside it
constexpr float CORNER_ROOM = 100.0f;  // the panel's width the ribbon leaves free, at least
constexpr float TEXT_MARGIN = 36.0f;   // each side of the title inside the ribbon
constexpr float TITLE_SIZE = 40.0f;

}  // namespace

engine::Text& TitleRibbon(const UiBuild& build, engine::Node& panel, const std::string& title,
                          glm::vec2 panelSize) {
    const float width = std::min(MOST_WIDTH, panelSize.x - CORNER_ROOM);
    const glm::vec2 at{0.0f, panelSize.y * 0.5f - FROM_TOP};
    UiParts::Picture(panel, "ribbon", build.sprites.ribbon, at, {width, HEIGHT});
    return UiParts::Label(panel, "title", title, at + glm::vec2(0.0f, 4.0f),
                          {width - 2.0f * TEXT_MARGIN, HEIGHT - 20.0f}, TITLE_SIZE,
                          engine::FontWeight::Heavy);
}

void PlacePanelInLandscape(engine::Node& panel, glm::vec2 panelSize, glm::vec2 landscapeSize) {
    engine::RectTransform& rect = *panel.GetBehaviour<engine::RectTransform>();
    PlaceInLandscape(rect, rect.AnchoredPosition(), landscapeSize);
    const glm::vec2 shift{0.0f, (landscapeSize.y - panelSize.y) * 0.5f};
    for (const char* name : {"ribbon", "title"}) {
        engine::RectTransform& part = *panel.Find(name)->GetBehaviour<engine::RectTransform>();
        PlaceInLandscape(part, part.AnchoredPosition() + shift);
    }
}

}  // namespace game
