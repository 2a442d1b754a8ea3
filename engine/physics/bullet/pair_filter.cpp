/*
 * Turns a broadphase pair down in stages: the layer bits of both proxies first, then the trigger
 * rules, and last the motion rule for two solid bodies.
 */
#include "engine/physics/bullet/pair_filter.h"

namespace engine::bullet {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
    // Both directions must agree: group 1 with mask 2 against group 2 with mask 0 fails, as 1 & 0
    // is 0.
    const bool layersMeet = (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
                            (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
    if (!layersMeet) {
        return false;
    }
    const auto& a = *static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    if (IsTrigger(a) && IsTrigger(b)) {
        return false;
    }
    // At most one is a trigger from here on.
    if (IsTrigger(a)) {
        return !IsStatic(b);
    }
    if (IsTrigger(b)) {
        return !IsStatic(a);
    }
    return !(a.isStaticOrKinematicObject() && b.isStaticOrKinematicObject());
}

bool PairFilter::IsStatic(const btCollisionObject& object) {
    return object.isStaticObject() && !object.isKinematicObject();
}

}  // namespace engine::bullet
