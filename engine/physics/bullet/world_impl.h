#pragma once

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/bullet/pair_filter.h"
#include "engine/physics/bullet/slot_pair_set.h"
#include "engine/physics/bullet/trigger_dispatcher.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"

namespace engine {

// One slot of the world's body table; a body or a trigger while alive.
struct BodyRecord {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;     // Static, dynamic or kinematic bodies.
    std::unique_ptr<btGhostObject> ghost;  // Triggers.
    std::uint32_t generation = 0;
    bool alive = false;
    int layer = 0;
    float mass = 0.0f;  // kg, kept while kinematic for the switch back to dynamic.
    void* user = nullptr;
    bool rayOnly = false;  // pairs with nothing; only ray casts see it
    // A kinematic body's own velocity, which the world moves it by each step.
    btVector3 kinematicLinear{0, 0, 0};   // World units per second.
    btVector3 kinematicAngular{0, 0, 0};  // Radians per second.

    btCollisionObject& Object() const;
    bool IsKinematic() const { return body && body->isKinematicObject(); }
    bool IsDynamic() const { return body && !body->isStaticOrKinematicObject(); }
};

// Two slots of the body table; (lower, higher) for contacts, (trigger, other) for triggers.
using SlotPair = std::pair<std::uint32_t, std::uint32_t>;

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    // Bullet's pools of contact manifolds and collision algorithms, which it fills in full when
    // the world is made: its default of 4,096 each is 4.4 MB, where a board of 128 vehicles
    // keeps under 400 pairs touching. Beyond the pools Bullet takes from the heap.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo sizes;
        sizes.m_defaultMaxPersistentManifoldPoolSize = 1024;
        sizes.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
        return sizes;
    }

    BodyRecord& Get(BodyId id);
    const BodyRecord& Get(BodyId id) const;
    BodyId IdOf(std::uint32_t slot) const { return {slot, records[slot].generation}; }

    void AddToWorld(BodyRecord& record);
    void RemoveFromWorld(BodyRecord& record);
    // Remove and add again: the way Bullet takes new flags, mass or layers.
    void Readd(BodyRecord& record);
    // Puts the body at `transform` at once, waking it and what touched it.
    void Teleport(BodyRecord& record, std::uint32_t slot, const btTransform& transform);

    void MoveKinematicBodies();
    void GatherContacts();
    void GatherTriggers();
    // Drops the removed slot from the pair sets, queueing Exit for each trigger pair.
    void ForgetPairsOf(std::uint32_t slot);
    // Wakes the sleeping bodies that touch slot, which Bullet leaves hanging in the air when
    // what they rest on is moved by hand or taken away.
    void WakeTouching(std::uint32_t slot);
    void QueueTrigger(TriggerPhase phase, const SlotPair& pair);
    // Grows what the steps fill (the pair sets, the event lists, the triggers' lists of what
    // overlaps them) to what the bodies now in the world can need, so that steady play
    // allocates nothing.
    void MakeRoom();

    // Declared in the order Bullet needs them built; the dynamics world goes first at the end.
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    bullet::TriggerDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btGhostPairCallback ghostPairs;
    bullet::PairFilter pairFilter;
    LayerMatrix layers;

    std::vector<BodyRecord> records;
    std::vector<std::uint32_t> freeSlots;  // a heap, the lowest slot on top
    std::vector<std::uint32_t> triggers;   // slots of the live triggers
    // Pairs touching as of the last step, (lower, higher); the next step's set is kept to reuse
    // its storage.
    bullet::SlotPairSet touching;
    bullet::SlotPairSet touchingNext;
    // Bodies inside triggers as of the last step, sorted; the next step's set and the manifolds
    // read for it are kept to reuse their storage, so that steady play allocates nothing.
    std::vector<SlotPair> inside;
    std::vector<SlotPair> insideNext;
    btManifoldArray triggerManifolds;
    bool IsInside(const SlotPair& pair) const {
        return std::binary_search(inside.begin(), inside.end(), pair);
    }
    PhysicsEvents pending;
    double bulletSeconds = 0.0;  // see PhysicsWorld::BulletStepSeconds

    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace engine
