/*
 * Keeps a grade's icon over a point of the world: Show stores the point and places the icon, and
 * each Update projects the point again, so the icon follows camera movement.
 */
#include "game/ui/next_vehicle_renderer.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/common/ui_camera.h"
#include "game/shooting/rectangle_point.h"

namespace game {

void NextVehicleRenderer::Show(int grade, const glm::vec3& worldPoint) {
    grade_ = grade;
    worldPoint_ = worldPoint;
    icon->sprite = gradeSprites.at(static_cast<std::size_t>(grade));
    node().SetActive(true);
    Place();
}

void NextVehicleRenderer::Hide() {
    grade_ = -1;
    node().SetActive(false);
}

void NextVehicleRenderer::Update() {
    Place();
}

void NextVehicleRenderer::Place() {
    const glm::vec3 screen = camera->WorldToScreenPoint(worldPoint_);
    glm::vec2 local(0.0f);
    if (ScreenPointToLocalPointInRectangle(*node().Parent(), UICamera::Ins().Camera(),
                                           glm::vec2(screen), local)) {
        // Keeps the node's own z; when the conversion fails, the last position stays.
        node().SetLocalPosition(glm::vec3(local + offset, node().LocalPosition().z));
    }
}

}  // namespace game
