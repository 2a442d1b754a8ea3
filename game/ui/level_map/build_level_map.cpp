// The level map screen: chapter title and stars at the top, a grid of level markers, and the
// page arrows and back button at the bottom.
#include "game/ui/level_map/build_level_map.h"

#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/level_map/level_lock.h"
#include "game/ui/level_map/level_map_screen.h"
#include "game/ui/shared/landscape_place.h"

namespace game {
namespace {

using UiParts::Label;
using UiParts::Picture;

constexpr glm::vec2 SLOT_SIZE{200.0f, 130.0f};

// In landscape the map spans the safe area: the upright grid turned on its side (four across,
// two down) in the middle, the chapter's title and stars at the top right, clear of the gasoline
// and gold bar at the top left, and the hint and buttons under the grid. Canvas units; heights
// are offsets from the reference screen's centre in the top or bottom frame.
constexpr glm::vec2 LANDSCAPE_SPACING{230.0f, 140.0f};
constexpr float LANDSCAPE_GRID_Y = 25.0f;  // above the map's middle
constexpr float LANDSCAPE_TITLE_X = 260.0f;
constexpr float LANDSCAPE_TITLE_Y = 444.0f;
constexpr float LANDSCAPE_STARS_Y = 392.0f;
constexpr float LANDSCAPE_BUTTONS_Y = -430.0f;
constexpr float LANDSCAPE_HINT_Y = -336.0f;

// The place of a grid's place `index` (reading order) in a grid of `grid` places across and
// down at `step` apart, from the grid's middle.
glm::vec2 GridPlace(std::size_t index, glm::ivec2 grid, glm::vec2 step) {
    const int place = static_cast<int>(index) % grid.x;
    const int row = static_cast<int>(index) / grid.x;
    return {(static_cast<float>(place) - static_cast<float>(grid.x - 1) * 0.5f) * step.x,
            (static_cast<float>(grid.y - 1) * 0.5f - static_cast<float>(row)) * step.y};
}

// The gasoline a start of the level costs, on a badge in the tile's top left corner, clear of
// the number, the stars, the top edge's middle and the level reached's bubble at the top right;
// placed from the corner, so a bigger tile takes it along.
engine::Text& BuildCostBadge(UiBuild& build, engine::Node& tile) {
    constexpr glm::vec2 BADGE_SIZE{46.0f, 32.0f};
    constexpr float INSET = 3.0f;
    const glm::vec2 centre =
        SLOT_SIZE * glm::vec2(-0.5f, 0.5f) + (BADGE_SIZE * 0.5f + INSET) * glm::vec2(1.0f, -1.0f);
    engine::Image& badge =
        Picture(tile, "cost", build.sprites.panel, centre, BADGE_SIZE, {0.1f, 0.12f, 0.25f, 0.9f});
    badge.raycastTarget = false;
    Picture(badge.node(), "icon", build.sprites.gasoline, {-11.0f, 0.0f}, {22.0f, 22.0f})
        .raycastTarget = false;
    return Label(badge.node(), "text", "", {11.0f, 0.0f}, {24.0f, 32.0f}, 26.0f);
}

LevelMapScreen::Slot BuildSlot(UiBuild& build, engine::Node& grid, std::size_t index, glm::vec2 pos,
                               glm::vec2 landscapePos) {
    const UiSprites& s = build.sprites;
    // The level reached glows: the "vehicle" of its marker, made first so it lies behind it.
    engine::Node& glow = Picture(grid, "glow" + std::to_string(index), s.glow, pos,
                                 SLOT_SIZE + glm::vec2(120.0f), {1.0f, 0.8f, 0.2f, 1.0f})
                             .node();
    glow.GetBehaviour<engine::Image>()->raycastTarget = false;
    PlaceInLandscape(*glow.GetBehaviour<engine::RectTransform>(), landscapePos);
    engine::Button& button = UiParts::PushButton(grid, "level" + std::to_string(index), "", pos,
                                                 SLOT_SIZE, s.button, build.clips);
    engine::Node& node = button.node();
    PlaceInLandscape(button, landscapePos);
    engine::Text& levelText = Label(node, "number", "1", {0.0f, 18.0f}, {SLOT_SIZE.x, 64.0f}, 56.0f,
                                    engine::FontWeight::Heavy);
    // The level reached: the glow behind and a bubble with its number at the corner.
    engine::Node& tip = Picture(node, "tip", s.panel, {78.0f, 56.0f}, {64.0f, 44.0f}).node();
    engine::Text& tipText = Label(tip, "text", "", {0.0f, 0.0f}, {64.0f, 44.0f}, 26.0f);
    LevelLock& marker = node.AddBehaviour<LevelLock>(LevelLockWidgets{
        .lockImage = *node.GetBehaviour<engine::Image>(),
        .levelText = levelText,
        .vehicle = glow,
        .tip = tip,
        .tipText = tipText,
    });
    marker.ok = s.button;
    marker.no = s.buttonLocked;
    glow.SetActive(false);
    tip.SetActive(false);
    engine::Node& lock = Picture(node, "lock", s.lock, {0.0f, 6.0f}, {72.0f, 72.0f}).node();
    engine::Text& cost = BuildCostBadge(build, node);
    // A bonus round: a gold ribbon across the tile's top edge, above its number and between the
    // cost and the level reached's bubble, there whether it is locked or not.
    engine::Image& band = Picture(node, "bonus", s.bar, {0.0f, SLOT_SIZE.y * 0.5f}, {96.0f, 30.0f},
                                  {1.0f, 0.8f, 0.22f, 1.0f});
    band.raycastTarget = false;
    engine::Text& bonusText =
        Label(band.node(), "text", "BONUS", {0.0f, 0.0f}, {96.0f, 30.0f}, 22.0f);
    bonusText.color = {0.32f, 0.17f, 0.03f, 1.0f};
    band.node().SetActive(false);
    std::vector<engine::Image*> stars;
    for (int i = 0; i < 3; ++i) {
        stars.push_back(&Picture(node, "star" + std::to_string(i), s.star,
                                 {-44.0f + 44.0f * static_cast<float>(i), -36.0f}, {40.0f, 40.0f}));
    }
    return {marker, button, lock, cost, band.node(), std::move(stars)};
}

}  // namespace

LevelMapScreen& BuildLevelMap(UiBuild& build, engine::Node& column) {
    const SceneValues values = build.values.Child("levelMap");
    const UiSprites& s = build.sprites;
    engine::Node& node = UiParts::Stretched(column, "levelMap").node();
    // An opaque backdrop: the map takes the whole screen, past the insets too (ScreenLayout
    // stretches it there), and taps stay off the home screen.
    UiParts::Stretched(node, "backdrop").node().AddBehaviour<engine::Image>().color =
        values.Colour("backColour", {0.13f, 0.16f, 0.32f, 1.0f});

    // Below the gasoline and gold bar; places are offsets from the reference screen's centre.
    engine::Node& top = build.Top(node);
    engine::Text& titleText =
        Label(top, "title", "", {0.0f, 370.0f}, {500.0f, 60.0f}, 46.0f, engine::FontWeight::Heavy);
    PlaceInLandscape(titleText.Rect(), {LANDSCAPE_TITLE_X, LANDSCAPE_TITLE_Y}, {340.0f, 60.0f});
    engine::Image& starIcon = Picture(top, "starIcon", s.star, {-60.0f, 318.0f}, {40.0f, 40.0f});
    PlaceInLandscape(starIcon.Rect(), {LANDSCAPE_TITLE_X - 60.0f, LANDSCAPE_STARS_Y});
    engine::Text& starsText = Label(top, "stars", "", {30.0f, 318.0f}, {160.0f, 40.0f}, 30.0f);
    PlaceInLandscape(starsText.Rect(), {LANDSCAPE_TITLE_X + 30.0f, LANDSCAPE_STARS_Y});

    // Places a chapter's page shows across and down; each is a button with its own nodes.
    constexpr int MOST_PLACES_PER_SIDE = 16;
    const glm::ivec2 grid = values.IVec2("grid", {2, 4}, 1, MOST_PLACES_PER_SIDE);
    const glm::vec2 step = values.Vec2("spacing", {230.0f, 150.0f});
    const glm::ivec2 turned{grid.y, grid.x};
    engine::RectTransform& places =
        UiParts::Rect(node, "grid", {0.0f, values.Float("gridY", -10.0f)}, step * glm::vec2(grid));
    PlaceInLandscape(places, {0.0f, LANDSCAPE_GRID_Y}, LANDSCAPE_SPACING * glm::vec2(turned));
    std::vector<LevelMapScreen::Slot> slots;
    const auto count = static_cast<std::size_t>(grid.x * grid.y);
    for (std::size_t index = 0; index < count; ++index) {
        slots.push_back(BuildSlot(build, places.node(), index, GridPlace(index, grid, step),
                                  GridPlace(index, turned, LANDSCAPE_SPACING)));
    }

    engine::Node& bottom = build.Bottom(node);
    constexpr float BUTTONS_Y = -410.0f;
    engine::Button& prevBtn = UiParts::PushButton(bottom, "mapPrevBtn", "<", {-190.0f, BUTTONS_Y},
                                                  {90.0f, 80.0f}, s.button, build.clips);
    engine::Button& backBtn =
        UiParts::PushButton(bottom, "mapBackBtn", values.String("back", "BACK"), {0.0f, BUTTONS_Y},
                            {220.0f, 80.0f}, s.button, build.clips);
    engine::Button& nextBtn = UiParts::PushButton(bottom, "mapNextBtn", ">", {190.0f, BUTTONS_Y},
                                                  {90.0f, 80.0f}, s.button, build.clips);
    engine::Text& hintText = Label(bottom, "hint", "", {0.0f, BUTTONS_Y + 80.0f}, {500.0f, 40.0f},
                                   26.0f, engine::FontWeight::Body);
    PlaceInLandscape(prevBtn, {-190.0f, LANDSCAPE_BUTTONS_Y});
    PlaceInLandscape(backBtn, {0.0f, LANDSCAPE_BUTTONS_Y});
    PlaceInLandscape(nextBtn, {190.0f, LANDSCAPE_BUTTONS_Y});
    PlaceInLandscape(hintText.Rect(), {0.0f, LANDSCAPE_HINT_Y});
    LevelMapScreen& map = node.AddBehaviour<LevelMapScreen>(LevelMapWidgets{
        .slots = std::move(slots),
        .titleText = titleText,
        .starsText = starsText,
        .backBtn = backBtn,
        .prevBtn = prevBtn,
        .nextBtn = nextBtn,
        .hintText = hintText,
    });
    map.chapterLabel = values.String("chapterLabel", map.chapterLabel);
    map.litColour = values.Colour("litColour", map.litColour);
    map.dimColour = values.Colour("dimColour", map.dimColour);
    map.Wire();
    node.SetActive(false);
    return map;
}

}  // namespace game
