/*
 * Eases the camera's field of view towards a target interpolated across viewRange; the update
 * applies the same formula that callers can query, so both agree for equal inputs.
 */
#include "game/camera/camera_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace game {

void CameraManager::UpdateCameraView(float scale) {
    engine::Camera* view = camera.Get();
    if (view == nullptr) {
        return;
    }
    view->fieldOfView = NextFieldOfView(scale, scene().DeltaTime());
}

float CameraManager::NextFieldOfView(float scale, float deltaTime) const {
    const engine::Camera* view = camera.Get();
    if (view == nullptr) {
        return 0.0f;
    }
    const float target = viewRange.x + (viewRange.y - viewRange.x) * scale;
    // At speed 4 and a frame of 0.5 s the product 2 is capped to 1, so a long frame lands on the
    // target, not past it.
    const float t = std::clamp(speed * deltaTime, 0.0f, 1.0f);
    return view->fieldOfView + (target - view->fieldOfView) * t;
}

}  // namespace game
