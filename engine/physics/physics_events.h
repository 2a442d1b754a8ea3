#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/body_id.h"

namespace engine {

// Two bodies started touching in the last step. Reported once per new touch: a pair that stays
// in contact is not reported again; a pair that separates and touches again later is.
struct ContactEvent {
    BodyId a;
    BodyId b;
    void* userA = nullptr;
    void* userB = nullptr;
    glm::vec3 point{0.0f};   // World position of the deepest contact point.
    glm::vec3 normal{0.0f};  // Unit contact normal, pointing from b towards a.
};

enum class TriggerPhase { Enter, Stay, Exit };

// A body inside a trigger volume: Enter in the first step it is inside, Stay in each later step
// it is still inside, Exit in the first step it is no longer inside (or when either of the two
// is removed, at the time of the removal).
struct TriggerEvent {
    TriggerPhase phase = TriggerPhase::Enter;
    BodyId trigger;
    BodyId other;
    void* triggerUser = nullptr;
    void* otherUser = nullptr;
};

// What the world gathered since they were last taken, in the order it found them.
struct PhysicsEvents {
    std::vector<ContactEvent> contacts;
    std::vector<TriggerEvent> triggers;
};

}  // namespace engine
