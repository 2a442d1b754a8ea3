#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"

namespace engine {

Node* Node::constructing_ = nullptr;

Node::Node(Scene& scene, std::string name, Node* parent)
    : scene_(&scene), name_(std::move(name)), parent_(parent) {}

Node::~Node() {
    // One order of freeing on every standard library (each frees a vector's elements in an
    // order of its own): handles expire, then the behaviours go first to last, then the
    // children. The physics world fills the places that removed bodies leave from its ends, so
    // the order of removal decides the order in which the next bodies are stepped.
    life_.reset();
    std::vector<std::unique_ptr<Behaviour>> behaviours = std::move(behaviours_);
    for (std::unique_ptr<Behaviour>& behaviour : behaviours) {
        behaviour.reset();
    }
    std::vector<std::unique_ptr<Node>> children = std::move(children_);
    for (std::unique_ptr<Node>& child : children) {
        child.reset();
    }
}

Node& Node::CreateChild(std::string name) {
    children_.push_back(std::make_unique<Node>(*scene_, std::move(name), this));
    Node& child = *children_.back();
    child.layer_ = layer_;
    child.activeInHierarchy_ = activeInHierarchy_;
    return child;
}

std::unique_ptr<Node> Node::DetachChild(Node& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const std::unique_ptr<Node>& c) { return c.get() == &child; });
    if (it == children_.end()) {
        return nullptr;
    }
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    return owned;
}

void Node::SetParent(Node& parent) {
    if (&parent == parent_) {
        return;
    }
    if (parent.IsDescendantOf(*this) || &parent == this) {
        throw std::logic_error("cannot move node '" + name_ + "' under its own descendant '" +
                               parent.name_ + "'");
    }
    if (parent_ == nullptr) {
        throw std::logic_error("the scene's root node cannot be moved");
    }
    if (freeing_ || parent.freeing_) {
        throw std::logic_error("node '" + name_ + "' cannot move while it or '" + parent.name_ +
                               "' is being freed");
    }
    const bool wasActive = ActiveInHierarchy();
    const glm::vec3 position = WorldPosition();
    const glm::quat rotation = WorldRotation();
    std::unique_ptr<Node> owned = parent_->DetachChild(*this);
    parent.children_.push_back(std::move(owned));
    parent_ = &parent;
    SetWorldPosition(position);
    SetWorldRotation(rotation);
    const bool isActive = activeSelf_ && parent.activeInHierarchy_;
    scene_->TellMoved(*this);
    if (wasActive != isActive) {
        OnHierarchyActiveChanged(isActive);
    }
}

Node* Node::Find(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
        if (Node* found = child->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
    for (const Node* node = parent_; node != nullptr; node = node->parent_) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

glm::mat4 Node::WorldMatrix() const {
    // Translation * rotation * scale, written out: the rotation's columns scaled, the position
    // as the last column. The same values as multiplying the three out, at a fraction of the
    // cost (interface hit tests ask it of deep trees every frame).
    glm::mat4 local = glm::mat4_cast(localRotation_);
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = glm::vec4(localPosition_, 1.0f);
    return parent_ ? parent_->WorldMatrix() * local : local;
}

// Poses are walked up the parents with rotations and scales directly: far cheaper than building
// and multiplying matrices, and physics syncs every body's pose every step.
glm::vec3 Node::WorldPosition() const {
    glm::vec3 position = localPosition_;
    for (const Node* node = parent_; node != nullptr; node = node->parent_) {
        position = node->localPosition_ + node->localRotation_ * (node->localScale_ * position);
    }
    return position;
}

glm::quat Node::WorldRotation() const {
    glm::quat rotation = localRotation_;
    for (const Node* node = parent_; node != nullptr; node = node->parent_) {
        rotation = node->localRotation_ * rotation;
    }
    return rotation;
}

namespace {

bool IsIdentity(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    return position == glm::vec3(0.0f) && rotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) &&
           scale == glm::vec3(1.0f);
}

}  // namespace

bool Node::HasPlainParents() const {
    for (const Node* node = parent_; node != nullptr; node = node->parent_) {
        if (!IsIdentity(node->localPosition_, node->localRotation_, node->localScale_)) {
            return false;
        }
    }
    return true;
}

void Node::SetWorldPosition(const glm::vec3& position) {
    TouchPose();
    if (HasPlainParents()) {
        localPosition_ = position;
        return;
    }
    localPosition_ = glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(position, 1.0f));
}

