#include "game/effects/auto_rotation.h"

#include "engine/animation/euler_angles.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace game {

void AutoRotation::Update() {
    if (!running || EulerAngleSpeed == glm::vec3(0.0f)) {
        return;
    }
    // The step is applied after the old rotation, so the turn is about the parent's axes.
    const glm::quat step = engine::QuatFromEulerDegrees(EulerAngleSpeed * scene().DeltaTime());
    node().SetLocalRotation(step * node().LocalRotation());
}

}  // namespace game
