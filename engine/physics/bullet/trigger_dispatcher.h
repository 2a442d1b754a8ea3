#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <LinearMath/btTransform.h>

namespace engine::bullet {

// Whether two boxes overlap, by the separating axis test on their 15 axes; half extents along
// each box's own axes, world units.
bool BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b,
                  const btVector3& halfB);

// Bullet's dispatcher, but a trigger box and a box body are only tested for overlap: a trigger
// asks whether a body is inside, not where they touch, and the full box-box contact (clipped
// faces, up to four points) cost a whole band of vehicles resting in the explosion area more
// than the rest of the game's frame. Their pair keeps its manifold as Bullet makes it, in the
// order Bullet makes it (the solver's order of the other contacts depends on it), holding one
// point at distance 0 while the boxes overlap. All other pairs go Bullet's own way.
class TriggerDispatcher final : public btCollisionDispatcher {
public:
    explicit TriggerDispatcher(btCollisionConfiguration* configuration);

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);

    btManifoldArray manifolds_;  // of the pair being tested; kept for its storage
};

}  // namespace engine::bullet
