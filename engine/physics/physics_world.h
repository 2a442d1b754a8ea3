#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>

#include "engine/physics/body_def.h"
#include "engine/physics/body_id.h"
#include "engine/physics/physics_events.h"

namespace engine {

// The nearest body along a ray.
struct RayHit {
    BodyId body;
    void* user = nullptr;
    glm::vec3 point{0.0f};   // World position of the hit.
    glm::vec3 normal{0.0f};  // Unit surface normal at the hit, facing the ray's origin.
    float distance = 0.0f;   // From the ray's origin to point, world units.
};

// The rigid-body world: bodies, triggers, 32 layers with a collision matrix, a fixed step and
// ray casts. Events are gathered during Step and handed out afterwards by TakeEvents, so no
// code of the game ever runs in the middle of a step.
//
// Pairs that meet: two bodies meet when their layers collide in the matrix and at least one of
// them is dynamic (static and kinematic bodies pass through each other, as do two kinematic
// ones). A trigger notices dynamic and kinematic bodies, never static ones or other triggers.
//
// Misuse (a stale handle, a layer outside 0..31, moving a static body) throws std::logic_error
// family exceptions whose message says what to do instead.
//
// Runs are reproducible: a fresh world given the same calls in the same order steps to
// bit-identical positions.
class PhysicsWorld {
public:
    static constexpr float FIXED_STEP = 1.0f / 60.0f;  // Seconds of game time per Step.

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // World units per second squared; (0, -9.81, 0) by default.
    void SetGravity(glm::vec3 gravity);
    glm::vec3 Gravity() const;

    // Layers a and b meet (or not), both ways; all pairs meet by default. Bodies already in
    // the world follow the change from the next step.
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    BodyId CreateBody(const BodyDef& def);
    // Takes the body out of the world. If it was inside a trigger (or is a trigger with bodies
    // inside), the Exit events are queued now. The handle becomes invalid.
    void RemoveBody(BodyId body);
    bool IsValid(BodyId body) const;
    void* User(BodyId body) const;

    // Teleport: the body is put there without sweeping through what lies between, and a
    // kinematic body pushes nothing by it.
    void SetPosition(BodyId body, glm::vec3 position);
    glm::vec3 Position(BodyId body) const;
    void SetRotation(BodyId body, glm::quat rotation);
    glm::quat Rotation(BodyId body) const;
    // Both at once: one teleport.
    void SetPose(BodyId body, glm::vec3 position, glm::quat rotation);
    // Both at once, as Position and Rotation give them.
    void Pose(BodyId body, glm::vec3& position, glm::quat& rotation) const;

    // World units per second. A kinematic body keeps the velocity it is given and moves by it
    // every step, pushing dynamic bodies on its way; a dynamic body starts from it and then
    // follows forces and contacts. Static bodies and triggers have none (setting one throws).
    void SetLinearVelocity(BodyId body, glm::vec3 velocity);
    glm::vec3 LinearVelocity(BodyId body) const;
    // Radians per second about world axes; as for the linear velocity.
    void SetAngularVelocity(BodyId body, glm::vec3 velocity);
    glm::vec3 AngularVelocity(BodyId body) const;

    // Switches a body between kinematic and dynamic; both velocities start from zero. Contacts
    // and triggers it is in carry over without new events. Making a body of mass 0 dynamic
    // throws.
    void SetKinematic(BodyId body, bool kinematic);
    bool IsKinematic(BodyId body) const;
    // A dynamic body that has come to rest and been put to sleep: steps leave it where it is
    // until something wakes it (a contact, a new velocity, a teleport). False for static and
    // kinematic bodies and for triggers.
    bool IsAsleep(BodyId body) const;

    // Moves the body to another layer; contacts that the new layer still allows carry over
    // without new events, the others end.
    void SetLayer(BodyId body, int layer);
    int Layer(BodyId body) const;

    // Makes the world as one just made holding the bodies alive: each is taken out of Bullet
    // and put back, in slot order, into an emptied broadphase, and the solver starts over. What
    // follows then hangs on these bodies alone, not on the bodies that came and went before (a
    // level played later in a game plays as it does first in a fresh one). Call between steps,
    // with no body touching another.
    void Renew();

    // Advances the world by FIXED_STEP and gathers the events of that step.
    void Step();
    // Seconds of real time spent in Bullet's own step (without the engine's work around it)
    // since the world was made: the yardstick of the game's frame.
    double BulletStepSeconds() const;

    // The events gathered since the last call (steps, and removals between steps).
    PhysicsEvents TakeEvents();
    // The same into `into`, whose earlier contents go; called every step with the same lists,
    // it allocates nothing once they have grown.
    void TakeEvents(PhysicsEvents& into);

    // The nearest body whose layer is in layerMask along the ray from origin in direction
    // (any length but zero), however far. Triggers are seen only when includeTriggers is set.
    std::optional<RayHit> RayCast(glm::vec3 origin, glm::vec3 direction, std::uint32_t layerMask,
                                  bool includeTriggers = false) const;

    // The first body whose layer is in layerMask that a box (half extents, world units, turned
    // by rotation) meets when moved from `from` to `to` without turning; triggers and ray-only
    // bodies are never met. point and normal are those of the contact, distance how far the
    // box's centre went before it (world units). Nothing for a move of no length.
    std::optional<RayHit> SweepBox(glm::vec3 halfExtents, glm::quat rotation, glm::vec3 from,
                                   glm::vec3 to, std::uint32_t layerMask) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
