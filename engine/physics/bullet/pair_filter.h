#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine::bullet {

// Decides which pairs of objects Bullet looks at. Layers: each object's broadphase group is
// 1 << layer and its mask the layer's row of the matrix. Motion: Bullet skips static and
// kinematic pairs only with its own default groups, so with ours that rule is kept here; a pair
// needs a dynamic body, and a trigger needs a body that can move into it.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override;

    static bool IsTrigger(const btCollisionObject& object) {
        return object.getInternalType() == btCollisionObject::CO_GHOST_OBJECT;
    }
    // Neither dynamic nor kinematic (Bullet flags kinematic bodies of mass 0 static too).
    static bool IsStatic(const btCollisionObject& object);
};

}  // namespace engine::bullet
