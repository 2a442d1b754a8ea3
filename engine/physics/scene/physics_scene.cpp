#include "engine/physics/scene/physics_scene.h"

#include <algorithm>

#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The node of a body, if it may still hear about contacts. A body taken out of the world since
// the report was made (destroyed or deactivated) hears nothing, and nothing about it is told.
Node* Listener(const PhysicsWorld& world, BodyId id, void* user) {
    // Validity comes before the cast: a RigidBody takes its body out of the world when it is
    // destroyed, so user may dangle once the id is stale. A null user marks a body made without a
    // RigidBody.
    if (user == nullptr || !world.IsValid(id)) {
        return nullptr;
    }
    Node& node = static_cast<RigidBody*>(user)->node();
    return node.ActiveInHierarchy() && !node.IsDestroyed() ? &node : nullptr;
}

template <typename Call>
void Tell(Node& node, Call call) {
    // Index loop: a handler may add behaviours to the node.
    const auto& behaviours = node.Behaviours();
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (behaviours[i]->enabled) {
            call(*behaviours[i]);
        }
    }
}

}  // namespace

PhysicsScene::~PhysicsScene() {
    // Runs while world_ still exists, as members are destroyed after this body. Clearing physics_
    // keeps a RigidBody that outlives the scene from reaching back into it.
    for (RigidBody* body : bodies_) {
        body->RemoveFromWorld();
        body->physics_ = nullptr;
    }
}

void PhysicsScene::Unregister(RigidBody& body) {
    // In the order they came: bodies are handed to the world in it, and how Bullet sorts its
    // pairs follows that order, which must not hang on the bodies that went before.
    auto it = std::find(bodies_.begin(), bodies_.end(), &body);
    if (it != bodies_.end()) {
        bodies_.erase(it);
    }
}

void PhysicsScene::StepFrame(float deltaTime) {
    accumulator_ += deltaTime;
    int steps = 0;
    // A frame of 0.04 s runs two steps and carries about 0.007 s over to the next. With the
    // default limit of 5, a frame of 0.2 s runs five steps and the remaining 0.117 s or so is
    // discarded below.
    while (accumulator_ >= PhysicsWorld::FIXED_STEP && steps < maxStepsPerFrame) {
        accumulator_ -= PhysicsWorld::FIXED_STEP;
        ++steps;
        Step();
    }
    if (steps == maxStepsPerFrame) {
        accumulator_ = 0.0f;  // a long stall is dropped rather than caught up
    }
}

void PhysicsScene::Step() {
    for (RigidBody* body : bodies_) {
        body->PushNodeToBody();
    }
    world_.Step();
    for (RigidBody* body : bodies_) {
        body->PullBodyToNode();
    }
    // Taken into a separate list, so what handlers cause during delivery gathers in the world and
    // waits for the next step.
    world_.TakeEvents(events_);
    Deliver(events_);
}

void PhysicsScene::Deliver(const PhysicsEvents& events) {
    for (const ContactEvent& contact : events.contacts) {
        Node* a = Listener(world_, contact.a, contact.userA);
        Node* b = Listener(world_, contact.b, contact.userB);
        if (a != nullptr && b != nullptr) {
            const Contact forA{b, contact.point, contact.normal};
            Tell(*a, [&](Behaviour& behaviour) { behaviour.OnContactBegin(forA); });
        }
        // The first handler may have sent either node away.
        a = Listener(world_, contact.a, contact.userA);
        b = Listener(world_, contact.b, contact.userB);
        if (a != nullptr && b != nullptr) {
            // The reported normal points from b towards a; it is flipped here so that each side
            // gets one pointing towards itself.
            const Contact forB{a, contact.point, -contact.normal};
            Tell(*b, [&](Behaviour& behaviour) { behaviour.OnContactBegin(forB); });
        }
    }
    for (const TriggerEvent& event : events.triggers) {
        // Side 0 tells the trigger, side 1 the body in it. An Exit queued by a removal reaches
        // neither, since the removed body no longer has a listener.
        for (int side = 0; side < 2; ++side) {
            Node* self = side == 0 ? Listener(world_, event.trigger, event.triggerUser)
                                   : Listener(world_, event.other, event.otherUser);
            Node* other = side == 0 ? Listener(world_, event.other, event.otherUser)
                                    : Listener(world_, event.trigger, event.triggerUser);
            if (self == nullptr || other == nullptr) {
                continue;
            }
            Tell(*self, [&](Behaviour& behaviour) {
                switch (event.phase) {
                    case TriggerPhase::Enter:
                        behaviour.OnTriggerEnter(*other);
                        break;
                    case TriggerPhase::Stay:
                        behaviour.OnTriggerStay(*other);
                        break;
                    case TriggerPhase::Exit:
                        behaviour.OnTriggerExit(*other);
                        break;
                }
            });
        }
    }
}

std::optional<SceneRayHit> PhysicsScene::RayCast(const Ray& ray, std::uint32_t layerMask) const {
    const std::optional<RayHit> hit = world_.RayCast(ray.origin, ray.direction, layerMask);
    // A nearest body without a RigidBody counts as no hit; the ray is not continued behind it.
    if (!hit || hit->user == nullptr) {
        return std::nullopt;
    }
    auto* body = static_cast<RigidBody*>(hit->user);
    return SceneRayHit{&body->node(), body, hit->point, hit->normal, hit->distance};
}

std::optional<SceneRayHit> PhysicsScene::SweepBox(glm::vec3 halfExtents, glm::quat rotation,
                                                  glm::vec3 from, glm::vec3 to,
                                                  std::uint32_t layerMask) const {
    const std::optional<RayHit> hit = world_.SweepBox(halfExtents, rotation, from, to, layerMask);
    if (!hit || hit->user == nullptr) {
        return std::nullopt;
    }
    auto* body = static_cast<RigidBody*>(hit->user);
    return SceneRayHit{&body->node(), body, hit->point, hit->normal, hit->distance};
}

}  // namespace engine
