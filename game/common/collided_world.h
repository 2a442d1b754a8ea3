#pragma once

#include <array>
#include <glm/vec3.hpp>

#include "engine/scene/behaviour.h"

namespace engine {
class Node;
}

namespace game {

// Sizes and places the six box walls that close the play area. The free space is the box centred
// on this node sideways and in depth, reaching from the node up to sizeI.y above it. The scene
// builder calls PlaceWalls once when it builds the scene; at run time the walls stay put.
class CollidedWorld : public engine::Behaviour {
public:
    glm::vec3 sizeI{1.0f, 1.0f, 1.0f};  // free space inside the walls, world units
    glm::vec3 sizeO{3.0f, 3.0f, 3.0f};  // outer size: sizeI plus two wall thicknesses per axis

    // The walls; each carries a box whose size is its node's scale.
    engine::Node* left = nullptr;
    engine::Node* rigt = nullptr;
    engine::Node* fore = nullptr;
    engine::Node* back = nullptr;
    engine::Node* ceil = nullptr;
    engine::Node* ground = nullptr;

    // Sets the six walls above, in their order: left, rigt, fore, back, ceil, ground.
    void SetWalls(const std::array<engine::Node*, 6>& walls);
    void PlaceWalls();
};

}  // namespace game
