/*
 * Makes, removes, moves and switches the bodies of the physics world, keeping one slot record per
 * body beside its Bullet object. A record owns either a rigid body or, for a trigger, a ghost
 * object, and the Bullet object carries the slot number as its user index, which leads events and
 * ray hits back to the record. Apart from IsValid, calls that take a handle resolve it through
 * Impl::Get, which throws on a stale one. Changes that Bullet reads only on adding, such as layer
 * or motion type, take the body out of the world and add it again. Changes that may leave
 * neighbours unsupported wake those found in the touching pairs of the last step.
 */
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/physics/bullet/conversions.h"
#include "engine/physics/bullet/world_impl.h"

namespace engine {

using bullet::ToBullet;
using bullet::ToGlm;

namespace {

// Throws on sizes that enclose no volume. The checks are written as !(x > 0) so that a NaN, for
// which each comparison is false, is refused as well.
std::unique_ptr<btCollisionShape> MakeShape(const BodyShape& shape) {
    if (shape.kind == BodyShape::Kind::Box) {
        const glm::vec3 h = shape.halfExtents;
        if (!(h.x > 0.0f && h.y > 0.0f && h.z > 0.0f)) {
            throw std::invalid_argument("a box body needs half extents above 0 on every axis");
        }
        return std::make_unique<btBoxShape>(ToBullet(h));
    }
    if (!(shape.radius > 0.0f) || shape.height < 2.0f * shape.radius) {
        throw std::invalid_argument(
            "a capsule body needs a radius above 0 and a height of at "
            "least twice the radius (the height includes both caps)");
    }
    // Bullet wants the distance between the cap centres, not the full height: radius 0.5 and
    // height 2 give 1. A height of exactly twice the radius gives 0, which is a sphere.
    return std::make_unique<btCapsuleShape>(shape.radius, shape.height - 2.0f * shape.radius);
}

// Bullet multiplies motion by these factors per axis, so 0 stops an axis and 1 leaves it free:
// locks (true, false, false) become (0, 1, 1).
btVector3 Unlocked(glm::bvec3 locks) {
    return {locks.x ? 0.0f : 1.0f, locks.y ? 0.0f : 1.0f, locks.z ? 0.0f : 1.0f};
}

// Turns a body dynamic (mass > 0) or kinematic, at rest either way. The body must be out of
// the world: Bullet reads these flags when a body is added.
void SetMotion(btRigidBody& body, float mass, bool kinematic) {
    btVector3 inertia(0, 0, 0);
    if (kinematic) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Mass 0 makes Bullet flag the body static as well as kinematic, so code that looks for
        // static bodies has to rule out kinematic ones first. The real mass stays in the record
        // for the switch back.
        body.setMassProps(0.0f, inertia);
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        if (mass > 0.0f) {
            body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        }
        body.setMassProps(mass, inertia);
        // Forced, because plain setActivationState does not leave DISABLE_DEACTIVATION, and a body
        // that was kinematic would then never fall asleep.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
    }
    body.updateInertiaTensor();
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body.setInterpolationAngularVelocity(btVector3(0, 0, 0));
    // Bullet takes a kinematic body's velocity from the difference between these two transforms;
    // equal ones make it start at rest.
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.clearForces();
}

void RequireMovable(const BodyRecord& record, const char* what) {
    if (!record.body) {
        throw std::logic_error(std::string(what) +
                               ": triggers have no velocity; move them with SetPosition");
    }
    // Both flags are tested because a kinematic body has Bullet mass 0 and so counts as static
    // too.
    if (!record.body->isKinematicObject() && record.body->isStaticObject()) {
        throw std::logic_error(std::string(what) +
                               ": a static body cannot move; create it kinematic (or with a "
                               "mass) to give it a velocity");
    }
}

}  // namespace

BodyRecord& PhysicsWorld::Impl::Get(BodyId id) {
    return const_cast<BodyRecord&>(static_cast<const Impl*>(this)->Get(id));
}

