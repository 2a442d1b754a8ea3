#pragma once

#include <glm/vec3.hpp>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine {
class RigidBody;
}

namespace game {

// The cart: drives across the board from one station to the other, always the same way, and
// jumps back to its start after each run. Its body is kinematic and moved by velocity, so it
// pushes the vehicles in its way. It runs from Build until the next board build destroys it.
class CartController : public engine::Behaviour {
public:
    // Set by the scene.
    float interval = 1.0f;  // seconds of real time waited before each run
    float speed = 1.0f;     // world units per second
    bool is1To2 = true;     // true: from station 1 to station 2; false: the reverse
    float min = 0.01f;      // arrival distance, world units
    engine::Handle<engine::RigidBody> rigidbody;

    // Starts the runs between the stations' world positions.
    void Build(const glm::vec3& pos1, const glm::vec3& pos2);

private:
    engine::Routine Move(glm::vec3 s, glm::vec3 e);
    engine::RigidBody& Body() const;
};

}  // namespace game
