#include "game/shooting/help_view.h"

#include "engine/scene/node.h"
#include "engine/ui/screen_conversions.h"
#include "game/common/ui_camera.h"

namespace game {

void HelpView::Init() {
    Clear();
}

void HelpView::Clear() {
    Show(false, false);
}

void HelpView::ShowDragHelp(const glm::vec3& pos) {
    PlaceOver(pos);
    Show(true, false);
}

void HelpView::ShowAngleHelp(const glm::vec3& pos) {
    PlaceOver(pos);
    Show(false, true);
}

void HelpView::PlaceOver(const glm::vec3& pos) {
    const glm::vec3 screen = camera->WorldToScreenPoint(pos);
    // A point that misses the plane leaves the point at the parent's origin; the hand then shows
    // somewhere on the interface rather than nowhere.
    const glm::vec2 local =
        engine::PlaneScreenPointToLocal(*node().Parent(), glm::vec2(screen), uiCamera_.Camera())
            .value_or(glm::vec2(0.0f));
    engine::Node& moved = *rect;
    moved.SetLocalPosition(glm::vec3(local, moved.LocalPosition().z));
}

void HelpView::Show(bool dragHand, bool angleHand) {
    if (engine::Node* hand = hand1.Get()) {
        hand->SetActive(dragHand);
    }
    if (engine::Node* hand = hand2.Get()) {
        hand->SetActive(angleHand);
    }
}

}  // namespace game