// The generation tells a slot's successive bodies apart: after the body of {3, 0} is removed, slot
// 3 goes on with generation 1 and the old handle fails here. A default handle already fails the
// range test.
const BodyRecord& PhysicsWorld::Impl::Get(BodyId id) const {
    if (id.slot >= records.size() || !records[id.slot].alive ||
        records[id.slot].generation != id.generation) {
        throw std::invalid_argument(
            "physics body handle is stale or was never made: was the "
            "body removed? Check IsValid before using a kept handle");
    }
    return records[id.slot];
}

void PhysicsWorld::Impl::AddToWorld(BodyRecord& record) {
    // One bit per layer: layer 3 gives group 8. The shift is unsigned so that layer 31 can use the
    // top bit.
    const int group = static_cast<int>(1u << record.layer);
    // A mask of 0 lets no pair form, yet ray casts still find the body, since they test its group
    // and not its mask.
    const int mask = record.rayOnly ? 0 : static_cast<int>(layers.Mask(record.layer));
    if (record.body) {
        world.addRigidBody(record.body.get(), group, mask);
    } else {
        world.addCollisionObject(record.ghost.get(), group, mask);
    }
}

void PhysicsWorld::Impl::RemoveFromWorld(BodyRecord& record) {
    if (record.body) {
        world.removeRigidBody(record.body.get());
    } else {
        world.removeCollisionObject(record.ghost.get());
    }
}

// Removal drops the pairs Bullet has cached for the body, and adding it looks for them anew with
// its present layer and mask. A dynamic body is woken because what it rested on may no longer hold
// it.
void PhysicsWorld::Impl::Readd(BodyRecord& record) {
    RemoveFromWorld(record);
    AddToWorld(record);
    if (record.IsDynamic()) {
        record.body->activate(true);
    }
}

BodyId PhysicsWorld::CreateBody(const BodyDef& def) {
    // Layer, mass and shape are checked before a slot is taken, so a bad definition throws with
    // the records untouched.
    LayerMatrix::Check(def.layer);
    if (!(def.mass >= 0.0f)) {
        throw std::invalid_argument(
            "a body's mass is in kg and cannot be negative; 0 makes it "
            "static");
    }
    std::unique_ptr<btCollisionShape> shape = MakeShape(def.shape);

    std::uint32_t slot;
    if (impl_->freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(impl_->records.size());
        impl_->records.emplace_back();
    } else {
        // The lowest free slot, so that which slots bodies get (and the order of their events)
        // hangs on the bodies alive, not on the order earlier ones went in.
        std::pop_heap(impl_->freeSlots.begin(), impl_->freeSlots.end(), std::greater<>());
        // pop_heap only moves the lowest slot to the back of the list; it still has to be read and
        // removed there.
        slot = impl_->freeSlots.back();
        impl_->freeSlots.pop_back();
    }
    BodyRecord& record = impl_->records[slot];
    record.shape = std::move(shape);
    record.alive = true;
    record.layer = def.layer;
    record.mass = def.mass;
    record.user = def.user;
    record.rayOnly = def.rayOnly;
    record.kinematicLinear = btVector3(0, 0, 0);
    record.kinematicAngular = btVector3(0, 0, 0);

    const btTransform transform(ToBullet(def.rotation), ToBullet(def.position));
    if (def.trigger) {
        record.ghost = std::make_unique<btGhostObject>();
        record.ghost->setCollisionShape(record.shape.get());
        record.ghost->setWorldTransform(transform);
        // Overlaps are still detected, which trigger events need, but Bullet resolves no push from
        // them.
        record.ghost->setCollisionFlags(record.ghost->getCollisionFlags() |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
    } else {
        // Starts with mass 0 and no motion state: the body is static unless SetMotion changes it
        // below, and its world transform is the one place its pose is kept.
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, record.shape.get());
        info.m_startWorldTransform = transform;
        info.m_friction = def.friction;
        info.m_restitution = def.restitution;
        info.m_linearDamping = def.linearDamping;
        info.m_angularDamping = def.angularDamping;
        record.body = std::make_unique<btRigidBody>(info);
        record.body->setLinearFactor(Unlocked(def.lockPosition));
        record.body->setAngularFactor(Unlocked(def.lockRotation));
        if (def.kinematic || def.mass > 0.0f) {
            SetMotion(*record.body, def.mass, def.kinematic);
        }
    }
    record.Object().setUserIndex(static_cast<int>(slot));
    if (record.ghost) {
        impl_->triggers.push_back(slot);
    }
    // Comes after the slot and any trigger are registered, so that they count: 10 bodies of which
    // 2 are triggers make room for 40 contact pairs, 20 inside pairs and 40 trigger events.
    impl_->MakeRoom();
    impl_->AddToWorld(record);

    const BodyId id = impl_->IdOf(slot);
    // Static bodies and triggers are left out because the setters throw for them; a velocity in
    // their definition is ignored. It has to follow SetMotion, which zeroes velocities.
    if (record.IsDynamic() || record.IsKinematic()) {
        SetLinearVelocity(id, def.linearVelocity);
        SetAngularVelocity(id, def.angularVelocity);
    }
    return id;
}

