/*
 * Flies an icon from a scene point to an interface position. Spawn runs on the template: it
 * instantiates the recipe under the layer and gives the copy the template's cameras, curve and
 * recipe. StartMove then runs on that copy, sets its sprite and starting place, and hands the
 * motion to Tool::StartMoveAnimation with a callback that ends the copy.
 */
#include "game/ui/hud/move_view.h"

#include <stdexcept>
#include <utility>

#include "engine/rendering/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_conversions.h"
#include "game/common/tool_routines.h"
#include "game/common/ui_camera.h"

namespace game {

void MoveView::Spawn(const std::string& sprite, glm::vec3 wp1, glm::vec3 wp2,
                     std::function<void()> onFinish) const {
    engine::Node& node = look.Instantiate(layer_);
    MoveView& copy = node.AddBehaviour<MoveView>(layer_, uiCamera_, camera);
    copy.curve = curve;
    copy.look = look;
    copy.StartMove(sprite, wp1, wp2, std::move(onFinish));
}

void MoveView::StartMove(const std::string& sprite, glm::vec3 wp1, glm::vec3 wp2,
                         std::function<void()> onFinish) {
    auto* image = node().GetBehaviour<engine::Image>();
    auto* rect = node().GetBehaviour<engine::RectTransform>();
    if (image == nullptr || rect == nullptr) {
        throw std::logic_error("a flying icon's node \"" + node().Name() +
                               "\" has no RectTransform or no Image: its look must make both");
    }
    image->sprite = sprite;
    // Two cameras take part: the scene camera turns the world point into a screen point, and the
    // interface camera turns that into a point of the parent rectangle.
    const glm::vec3 screen = camera.WorldToScreenPoint(wp1);
    // A point whose ray misses the canvas leaves the copy where its recipe put it.
    if (const auto local = engine::RectangleScreenPointToLocal(
            *rect->ParentRect(), glm::vec2(screen), uiCamera_.Camera())) {
        rect->SetAnchoredPosition(*local);
    }
    // onFinish may destroy this node itself, so the callback holds a handle and looks the node up
    // again afterwards.
    engine::Handle<engine::Node> self = engine::HandleTo(node());
    Tool::StartMoveAnimation(*this, curve, node(), wp2, [self, onFinish = std::move(onFinish)] {
        onFinish();
        if (engine::Node* landed = self.Get()) {
            landed->Destroy();
        }
    });
}

}  // namespace game
