#pragma once

// engine/physics/scene/: Physics on scene nodes: the physics scene that steps the world each frame
// and the rigid body behaviour.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/ray.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace engine {

class RigidBody;

// The nearest body a ray meets, as scene objects.
struct SceneRayHit {
    Node* node = nullptr;
    RigidBody* body = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// Bridges the physics world and the scene: it runs the fixed steps of each frame, keeps nodes and
// bodies in step, and after every step hands the contact and trigger reports to the behaviours of
// both nodes involved (OnContactBegin, OnTriggerEnter/Stay/Exit). Reports for a node that has gone
// inactive or been destroyed during the delivery are dropped.
//
// It owns the world. Going first or last does not matter: when it goes before the scene's nodes,
// their bodies are taken out of the world and the RigidBody behaviours are left without one.
class PhysicsScene : public FramePhysics {
public:
    PhysicsScene() = default;
    ~PhysicsScene() override;
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    PhysicsWorld& World() { return world_; }
    const PhysicsWorld& World() const { return world_; }

    // Runs as many fixed steps as the frame's time calls for (at most maxStepsPerFrame).
    void StepFrame(float deltaTime) override;
    // One fixed step with the syncing and deliveries around it.
    void Step();

    // Ray of unlimited length against the layers in the mask; triggers are not seen.
    std::optional<SceneRayHit> RayCast(const Ray& ray, std::uint32_t layerMask) const;
    // A box moved from `from` to `to` against the layers in the mask (PhysicsWorld::SweepBox).
    std::optional<SceneRayHit> SweepBox(glm::vec3 halfExtents, glm::quat rotation, glm::vec3 from,
                                        glm::vec3 to, std::uint32_t layerMask) const;

    int maxStepsPerFrame = 5;

private:
    friend class RigidBody;
    void Register(RigidBody& body) { bodies_.push_back(&body); }
    void Unregister(RigidBody& body);
    void Deliver(const PhysicsEvents& events);

    PhysicsWorld world_;
    std::vector<RigidBody*> bodies_;
    PhysicsEvents events_;      // of the last step, being delivered; kept for its storage
    float accumulator_ = 0.0f;  // seconds of frame time not yet stepped
};

}  // namespace engine
