#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/behaviour.h"

namespace engine {
class Node;
}

namespace game {

// The six walls that close the play area; each carries a box whose size is its node's scale.
struct PlayAreaWalls {
    engine::Node& left;
    engine::Node& right;
    engine::Node& fore;
    engine::Node& back;
    engine::Node& ceil;
    engine::Node& ground;
};

// Sizes and places the six box walls that close the play area. The free space is the box centred
// on this node sideways and in depth, reaching from the node up to sizeI.y above it. The scene
// builder calls PlaceWalls once when it builds the scene; at run time the walls stay put.
class CollidedWorld : public engine::Behaviour, public PlayAreaWalls {
public:
    explicit CollidedWorld(const PlayAreaWalls& walls) : PlayAreaWalls(walls) {}

    glm::vec3 sizeI{1.0f, 1.0f, 1.0f};  // free space inside the walls, world units
    glm::vec3 sizeO{3.0f, 3.0f, 3.0f};  // outer size: sizeI plus two wall thicknesses per axis

    void PlaceWalls();
};

}  // namespace game
