/*
 * Sweeps a box in a straight line through the Bullet world and returns the first body it meets.
 * Bullet asks the callback about each candidate, which is screened by layer, trigger and ray-only
 * state before it can count as a hit. The nearest hit's user index is its slot in the body table,
 * which yields the handle and user pointer.
 */
#include <glm/geometric.hpp>

#include "engine/physics/bullet/conversions.h"
#include "engine/physics/bullet/world_impl.h"

namespace engine {

using bullet::ToBullet;
using bullet::ToGlm;

namespace {

// Shorter moves than this sweep nothing (world units).
constexpr float LEAST_SWEEP = 1e-5f;

// Meets the layers of a mask whatever the met body's own mask is, as the ray casts do; never a
// trigger or a body only rays see.
class LayerSweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    LayerSweepCallback(const btVector3& from, const btVector3& to, std::uint32_t layerMask,
                       const std::vector<BodyRecord>& records)
        : ClosestConvexResultCallback(from, to), records_(records) {
        m_collisionFilterGroup = -1;
        // Layer 31 lands on the sign bit; the bitwise test in needsCollision still works, since it
        // compares with zero.
        m_collisionFilterMask = static_cast<int>(layerMask);
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if ((proxy->m_collisionFilterGroup & m_collisionFilterMask) == 0) {
            return false;
        }
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto slot = static_cast<std::size_t>(object.getUserIndex());
        return !bullet::PairFilter::IsTrigger(object) && !records_[slot].rayOnly;
    }

private:
    // Borrowed from the world, so the callback must not outlive the sweep call.
    const std::vector<BodyRecord>& records_;
};

}  // namespace

std::optional<RayHit> PhysicsWorld::SweepBox(glm::vec3 halfExtents, glm::quat rotation,
                                             glm::vec3 from, glm::vec3 to,
                                             std::uint32_t layerMask) const {
    const float length = glm::distance(from, to);
    // Written negated so that a NaN length also returns nothing.
    if (!(length > LEAST_SWEEP)) {
        return std::nullopt;
    }
    btBoxShape box(ToBullet(halfExtents));
    const btQuaternion turn = ToBullet(rotation);
    const btVector3 start = ToBullet(from);
    const btVector3 end = ToBullet(to);
    LayerSweepCallback callback(start, end, layerMask, impl_->records);
    // Both ends share one turn, so the box only slides.
    impl_->world.convexSweepTest(&box, btTransform(turn, start), btTransform(turn, end), callback);
    if (!callback.hasHit()) {
        return std::nullopt;
    }
    const auto slot = static_cast<std::uint32_t>(callback.m_hitCollisionObject->getUserIndex());
    RayHit hit;
    hit.body = impl_->IdOf(slot);
    hit.user = impl_->records[slot].user;
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = ToGlm(callback.m_hitNormalWorld.normalized());
    // The fraction is of the whole move: 0.25 of 8 units gives 2.
    hit.distance = callback.m_closestHitFraction * length;
    return hit;
}

}  // namespace engine
