#pragma once

#include <glm/common.hpp>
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

    // What effects do to the look for a moment, on top of the above.
    glm::vec4 flash{1.0f, 1.0f, 1.0f, 0.0f};  // a colour mixed over the body by its alpha (a blink)
    glm::vec3 stretch{1.0f};                  // squash and stretch per local axis (MeshRenderer)

    // The body's colour as drawn: `colour` with `flash` mixed over it; its alpha stays.
    glm::vec4 ShownColour() const {
        return {glm::mix(glm::vec3(colour), glm::vec3(flash), flash.a), colour.a};
    }
};

}  // namespace game
