#include <LinearMath/btTransformUtil.h>

#include <algorithm>

#include "engine/physics/bullet/conversions.h"
#include "engine/physics/bullet/world_impl.h"

// Events are read from Bullet's contact manifolds after the step rather than from its global
// contact callbacks: those fire inside the step, once per substep and for every world at once.
// Reading after the step needs no global state and sees each pair once. A body that Bullet
// takes out and adds again (kinematic switch, layer change) keeps its pairs in the sets until
// the next step, which finds them again: no new Enter or contact for a touch that went on.

namespace engine {

using bullet::ToGlm;

namespace {

// Touching pairs a body adds on a crowded board: a box resting among others touches the ground
// and a few neighbours, and each pair is shared by two bodies.
constexpr std::size_t CONTACT_PAIRS_PER_BODY = 4;

// Room for at least `count` items; growing by doubling keeps the number of growths small while
// bodies are made one by one.
template <typename List>
void Grow(List& list, std::size_t count) {
    const auto capacity = static_cast<std::size_t>(list.capacity());
    if (capacity < count) {
        list.reserve(static_cast<decltype(list.size())>(std::max(count, capacity * 2)));
    }
}

std::uint32_t SlotOf(const btCollisionObject* object) {
    return static_cast<std::uint32_t>(object->getUserIndex());
}

bool HasPointInside(const btManifoldArray& manifolds) {
    for (int m = 0; m < manifolds.size(); ++m) {
        for (int p = 0; p < manifolds[m]->getNumContacts(); ++p) {
            if (manifolds[m]->getContactPoint(p).getDistance() <= 0.0f) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void PhysicsWorld::Impl::MoveKinematicBodies() {
    for (BodyRecord& record : records) {
        if (!record.alive || !record.IsKinematic()) {
            continue;
        }
        if (record.kinematicLinear.isZero() && record.kinematicAngular.isZero()) {
            continue;
        }
        // Bullet gives the body the velocity of this move, so it pushes what is in the way.
        btTransform next;
        btTransformUtil::integrateTransform(record.body->getWorldTransform(),
                                            record.kinematicLinear, record.kinematicAngular,
                                            PhysicsWorld::FIXED_STEP, next);
        record.body->setWorldTransform(next);
    }
}

void PhysicsWorld::Impl::GatherContacts() {
    // A pair is touching while Bullet keeps contact points for it (up to its breaking distance
    // of 0.02 units apart) but begins only on a point at distance <= 0: near misses are not
    // contacts, and resting bodies that jitter within the margin do not begin again.
    bullet::SlotPairSet& now = touchingNext;
    now.Clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) {
            continue;
        }
        const btCollisionObject& body0 = *manifold.getBody0();
        const btCollisionObject& body1 = *manifold.getBody1();
        if (bullet::PairFilter::IsTrigger(body0) || bullet::PairFilter::IsTrigger(body1)) {
            continue;
        }
        const std::uint32_t a = SlotOf(&body0);
        const std::uint32_t b = SlotOf(&body1);
        const SlotPair key = std::minmax(a, b);
        if (touching.Contains(key)) {
            now.Insert(key);
            continue;
        }
        // A pair with several manifolds begins once.
        if (now.Contains(key)) {
            continue;
        }
        int deepest = 0;
        for (int p = 1; p < manifold.getNumContacts(); ++p) {
            if (manifold.getContactPoint(p).getDistance() <
                manifold.getContactPoint(deepest).getDistance()) {
                deepest = p;
            }
        }
        const btManifoldPoint& point = manifold.getContactPoint(deepest);
        if (point.getDistance() <= 0.0f) {
            now.Insert(key);
            ContactEvent event;
            event.a = IdOf(a);
            event.b = IdOf(b);
            event.userA = records[a].user;
            event.userB = records[b].user;
            event.point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            event.normal = ToGlm(point.m_normalWorldOnB);
            pending.contacts.push_back(event);
        }
    }
    std::swap(touching, now);
}

void PhysicsWorld::Impl::GatherTriggers() {
    // Inside means a contact point at distance <= 0, not only overlapping bounding boxes.
    std::vector<SlotPair>& now = insideNext;
    now.clear();
    btManifoldArray& manifolds = triggerManifolds;
    for (const std::uint32_t slot : triggers) {
        btGhostObject& ghost = *records[slot].ghost;
        btAlignedObjectArray<btCollisionObject*>& overlapping = ghost.getOverlappingPairs();
        for (int i = 0; i < overlapping.size(); ++i) {
            const btBroadphasePair* pair = world.getPairCache()->findPair(
                ghost.getBroadphaseHandle(), overlapping[i]->getBroadphaseHandle());
            if (pair == nullptr || pair->m_algorithm == nullptr) {
                continue;
            }
            manifolds.resize(0);  // clear() would give its storage back
            pair->m_algorithm->getAllContactManifolds(manifolds);
            const bool touches = HasPointInside(manifolds);
            // Points that Bullet keeps from earlier steps go stale in a body that passes
            // through (a point met on entry only grows deeper as the body moves on); starting
            // each step afresh keeps "inside" true to the present.
            for (int m = 0; m < manifolds.size(); ++m) {
                manifolds[m]->clearManifold();
            }
            if (touches) {
                now.emplace_back(slot, SlotOf(overlapping[i]));
            }
        }
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    for (const SlotPair& pair : now) {
        QueueTrigger(IsInside(pair) ? TriggerPhase::Stay : TriggerPhase::Enter, pair);
    }
    for (const SlotPair& pair : inside) {
        if (!std::binary_search(now.begin(), now.end(), pair)) {
            QueueTrigger(TriggerPhase::Exit, pair);
        }
    }
    inside.swap(now);
}

void PhysicsWorld::Impl::ForgetPairsOf(std::uint32_t slot) {
    touchingNext.Clear();
    touching.ForEach([&](const SlotPair& pair) {
        if (pair.first != slot && pair.second != slot) {
            touchingNext.Insert(pair);
        }
    });
    std::swap(touching, touchingNext);
    std::erase_if(inside, [this, slot](const SlotPair& pair) {
        if (pair.first != slot && pair.second != slot) {
            return false;
        }
        QueueTrigger(TriggerPhase::Exit, pair);
        return true;
    });
}

void PhysicsWorld::Impl::WakeTouching(std::uint32_t slot) {
    touching.ForEach([&](const SlotPair& pair) {
        if (pair.first == slot || pair.second == slot) {
            BodyRecord& other = records[pair.first == slot ? pair.second : pair.first];
            if (other.IsDynamic()) {
                other.body->activate(true);
            }
        }
    });
}

void PhysicsWorld::Impl::MakeRoom() {
    const std::size_t bodies = records.size() - freeSlots.size();
    const std::size_t pairs = bodies * CONTACT_PAIRS_PER_BODY;
    touching.Reserve(pairs);
    touchingNext.Reserve(pairs);
    Grow(pending.contacts, pairs);
    // Every trigger may hold every body; each pair of them gives one event a step, and an Exit
    // may come on top.
    const std::size_t insidePairs = triggers.size() * bodies;
    Grow(inside, insidePairs);
    Grow(insideNext, insidePairs);
    Grow(pending.triggers, insidePairs * 2);
    for (const std::uint32_t slot : triggers) {
        Grow(records[slot].ghost->getOverlappingPairs(), bodies);
    }
}

void PhysicsWorld::Impl::QueueTrigger(TriggerPhase phase, const SlotPair& pair) {
    pending.triggers.push_back(TriggerEvent{phase, IdOf(pair.first), IdOf(pair.second),
                                            records[pair.first].user, records[pair.second].user});
}

}  // namespace engine