void PhysicsWorld::RemoveBody(BodyId id) {
    BodyRecord& record = impl_->Get(id);
    // The order matters: waking neighbours reads the touching pairs that ForgetPairsOf then drops,
    // and the Exit events queued there need the record's generation and user tag. Bullet holds
    // plain pointers, so the object must leave the world before the record is reset.
    impl_->WakeTouching(id.slot);
    impl_->ForgetPairsOf(id.slot);
    impl_->RemoveFromWorld(record);
    if (record.ghost) {
        std::erase(impl_->triggers, id.slot);
    }
    // Carried over the reset and raised by one, so that handles to the removed body stay invalid
    // when the slot is reused.
    const std::uint32_t generation = record.generation + 1;
    record = BodyRecord{};
    record.generation = generation;
    impl_->freeSlots.push_back(id.slot);
    std::push_heap(impl_->freeSlots.begin(), impl_->freeSlots.end(), std::greater<>());
}

bool PhysicsWorld::IsValid(BodyId id) const {
    return id.slot < impl_->records.size() && impl_->records[id.slot].alive &&
           impl_->records[id.slot].generation == id.generation;
}

void* PhysicsWorld::User(BodyId id) const {
    return impl_->Get(id).user;
}

void PhysicsWorld::Impl::Teleport(BodyRecord& record, std::uint32_t slot,
                                  const btTransform& transform) {
    btCollisionObject& object = record.Object();
    object.setWorldTransform(transform);
    // Bullet derives a kinematic body's velocity from the change since the last step; moving
    // the reference too makes the jump a teleport rather than a blow.
    object.setInterpolationWorldTransform(transform);
    if (record.IsDynamic()) {
        object.activate(true);
    }
    // Refreshes the broadphase bounds at once, so that a ray cast made before the next step finds
    // the body at its new place.
    world.updateSingleAabb(&object);
    WakeTouching(slot);
}

void PhysicsWorld::SetPosition(BodyId id, glm::vec3 position) {
    BodyRecord& record = impl_->Get(id);
    btCollisionObject& object = record.Object();
    btTransform transform = object.getWorldTransform();
    transform.setOrigin(ToBullet(position));
    impl_->Teleport(record, id.slot, transform);
}

glm::vec3 PhysicsWorld::Position(BodyId id) const {
    return ToGlm(impl_->Get(id).Object().getWorldTransform().getOrigin());
}

void PhysicsWorld::SetRotation(BodyId id, glm::quat rotation) {
    BodyRecord& record = impl_->Get(id);
    btCollisionObject& object = record.Object();
    btTransform transform = object.getWorldTransform();
    transform.setRotation(ToBullet(glm::normalize(rotation)));
    impl_->Teleport(record, id.slot, transform);
}

void PhysicsWorld::SetPose(BodyId id, glm::vec3 position, glm::quat rotation) {
    BodyRecord& record = impl_->Get(id);
    const btTransform transform(ToBullet(glm::normalize(rotation)), ToBullet(position));
    impl_->Teleport(record, id.slot, transform);
}

