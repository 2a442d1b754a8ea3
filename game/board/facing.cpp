#include "game/board/facing.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/node.h"

namespace game {

void TurnToward(engine::Node& node, const glm::vec3& target) {
    const glm::vec3 to = target - node.WorldPosition();
    const float length = glm::length(to);
    if (length <= 0.0f) {
        return;
    }
    const glm::vec3 direction = to / length;
    // Straight up or down has no heading of its own; keep the world's depth axis as "up" then.
    const glm::vec3 up = std::abs(direction.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    node.SetWorldRotation(glm::quatLookAtLH(direction, up));
}

}  // namespace game
