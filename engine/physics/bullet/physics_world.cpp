#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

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

// Where a ray segment enters a box, in the box's own frame: the fraction along the segment and the
// face's outward normal; nothing when it misses or starts inside (those go the general way).
std::optional<std::pair<btScalar, btVector3>> EnterBox(const btVector3& from, const btVector3& to,
                                                       const btVector3& half) {
    const btVector3 along = to - from;
    btScalar enter = 0.0f;
    btScalar exit = 1.0f;
    int face = -1;
    btScalar side = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < 1e-12f) {
            if (from[axis] < -half[axis] || from[axis] > half[axis]) {
                return std::nullopt;  // parallel to this pair of faces, and outside them
            }
            continue;
        }
        btScalar near = (-half[axis] - from[axis]) / along[axis];
        btScalar far = (half[axis] - from[axis]) / along[axis];
        btScalar sign = -1.0f;  // met on the face towards -axis
        if (near > far) {
            std::swap(near, far);
            sign = 1.0f;
        }
        if (near > enter) {
            enter = near;
            face = axis;
            side = sign;
        }
        exit = std::min(exit, far);
        if (enter > exit) {
            return std::nullopt;
        }
    }
    if (face < 0) {
        return std::nullopt;
    }
    btVector3 normal(0.0f, 0.0f, 0.0f);
    normal[face] = side;
    return std::make_pair(enter, normal);
}

// The nearest body along a ray segment. Boxes, nearly every body of the game, are met exactly by
// the slab method, many times faster than Bullet's GJK cast (a sixth of a headless frame went on
// the vehicles' look down at what they stand on); other shapes go through that cast.
class NearestRayCallback final : public btBroadphaseRayCallback {
public:
    NearestRayCallback(const btVector3& from, const btVector3& to, std::uint32_t layerMask,
                       bool includeTriggers)
        : from_(from), to_(to), layerMask_(layerMask), includeTriggers_(includeTriggers) {
        const btVector3 direction = (to - from).normalized();
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] =
                direction[axis] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if ((static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & layerMask_) == 0) {
            return true;
        }
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!includeTriggers_ && bullet::PairFilter::IsTrigger(object)) {
            return true;
        }
        const btCollisionShape& shape = *object.getCollisionShape();
        const btTransform& pose = object.getWorldTransform();
        if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
            const auto& box = static_cast<const btBoxShape&>(shape);
            if (const auto entered = EnterBox(pose.invXform(from_), pose.invXform(to_),
                                              box.getHalfExtentsWithMargin())) {
                if (entered->first < fraction_) {
                    Keep(object, entered->first, pose.getBasis() * entered->second);
                }
                return true;
            }
            if (!Inside(pose.invXform(from_), box.getHalfExtentsWithMargin())) {
                return true;
            }
        }
        LayerRayCallback single(from_, to_, layerMask_, includeTriggers_);
        single.m_closestHitFraction = fraction_;
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from_),
                                        btTransform(btQuaternion::getIdentity(), to_),
                                        const_cast<btCollisionObject*>(&object), &shape, pose,
                                        single);
        if (single.hasHit() && single.m_closestHitFraction < fraction_) {
            Keep(object, single.m_closestHitFraction, single.m_hitNormalWorld);
        }
        return true;
    }

    const btCollisionObject* Hit() const { return hit_; }
    btScalar Fraction() const { return fraction_; }
    const btVector3& Normal() const { return normal_; }

private:
    static bool Inside(const btVector3& point, const btVector3& half) {
        return std::abs(point.x()) <= half.x() && std::abs(point.y()) <= half.y() &&
               std::abs(point.z()) <= half.z();
    }
    void Keep(const btCollisionObject& object, btScalar fraction, const btVector3& normal) {
        hit_ = &object;
        fraction_ = fraction;
        normal_ = normal;
    }

    btVector3 from_;
    btVector3 to_;
    std::uint32_t layerMask_;
    bool includeTriggers_;
    const btCollisionObject* hit_ = nullptr;
    btScalar fraction_ = 1.0f;
    btVector3 normal_{0.0f, 0.0f, 0.0f};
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

void PhysicsWorld::Renew() {
    for (BodyRecord& record : impl_->records) {
        if (record.alive) {
            impl_->RemoveFromWorld(record);
        }
    }
    // With no proxy left, the pool forgets its trees and the proxies' serial numbers.
    impl_->broadphase.resetPool(&impl_->dispatcher);
    impl_->solver.reset();
    for (BodyRecord& record : impl_->records) {
        if (record.alive) {
            impl_->AddToWorld(record);
        }
    }
}

void PhysicsWorld::Step() {
    impl_->MoveKinematicBodies();
    // No substeps: one step of exactly FIXED_STEP per call keeps runs reproducible.
    const auto began = std::chrono::steady_clock::now();
    impl_->world.stepSimulation(FIXED_STEP, 0);
    impl_->bulletSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    impl_->GatherContacts();
    impl_->GatherTriggers();
}

double PhysicsWorld::BulletStepSeconds() const {
    return impl_->bulletSeconds;
}

PhysicsEvents PhysicsWorld::TakeEvents() {
    return std::exchange(impl_->pending, {});
}

void PhysicsWorld::TakeEvents(PhysicsEvents& into) {
    // The lists trade places, so that the world goes on with the storage of the last ones, made
    // as roomy as its own (which allocates only after the world made room for more bodies).
    into.contacts.clear();
    into.triggers.clear();
    into.contacts.reserve(impl_->pending.contacts.capacity());
    into.triggers.reserve(impl_->pending.triggers.capacity());
    std::swap(into, impl_->pending);
}

std::optional<RayHit> PhysicsWorld::RayCast(glm::vec3 origin, glm::vec3 direction,
                                            std::uint32_t layerMask, bool includeTriggers) const {
    if (direction == glm::vec3(0.0f)) {
        throw std::invalid_argument("RayCast needs a direction; (0, 0, 0) points nowhere");
    }
    const btVector3 from = ToBullet(origin);
    const btVector3 to = from + ToBullet(direction).normalized() * RAY_LENGTH;
    NearestRayCallback callback(from, to, layerMask, includeTriggers);
    impl_->broadphase.rayTest(from, to, callback);
    if (callback.Hit() == nullptr) {
        return std::nullopt;
    }
    const auto slot = static_cast<std::uint32_t>(callback.Hit()->getUserIndex());
    RayHit hit;
    hit.body = impl_->IdOf(slot);
    hit.user = impl_->records[slot].user;
    hit.point = ToGlm(from.lerp(to, callback.Fraction()));
    hit.normal = ToGlm(callback.Normal().normalized());
    hit.distance = callback.Fraction() * RAY_LENGTH;
    return hit;
}

}  // namespace engine
