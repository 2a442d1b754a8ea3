#include "game/camera/camera_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace game {

void CameraManager::UpdateCameraView(float scale) {
    engine::Camera* view = camera.Get();
    if (view == nullptr) {
        return;
    }
    const float target = viewRange.x + (viewRange.y - viewRange.x) * scale;
    const float t = std::clamp(speed * scene().DeltaTime(), 0.0f, 1.0f);
    view->fieldOfView += (target - view->fieldOfView) * t;
}

}  // namespace game
