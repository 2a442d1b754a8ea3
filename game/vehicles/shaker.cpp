#include "game/vehicles/shaker.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace game {

// Only a drag shakes a vehicle.
Shaker::Shaker() {
    enabled = false;
}

void Shaker::Shake(float strength) {
    normal = strength;
    enabled = true;
}

void Shaker::Stop() {
    enabled = false;
    node().SetLocalPosition(glm::vec3(0.0f));
}

void Shaker::OnDisable() {
    node().SetLocalPosition(glm::vec3(0.0f));
}

void Shaker::Update() {
    // In double: how often it draws must not hang on how long the game has run.
    const double now = scene().RealTime();
    if (now - prevTime > frequency) {
        engine::Random& random = scene().random();
        glm::vec3 offset;
        offset.x = random.Range(-range.x, range.x);
        offset.y = random.Range(-range.y, range.y);
        offset.z = random.Range(-range.z, range.z);
        target = offset * curve.Evaluate(normal);
        prevTime = now;
    }
    const float t = std::min(moveSpeed * scene().DeltaTime(), 1.0f);
    node().SetLocalPosition(glm::mix(node().LocalPosition(), target, t));
}

}  // namespace game
