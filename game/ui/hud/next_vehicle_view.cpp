/*
 * Keeps a card of the interface at the place where another camera shows a world point. Show stores
 * the point and places the card at once; after that Update places it again only when the current
 * inputs differ from those of the last placement.
 */
#include "game/ui/hud/next_vehicle_view.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_conversions.h"
#include "game/common/ui_camera.h"

namespace game {

void NextVehicleView::Show(int grade, const glm::vec3& worldPoint) {
    grade_ = grade;
    worldPoint_ = worldPoint;
    // A grade without a sprite throws std::out_of_range; a negative one becomes a huge index and
    // throws too.
    icon.sprite = gradeSprites.at(static_cast<std::size_t>(grade));
    node().SetActive(true);
    Place();
}

void NextVehicleView::Hide() {
    grade_ = -1;
    node().SetActive(false);
}

void NextVehicleView::Update() {
    if (CurrentInputs() != placedFor_) {
        Place();
    }
}

NextVehicleView::PlaceInputs NextVehicleView::CurrentInputs() const {
    return {camera->ViewRevision(), uiCamera_.Camera().ViewRevision(), node().Parent()->PoseStamp(),
            offset};
}

void NextVehicleView::Place() {
    // Stored before the conversion, so a point that misses the plane is not tried again until an
    // input changes; the card stays where it was.
    placedFor_ = CurrentInputs();
    const glm::vec3 screen = camera->WorldToScreenPoint(worldPoint_);
    if (const auto local = engine::PlaneScreenPointToLocal(*node().Parent(), glm::vec2(screen),
                                                           uiCamera_.Camera())) {
        node().SetLocalPosition(glm::vec3(*local + offset, node().LocalPosition().z));
    }
}

}  // namespace game
