#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Node;
}

namespace game {

// Turns the node about the world up axis and tilts it so that its forward (local +z) axis points
// from where it stands at `target` (world). A target at the node's own position leaves it as it is.
void TurnToward(engine::Node& node, const glm::vec3& target);

}  // namespace game
