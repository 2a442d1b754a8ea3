#include "engine/physics/scene/rigid_body.h"

#include "engine/physics/scene/physics_scene.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

BodyShape Scaled(BodyShape shape, const glm::vec3& scale) {
    const glm::vec3 s = glm::abs(scale);
    shape.halfExtents *= s;
    shape.radius *= std::max(s.x, s.z);
    shape.height *= s.y;
    return shape;
}

glm::vec3 WorldScale(const Node& node) {
    glm::vec3 scale = node.LocalScale();
    for (const Node* parent = node.Parent(); parent != nullptr; parent = parent->Parent()) {
        scale *= parent->LocalScale();
    }
    return scale;
}

}  // namespace

RigidBody::RigidBody(PhysicsScene& physics, BodyDef def) : physics_(&physics), def_(def) {
    def_.shape = Scaled(def_.shape, WorldScale(node()));
    def_.user = this;
    // The world first: a body it refuses (a box without extent) throws before this one is on
    // the physics scene's list, where it would dangle once the throw has freed it.
    if (node().ActiveInHierarchy()) {
        AddToWorld();
    }
    physics_->Register(*this);
}

RigidBody::~RigidBody() {
    if (physics_ != nullptr) {
        RemoveFromWorld();
        physics_->Unregister(*this);
    }
}

void RigidBody::AddToWorld() {
    if (id_ || physics_ == nullptr) {
        return;
    }
    BodyDef def = def_;
    def.position = node().WorldPosition();
    def.rotation = node().WorldRotation();
    def.layer = node().Layer();
    id_ = physics_->World().CreateBody(def);
    def_.linearVelocity = glm::vec3(0.0f);
    def_.angularVelocity = glm::vec3(0.0f);
    syncedLayer_ = def.layer;
    pulledAsleep_ = false;
    MarkSynced();
}

void RigidBody::MarkSynced() {
    syncedPosition_ = node().WorldPosition();
    syncedRotation_ = node().WorldRotation();
    syncedStamp_ = node().PoseStamp();
}

void RigidBody::RemoveFromWorld() {
    if (id_) {
        physics_->World().RemoveBody(*id_);
        id_.reset();
    }
}

void RigidBody::OnEnable() {
    AddToWorld();
}
void RigidBody::OnDisable() {
    RemoveFromWorld();
}

glm::vec3 RigidBody::Velocity() const {
    return id_ && !def_.trigger ? physics_->World().LinearVelocity(*id_) : glm::vec3(0.0f);
}

void RigidBody::SetVelocity(const glm::vec3& velocity) {
    if (def_.trigger || (!def_.kinematic && def_.mass <= 0.0f)) {
        return;  // static bodies and triggers do not move by velocity
    }
    if (id_) {
        physics_->World().SetLinearVelocity(*id_, velocity);
    } else {
        def_.linearVelocity = velocity;
    }
}

glm::vec3 RigidBody::AngularVelocity() const {
    return id_ && !def_.trigger ? physics_->World().AngularVelocity(*id_) : glm::vec3(0.0f);
}

void RigidBody::SetAngularVelocity(const glm::vec3& velocity) {
    if (def_.trigger || (!def_.kinematic && def_.mass <= 0.0f)) {
        return;
    }
    if (id_) {
        physics_->World().SetAngularVelocity(*id_, velocity);
    } else {
        def_.angularVelocity = velocity;
    }
}

bool RigidBody::IsAsleep() const {
    return id_ && physics_->World().IsAsleep(*id_);
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == def_.kinematic) {
        return;
    }
    def_.kinematic = kinematic;
    if (id_) {
        PushNodeToBody();  // a switch made right after a move keeps the move
        physics_->World().SetKinematic(*id_, kinematic);
    }
}

void RigidBody::SetCarried(bool carried) {
    if (carried == carried_) {
        return;
    }
    carried_ = carried;
    if (!carried) {
        PushNodeToBody();
    }
}

void RigidBody::PushNodeToBody() {
    if (!id_ || carried_) {
        return;
    }
    PhysicsWorld& world = physics_->World();
    const Node& n = node();
    if (n.Layer() != syncedLayer_) {
        world.SetLayer(*id_, n.Layer());
        syncedLayer_ = n.Layer();
    }
    const std::uint64_t stamp = n.PoseStamp();
    if (stamp == syncedStamp_) {
        return;  // neither the node nor a parent was touched since the last sync
    }
    syncedStamp_ = stamp;
    // World poses are compared, so a body also follows when a parent of its node was moved,
    // and a node set again to the pose it had is no teleport.
    const glm::vec3 position = n.WorldPosition();
    const glm::quat rotation = n.WorldRotation();
    if (position != syncedPosition_ || rotation != syncedRotation_) {
        world.SetPose(*id_, position, rotation);
        syncedPosition_ = position;
        syncedRotation_ = rotation;
    }
}

void RigidBody::PullBodyToNode() {
    if (!id_ || carried_) {
        return;
    }
    const bool moves = def_.kinematic || (def_.mass > 0.0f && !def_.trigger);
    if (!moves) {
        return;
    }
    PhysicsWorld& world = physics_->World();
    // A body asleep since the last pull has not moved: its node already holds its pose.
    const bool asleep = world.IsAsleep(*id_);
    if (asleep && pulledAsleep_) {
        return;
    }
    pulledAsleep_ = asleep;
    glm::vec3 position;
    glm::quat rotation;
    world.Pose(*id_, position, rotation);
    Node& n = node();
    if (!n.SetWorldPose(position, rotation)) {
        MarkSynced();  // the node holds what its parents' inverse made of the pose
        return;
    }
    syncedPosition_ = position;
    syncedRotation_ = rotation;
    syncedStamp_ = n.PoseStamp();
}

}  // namespace engine