void PhysicsWorld::Pose(BodyId id, glm::vec3& position, glm::quat& rotation) const {
    const btTransform& transform = impl_->Get(id).Object().getWorldTransform();
    position = ToGlm(transform.getOrigin());
    rotation = ToGlm(transform.getRotation());
}

// Only a dynamic body can be asleep here; static and kinematic bodies and triggers give false.
bool PhysicsWorld::IsAsleep(BodyId id) const {
    const BodyRecord& record = impl_->Get(id);
    return record.IsDynamic() && !record.body->isActive();
}

glm::quat PhysicsWorld::Rotation(BodyId id) const {
    return ToGlm(impl_->Get(id).Object().getWorldTransform().getRotation());
}

// A kinematic body's velocity is kept in the record, and MoveKinematicBodies turns it into a
// change of pose at each step until it is set again. A dynamic body gets it directly and is woken,
// since a sleeping one would not move.
void PhysicsWorld::SetLinearVelocity(BodyId id, glm::vec3 velocity) {
    BodyRecord& record = impl_->Get(id);
    RequireMovable(record, "SetLinearVelocity");
    if (record.IsKinematic()) {
        record.kinematicLinear = ToBullet(velocity);
        return;
    }
    record.body->setLinearVelocity(ToBullet(velocity));
    record.body->activate(true);
}

// For a kinematic body this is the velocity it was given, so a move by SetPosition does not show
// in it.
glm::vec3 PhysicsWorld::LinearVelocity(BodyId id) const {
    const BodyRecord& record = impl_->Get(id);
    if (record.IsKinematic()) {
        return ToGlm(record.kinematicLinear);
    }
    return record.IsDynamic() ? ToGlm(record.body->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, glm::vec3 velocity) {
    BodyRecord& record = impl_->Get(id);
    RequireMovable(record, "SetAngularVelocity");
    if (record.IsKinematic()) {
        record.kinematicAngular = ToBullet(velocity);
        return;
    }
    record.body->setAngularVelocity(ToBullet(velocity));
    record.body->activate(true);
}

glm::vec3 PhysicsWorld::AngularVelocity(BodyId id) const {
    const BodyRecord& record = impl_->Get(id);
    if (record.IsKinematic()) {
        return ToGlm(record.kinematicAngular);
    }
    return record.IsDynamic() ? ToGlm(record.body->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
    BodyRecord& record = impl_->Get(id);
    if (!record.body || (!record.IsKinematic() && !record.IsDynamic())) {
        throw std::logic_error(
            "SetKinematic: only dynamic and kinematic bodies can switch; "
            "create the body with a mass or as kinematic");
    }
    // Asking for the present state changes nothing, so the body keeps its velocity.
    if (record.IsKinematic() == kinematic) {
        return;
    }
    if (!kinematic && !(record.mass > 0.0f)) {
        throw std::logic_error(
            "SetKinematic(false): the body has mass 0 and would not move; "
            "give it a mass in its BodyDef");
    }
    // Out of the world while its flags and mass change. Either switch leaves the body at rest, and
    // the stored kinematic velocities are cleared to match.
    impl_->RemoveFromWorld(record);
    SetMotion(*record.body, record.mass, kinematic);
    record.kinematicLinear = btVector3(0, 0, 0);
    record.kinematicAngular = btVector3(0, 0, 0);
    impl_->AddToWorld(record);
    // The touching pairs outlast the removal above, so the neighbours can still be found and
    // woken.
    impl_->WakeTouching(id.slot);
}

bool PhysicsWorld::IsKinematic(BodyId id) const {
    return impl_->Get(id).IsKinematic();
}

void PhysicsWorld::SetLayer(BodyId id, int layer) {
    LayerMatrix::Check(layer);
    BodyRecord& record = impl_->Get(id);
    if (record.layer == layer) {
        return;
    }
    record.layer = layer;
    impl_->Readd(record);
    // Neighbours may have rested on this body and no longer meet its new layer; asleep, they would
    // stay hanging in place.
    impl_->WakeTouching(id.slot);
}

int PhysicsWorld::Layer(BodyId id) const {
    return impl_->Get(id).layer;
}

}  // namespace engine
