#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/behaviour.h"

namespace game {

// Spins its node at a constant rate about the parent's axes (pickups, markers, idle props).
class AutoRotation : public engine::Behaviour {
public:
    // Degrees per second of frame time about x, y and z, in the engine's Euler convention.
    glm::vec3 EulerAngleSpeed{0.0f};
    bool running = true;

    void Update() override;
};

}  // namespace game
