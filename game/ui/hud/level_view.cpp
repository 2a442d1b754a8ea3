/*
 * Rebuilds the level bar's markers, fill and text on each call, keeping no state of its own
 * between calls. Set spreads markers evenly over the width; SetTitle leaves the bar empty under
 * the given words.
 */
#include "game/ui/hud/level_view.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/common/tool_routines.h"

namespace game {
namespace {

void Place(const engine::NodeTemplate& marker, engine::Node& container, float x) {
    engine::Node& copy = marker.Instantiate(container);
    engine::RectTransform* rect = copy.GetBehaviour<engine::RectTransform>();
    if (rect == nullptr) {
        rect = &copy.AddBehaviour<engine::RectTransform>();
    }
    rect->SetAnchoredPosition({x, 0.0f});
}

}  // namespace

void LevelView::Set(int level, int s, int count) {
    // The old markers go at the end of the frame; the new ones show from this frame on.
    Tool::ClearChildren(starContainer);
    Tool::ClearChildren(pointContainer);
    // The outer markers sit on the bar's ends, so there is one gap fewer than markers: width 300
    // and count 4 give steps of 100. A count below 2 keeps the full width, which avoids a division
    // by zero.
    float step = width;
    if (count >= 2) {
        step = width / static_cast<float>(count - 1);
    }
    for (int k = 0; k <= s; ++k) {
        Place(starTemplate, starContainer, step * static_cast<float>(k));
    }
    for (int k = s + 1; k < count; ++k) {
        Place(pointTemplate, pointContainer, step * static_cast<float>(k));
    }
    progressImage.SetFillAmount(step * static_cast<float>(s) / width);
    levelText.text = "LEVEL " + std::to_string(level + 1);
}

void LevelView::SetTitle(const std::string& title) {
    Tool::ClearChildren(starContainer);
    Tool::ClearChildren(pointContainer);
    progressImage.SetFillAmount(0.0f);
    levelText.text = title;
}

}  // namespace game
