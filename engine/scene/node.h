#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {

class Scene;

// A node of the scene tree: a name, a transform relative to its parent, an active flag, a physics
// layer, children and behaviours. Nodes are made by Scene::CreateNode or Node::CreateChild and end
// through Destroy, which takes effect at the end of the frame.
class Node {
public:
    Node(Scene& scene, std::string name, Node* parent);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& GetScene() const { return *scene_; }

    // Tree.
    Node* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    Node& Child(std::size_t index) const { return *children_.at(index); }
    Node& CreateChild(std::string name);
    // Moves the node under a new parent, keeping its world position and rotation.
    void SetParent(Node& parent);
    // First descendant (depth first, this node excluded) with the name, or nullptr.
    Node* Find(const std::string& name) const;
    bool IsDescendantOf(const Node& ancestor) const;

    // Local transform, relative to the parent.
    const glm::vec3& LocalPosition() const { return localPosition_; }
    const glm::quat& LocalRotation() const { return localRotation_; }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);
    // Changes whenever the world transform may have changed: a change of the local transform
    // of this node or of a parent, or a move to another parent. Comparing stamps is far cheaper
    // than comparing world poses, which physics would otherwise do for every body every step.
    std::uint64_t PoseStamp() const;

    // World transform, through all parents.
    glm::mat4 WorldMatrix() const;
    glm::vec3 WorldPosition() const;
    glm::quat WorldRotation() const;
    void SetWorldPosition(const glm::vec3& position);
    void SetWorldRotation(const glm::quat& rotation);
    // Both at once. True when the pose became the local one as it is (the parents are plain),
    // so that the world pose now is exactly what was given.
    bool SetWorldPose(const glm::vec3& position, const glm::quat& rotation);
    // True when no parent moves, turns or scales what is below it: the local pose is the world
    // pose.
    bool HasPlainParents() const;
    // Direction of the node's local +z axis in world space.
    glm::vec3 Forward() const;

    // Active state: a node is active in the hierarchy when it and every parent are active.
    // Deactivation ends the routines of every behaviour below and calls OnDisable.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Physics layer, 0 to 31.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    // Behaviours.
    template <typename T, typename... Args>
    T& AddBehaviour(Args&&... args);
    template <typename T>
    T* GetBehaviour() const;
    // On this node or any node below it (depth first); inactive nodes are skipped unless asked.
    template <typename T>
    T* GetBehaviourInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetBehavioursInChildren(bool includeInactive = false) const;
    // The same, appended to `found`: a caller that keeps the list from frame to frame allocates
    // nothing once it has grown.
    template <typename T>
    void CollectBehavioursInChildren(std::vector<T*>& found, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }

    // Marks the node and its subtree for destruction at the end of the frame.
    void Destroy();
    // True from the Destroy call on this node or any parent; the routines of its behaviours
    // take no further step from then on.
    bool IsDestroyed() const;

    // Expires when the node is freed; see Handle.
    std::weak_ptr<const void> LifeToken() const { return life_; }

private:
    friend class Scene;
    // Set while a behaviour is being constructed, so the Behaviour base can find its node.
    static Node* constructing_;
    friend class Behaviour;

    void OnHierarchyActiveChanged(bool active);
    // The local transform changed: a fresh stamp from the scene's pose clock.
    void TouchPose();
    void RegisterBehaviour(Behaviour& behaviour);
    std::unique_ptr<Node> DetachChild(Node& child);

    Scene* scene_;
    std::string name_;
    Node* parent_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::uint64_t poseChangedAt_ = 0;  // the scene's pose clock at the last change
    bool activeSelf_ = true;
    // Kept up to date on every change of this node's or a parent's active flag: the frame loop
    // asks it of every behaviour every frame.
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool freeing_ = false;  // its subtree is being freed this frame
    int layer_ = 0;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

template <typename T, typename... Args>
T& Node::AddBehaviour(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>,
                  "AddBehaviour needs a class derived from Behaviour");
    Node* outer = constructing_;
    constructing_ = this;
    std::unique_ptr<T> behaviour;
    try {
        behaviour = std::make_unique<T>(std::forward<Args>(args)...);
    } catch (...) {
        constructing_ = outer;
        throw;
    }
    constructing_ = outer;
    T& result = *behaviour;
    // &T::Update names Behaviour's own Update unless T or a class between overrides it.
    result.updates_ = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
    behaviours_.push_back(std::move(behaviour));
    RegisterBehaviour(result);
    return result;
}

template <typename T>
T* Node::GetBehaviour() const {
    for (const auto& behaviour : behaviours_) {
        if (auto* found = dynamic_cast<T*>(behaviour.get())) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
T* Node::GetBehaviourInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return nullptr;
    }
    if (T* found = GetBehaviour<T>()) {
        return found;
    }
    for (const auto& child : children_) {
        if (T* found = child->GetBehaviourInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Node::GetBehavioursInChildren(bool includeInactive) const {
    std::vector<T*> result;
    CollectBehavioursInChildren(result, includeInactive);
    return result;
}

template <typename T>
void Node::CollectBehavioursInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return;
    }
    for (const auto& behaviour : behaviours_) {
        if (auto* match = dynamic_cast<T*>(behaviour.get())) {
            found.push_back(match);
        }
    }
    for (const auto& child : children_) {
        child->CollectBehavioursInChildren(found, includeInactive);
    }
}

}  // namespace engine
