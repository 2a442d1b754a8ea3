#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/physics/body_def.h"
#include "engine/physics/body_id.h"
#include "engine/scene/behaviour.h"

namespace engine {

class PhysicsScene;

// A physics body (with its collider) on a node. The node's world transform and layer are the
// body's: the game moves and relayers the node, and the body follows before the next physics
// step; after each step the body's motion is written back to the node. A node that is not
// active in the hierarchy has no body in the world.
//
// The collider's size is the definition's shape times the node's world scale at creation, so a
// unit box on a node scaled (3, 1, 3) is a 3 x 1 x 3 box.
class RigidBody : public Behaviour {
public:
    // def.position, def.rotation and def.layer are ignored: they come from the node.
    RigidBody(PhysicsScene& physics, BodyDef def);
    ~RigidBody() override;

    // World units per second; zero for a body not in the world.
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    // Radians per second about world axes.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);

    // Kinematic bodies move only by their node or their velocity; switching resets velocities.
    bool IsKinematic() const { return def_.kinematic; }
    void SetKinematic(bool kinematic);

    // At rest and put to sleep by the physics (see PhysicsWorld::IsAsleep); false when not in
    // the world.
    bool IsAsleep() const;

    // While carried, the game moves the node alone: the body stays where it was in the world and
    // the carrying reaches nothing there (a drag's path neither reshapes the broadphase nor wakes
    // what it passes), so only where the node is let go counts. When carrying ends the body
    // takes the node's pose at once.
    void SetCarried(bool carried);
    bool Carried() const { return carried_; }

    bool IsTrigger() const { return def_.trigger; }
    bool InWorld() const { return id_.has_value(); }
    const BodyDef& Definition() const { return def_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;
    void AddToWorld();
    void RemoveFromWorld();
    // Before a step: carry over what the game changed on the node.
    void PushNodeToBody();
    // After a step: write the body's motion to the node.
    void PullBodyToNode();

    PhysicsScene* physics_;  // null once the physics scene has gone
    BodyDef def_;
    std::optional<BodyId> id_;
    // Records the node's pose as it now is in the body.
    void MarkSynced();

    // The node's world pose as last synced with the body; a difference means the game moved the
    // node or one of its parents. The stamp tells cheaply that nothing moved at all.
    glm::vec3 syncedPosition_{0.0f};
    glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t syncedStamp_ = 0;
    int syncedLayer_ = 0;
    // Asleep at the last pull: a body asleep then and now has not moved since.
    bool pulledAsleep_ = false;
    bool carried_ = false;
};

}  // namespace engine