void Node::SetWorldRotation(const glm::quat& rotation) {
    TouchPose();
    localRotation_ = parent_ ? glm::inverse(parent_->WorldRotation()) * rotation : rotation;
}

bool Node::SetWorldPose(const glm::vec3& position, const glm::quat& rotation) {
    if (HasPlainParents()) {
        TouchPose();
        localPosition_ = position;
        localRotation_ = rotation;
        return true;
    }
    SetWorldPosition(position);
    SetWorldRotation(rotation);
    return false;
}

void Node::SetLocalPosition(const glm::vec3& position) {
    TouchPose();
    localPosition_ = position;
}

void Node::SetLocalRotation(const glm::quat& rotation) {
    TouchPose();
    localRotation_ = rotation;
}

void Node::SetLocalScale(const glm::vec3& scale) {
    TouchPose();
    localScale_ = scale;
}

void Node::TouchPose() {
    poseChangedAt_ = ++scene_->poseClock_;
}

std::uint64_t Node::PoseStamp() const {
    // Every change takes a fresh, larger value of the clock, so the newest change along the
    // chain moves the stamp; a move to another parent touches the node itself.
    std::uint64_t stamp = poseChangedAt_;
    for (const Node* node = parent_; node != nullptr; node = node->parent_) {
        stamp = std::max(stamp, node->poseChangedAt_);
    }
    return stamp;
}

glm::vec3 Node::Forward() const {
    return WorldRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}

void Node::SetActive(bool active) {
    if (active == activeSelf_) {
        return;
    }
    activeSelf_ = active;
    // Against the node's own state, not the parent's: inside a parent's change that has not
    // reached this node yet, the two differ.
    const bool inHierarchy = active && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (inHierarchy != activeInHierarchy_) {
        OnHierarchyActiveChanged(inHierarchy);
    }
}

void Node::OnHierarchyActiveChanged(bool active) {
    activeInHierarchy_ = active;
    if (active) {
        scene_->startDue_ = true;
    }
    // The hooks may add, move or destroy nodes and behaviours, or switch this node back. Added
    // ones start in the state just set and are told nothing; each behaviour is told only a state
    // it has not been told; and once a nested change has overtaken this one, that change has
    // made its own calls and this walk stops.
    for (std::size_t i = 0; i < behaviours_.size() && activeInHierarchy_ == active; ++i) {
        Behaviour& behaviour = *behaviours_[i];
        if (behaviour.toldActive_ == active) {
            continue;
        }
        behaviour.toldActive_ = active;
        if (!active) {
            behaviour.StopAllRoutines();
            behaviour.OnDisable();
        } else {
            behaviour.OnEnable();
        }
    }
    if (children_.empty()) {
        return;
    }
    // Over a copy: a hook may move a child away (it then follows its new parent).
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) {
        children.push_back(child.get());
    }
    for (Node* child : children) {
        if (activeInHierarchy_ != active) {
            return;
        }
        const bool childActive = active && child->activeSelf_;
        if (child->parent_ == this && child->activeInHierarchy_ != childActive) {
            child->OnHierarchyActiveChanged(childActive);
        }
    }
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw std::out_of_range("layer " + std::to_string(layer) + " of node '" + name_ +
                                "' is outside 0..31");
    }
    layer_ = layer;
}

void Node::RegisterBehaviour(Behaviour& behaviour) {
    behaviour.toldActive_ = activeInHierarchy_;
    scene_->Register(behaviour);
}

bool Node::IsDestroyed() const {
    for (const Node* node = this; node != nullptr; node = node->parent_) {
        if (node->destroyRequested_) {
            return true;
        }
    }
    return false;
}

void Node::Destroy() {
    if (destroyRequested_) {
        return;
    }
    if (parent_ == nullptr) {
        throw std::logic_error("the scene's root node cannot be destroyed");
    }
    destroyRequested_ = true;
    scene_->QueueDestroy(*this);
}

}  // namespace engine
