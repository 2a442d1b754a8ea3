#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/behaviour.h"

namespace game {

// How a vehicle's visual child is drawn: a box of `size` in its grade's colour.
class VehicleLook : public engine::Behaviour {
public:
    VehicleLook(glm::vec3 boxSize, glm::vec4 boxColour) : size(boxSize), colour(boxColour) {}

    glm::vec3 size;    // full size, world units
    glm::vec4 colour;  // linear RGBA, 0..1
};

}  // namespace game
