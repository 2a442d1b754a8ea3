// The goals a lost level left undone, on its fail popup.
#include "game/ui/popups/build_goals_left.h"

#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/popups/goals_left_view.h"

namespace game {
namespace {

constexpr int MOST_PLACES = 5;  // as many as the heads-up display shows goals
constexpr glm::vec2 ICON{60.0f, 60.0f};
constexpr glm::vec4 COUNT_INK{1.0f, 0.8f, 0.35f, 1.0f};  // warm: still to do

}  // namespace

// Makes all the places at once and hidden, then hands them to a GoalsLeftView on the panel.
GoalsLeftView& BuildGoalsLeft(UiBuild& build, engine::Node& panel, const SceneValues& values,
                              float headingY, float rowY) {
    const UiSprites& s = build.sprites;
    engine::Text& heading =
        UiParts::Label(panel, "goalsLeftHeading", values.String("heading", "STILL TO GO"),
                       {0.0f, headingY}, {360.0f, 32.0f}, 24.0f);
    engine::Node& row = UiParts::Rect(panel, "goalsLeft", {0.0f, rowY}, {0.0f, 0.0f}).node();
    std::vector<GoalLeftSlot> slots;
    for (int i = 0; i < MOST_PLACES; ++i) {
        // Every place starts at the row's middle; the offsets are not set here, and the view is
        // given the spacing.
        engine::Node& node =
            UiParts::Rect(row, "goal" + std::to_string(i), {0.0f, 0.0f}, {90.0f, 90.0f}).node();
        // The first grade's sprite only fills the icon for now; front() needs s.grades to hold at
        // least one.
        engine::Image& icon = UiParts::Picture(node, "icon", s.grades.front(), {0.0f, 0.0f}, ICON);
        engine::Node& clearMark =
            UiParts::Picture(node, "clear", s.clearMark, {0.0f, 0.0f}, ICON).node();
        // The mark and the count both sit at the icon's lower right corner, 24 to 26 units from
        // its middle.
        engine::Node& doneMark =
            UiParts::Picture(node, "done", s.finishMark, {24.0f, -22.0f}, {36.0f, 36.0f}).node();
        engine::Text& count = UiParts::Label(node, "count", "0", {26.0f, -24.0f}, {48.0f, 32.0f},
                                             28.0f, engine::FontWeight::Heavy);
        count.color = COUNT_INK;
        for (engine::Node* part : {&icon.node(), &clearMark, &doneMark}) {
            // The pictures must not catch touches meant for what lies behind them.
            part->GetBehaviour<engine::Image>()->raycastTarget = false;
        }
        slots.push_back({node, icon, count, clearMark, doneMark});
        node.SetActive(false);
    }
    GoalsLeftView& view = panel.AddBehaviour<GoalsLeftView>(std::move(slots), heading);
    view.gradeSprites = s.grades;
    // The view's own default is the fallback, so it is read before it is overwritten.
    view.spacing = values.Float("spacing", view.spacing, 0.0f, 1000.0f);
    // Hidden like the places, so the panel shows no heading without goals.
    heading.node().SetActive(false);
    return view;
}

}  // namespace game
