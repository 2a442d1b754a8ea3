/*
 * Gives a trigger box paired with another box a yes-or-no overlap test and leaves other pairs to
 * Bullet's default narrow phase. The constructor installs NearCallback, which Bullet calls for
 * each broadphase pair; it empties the pair's manifold and, when BoxesOverlap finds no separating
 * axis, puts a single marker point in it. Whether the manifold holds a point is thus the whole
 * answer.
 */
#include "engine/physics/bullet/trigger_dispatcher.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <cmath>

#include "engine/physics/bullet/pair_filter.h"

namespace engine::bullet {
namespace {

// Added to each |cos| between the boxes' axes on the edge-by-edge axes: two nearly parallel
// edges give a cross product of almost nothing, which must not pass for a separating axis.
constexpr btScalar PARALLEL_ALLOWANCE = 1e-5f;

// Null for a shape that is not a box. The type is checked before the cast because static_cast
// checks nothing itself.
const btBoxShape* BoxOf(const btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    return shape->getShapeType() == BOX_SHAPE_PROXYTYPE ? static_cast<const btBoxShape*>(shape)
                                                        : nullptr;
}

}  // namespace

// Returns at the first axis where the centres lie further apart than both reaches together; boxes
// that just touch overlap. Unrotated cubes of half extent 1 with centres 2 apart on x give 2 > 1 +
// 1, which is false; at 2.1 they are separate.
bool BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b,
                  const btVector3& halfB) {
    // b's axes (r[i][j] = a's axis i . b's axis j) and centre in a's frame.
    const btMatrix3x3 r = a.getBasis().transposeTimes(b.getBasis());
    const btVector3 t = (b.getOrigin() - a.getOrigin()) * a.getBasis();
    btScalar abs[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            abs[i][j] = std::abs(r[i][j]);
        }
    }
    for (int i = 0; i < 3; ++i) {  // a's face normals
        const btScalar reach = halfB[0] * abs[i][0] + halfB[1] * abs[i][1] + halfB[2] * abs[i][2];
        if (std::abs(t[i]) > halfA[i] + reach) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {  // b's face normals
        const btScalar reach = halfA[0] * abs[0][j] + halfA[1] * abs[1][j] + halfA[2] * abs[2][j];
        const btScalar along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(along) > reach + halfB[j]) {
            return false;
        }
    }
    // Widened only after the face tests: their axes are unit vectors and cannot shrink to nothing.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            abs[i][j] += PARALLEL_ALLOWANCE;
        }
    }
    for (int i = 0; i < 3; ++i) {  // a's edge i across b's edge j
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const btScalar reachA = halfA[i1] * abs[i2][j] + halfA[i2] * abs[i1][j];
            const btScalar reachB = halfB[j1] * abs[i][j2] + halfB[j2] * abs[i][j1];
            // For i = 0 the cross product in a's frame is (0, -r[2][j], r[1][j]), so t along it is
            // t[2] * r[1][j] - t[1] * r[2][j]. It is not normalised, as both reaches carry the
            // same length factor.
            const btScalar along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(along) > reachA + reachB) {
                return false;
            }
        }
    }
    return true;
}

TriggerDispatcher::TriggerDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    setNearCallback(&TriggerDispatcher::NearCallback);
}

void TriggerDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    auto& a = *static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto& b = *static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Every pair passes here each step: the trigger test, the cheap one, first.
    const bool trigger = PairFilter::IsTrigger(a) || PairFilter::IsTrigger(b);
    const btBoxShape* boxA = trigger ? BoxOf(a) : nullptr;
    const btBoxShape* boxB = boxA != nullptr ? BoxOf(b) : nullptr;
    // boxB is set only when one side is a trigger and both are boxes, so a trigger against another
    // shape also goes Bullet's way.
    if (boxB == nullptr) {
        defaultNearCallback(pair, dispatcher, info);
        return;
    }
    if (!dispatcher.needsCollision(&a, &b)) {
        return;
    }
    // Made once and kept with the pair for later steps. It is wanted for its manifold; its own
    // contact computation is not run here.
    if (pair.m_algorithm == nullptr) {
        const btCollisionObjectWrapper wrapA(nullptr, boxA, &a, a.getWorldTransform(), -1, -1);
        const btCollisionObjectWrapper wrapB(nullptr, boxB, &b, b.getWorldTransform(), -1, -1);
        pair.m_algorithm =
            dispatcher.findAlgorithm(&wrapA, &wrapB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        if (pair.m_algorithm == nullptr) {
            return;
        }
    }
    btManifoldArray& manifolds = static_cast<TriggerDispatcher&>(dispatcher).manifolds_;
    manifolds.resize(0);  // clear() would give its storage back
    pair.m_algorithm->getAllContactManifolds(manifolds);
    // Drops the last step's point, so that boxes which have come apart end with an empty manifold.
    for (int m = 0; m < manifolds.size(); ++m) {
        manifolds[m]->clearManifold();
    }
    if (manifolds.size() > 0 &&
        BoxesOverlap(a.getWorldTransform(), boxA->getHalfExtentsWithMargin(), b.getWorldTransform(),
                     boxB->getHalfExtentsWithMargin())) {
        const btVector3 zero(0.0f, 0.0f, 0.0f);
        manifolds[0]->addManifoldPoint(
            btManifoldPoint(zero, zero, btVector3(0.0f, 1.0f, 0.0f), 0.0f));
    }
}

}  // namespace engine::bullet
