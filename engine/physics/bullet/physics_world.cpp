#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <stdexcept>

#include "engine/physics/bullet/conversions.h"
#include "engine/physics/bullet/world_impl.h"

namespace engine {

using bullet::ToBullet;
using bullet::ToGlm;

namespace {

// "Unlimited" ray length, world units: far beyond any board, short enough that a float hit
// fraction still places a hit within a millimetre at a thousand units.
constexpr float RAY_LENGTH = 10000.0f;

// Hits the layers of a mask whatever the hit body's own mask is, so that a layer that meets
// nothing can still be picked; triggers only when asked. The GJK cast places hits exactly where
// Bullet's default approximate cast can be several millimetres short.
class LayerRayCallback final : public btCollisionWorld::ClosestRayResultCallback {
public:
    LayerRayCallback(const btVector3& from, const btVector3& to, std::uint32_t layerMask,
                     bool includeTriggers)
        : ClosestRayResultCallback(from, to), includeTriggers_(includeTriggers) {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = static_cast<int>(layerMask);
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if ((proxy->m_collisionFilterGroup & m_collisionFilterMask) == 0) {
            return false;
        }
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return includeTriggers_ || !bullet::PairFilter::IsTrigger(object);
    }

private:
    bool includeTriggers_;
};

}  // namespace

btCollisionObject& BodyRecord::Object() const {
    if (body) {
        return *body;
    }
    return *ghost;
}

PhysicsWorld::Impl::Impl() {
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
}

PhysicsWorld::Impl::~Impl() {
    for (BodyRecord& record : records) {
        if (record.alive) {
            RemoveFromWorld(record);
        }
    }
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
    impl_->world.setGravity(ToBullet(gravity));
    for (BodyRecord& record : impl_->records) {
        if (record.alive && record.IsDynamic()) {
            record.body->activate(true);
        }
    }
}

glm::vec3 PhysicsWorld::Gravity() const {
    return ToGlm(impl_->world.getGravity());
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (impl_->layers.Collide(a, b) == collide) {
        return;
    }
    impl_->layers.Set(a, b, collide);
    // Bullet keeps the pairs it already found; adding every body again makes it filter anew.
    for (BodyRecord& record : impl_->records) {
        if (record.alive) {
            impl_->Readd(record);
        }
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return impl_->layers.Collide(a, b);
}

void PhysicsWorld::Step() {
    impl_->MoveKinematicBodies();
    // No substeps: one step of exactly FIXED_STEP per call keeps runs reproducible.
    impl_->world.stepSimulation(FIXED_STEP, 0);
    impl_->GatherContacts();
    impl_->GatherTriggers();
}

PhysicsEvents PhysicsWorld::TakeEvents() {
    return std::exchange(impl_->pending, {});
}

void PhysicsWorld::TakeEvents(PhysicsEvents& into) {
    // The lists trade places, so that the world goes on with the storage of the last ones.
    into.contacts.clear();
    into.triggers.clear();
    std::swap(into, impl_->pending);
}

std::optional<RayHit> PhysicsWorld::RayCast(glm::vec3 origin, glm::vec3 direction,
                                            std::uint32_t layerMask, bool includeTriggers) const {
    if (direction == glm::vec3(0.0f)) {
        throw std::invalid_argument("RayCast needs a direction; (0, 0, 0) points nowhere");
    }
    const btVector3 from = ToBullet(origin);
    const btVector3 to = from + ToBullet(direction).normalized() * RAY_LENGTH;
    LayerRayCallback callback(from, to, layerMask, includeTriggers);
    impl_->world.rayTest(from, to, callback);
    if (!callback.hasHit()) {
        return std::nullopt;
    }
    const auto slot = static_cast<std::uint32_t>(callback.m_collisionObject->getUserIndex());
    RayHit hit;
    hit.body = impl_->IdOf(slot);
    hit.user = impl_->records[slot].user;
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = ToGlm(callback.m_hitNormalWorld.normalized());
    hit.distance = callback.m_closestHitFraction * RAY_LENGTH;
    return hit;
}

}  // namespace engine
