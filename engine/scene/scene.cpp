#include "engine/scene/scene.h"

#include <algorithm>
#include <functional>

namespace engine {

Scene::Scene() : root_(std::make_unique<Node>(*this, "root", nullptr)) {}

Scene::~Scene() {
    // Behaviours may refer to each other while they go; drop them before the tree unwinds.
    unstarted_.clear();
    updaters_.clear();
    root_.reset();
}

Node& Scene::CreateNode(std::string name, Node* parent) {
    return (parent ? *parent : *root_).CreateChild(std::move(name));
}

void Scene::RunFrame(float deltaTime, double realTime) {
    ++frame_;
    if (pausedAtFrame_ || resumedSinceFrame_) {
        pausedTime_ += realTime - appTime_;
    }
    appTime_ = realTime;
    pausedAtFrame_ = Paused();
    resumedSinceFrame_ = false;
    if (pausedAtFrame_) {
        deltaTime_ = 0.0f;
        FlushDestroyed();
        return;
    }
    deltaTime_ = deltaTime;
    gameTime_ += deltaTime;
    realTime_ = realTime - pausedTime_;
    routines_.SetTime(frame_, realTime_, gameTime_);

    if (physics_ != nullptr) {
        physics_->StepFrame(deltaTime);
    }
    UpdateBehaviours();
    routines_.RunPhase();
    FlushDestroyed();
}

void Scene::UpdateBehaviours() {
    walking_ = true;
    // Snapshot the counts: behaviours added during the pass start next frame. Index loops with
    // null checks: a hook may add behaviours (the lists grow) or free some (they become null).
    const std::size_t waiting = startDue_ ? unstarted_.size() : 0;
    startDue_ = false;  // what the Start calls add or switch on raises it again
    for (std::size_t i = 0; i < waiting; ++i) {
        Behaviour* behaviour = unstarted_[i];
        if (behaviour == nullptr || !behaviour->enabled || !behaviour->node_->ActiveInHierarchy()) {
            continue;
        }
        unstarted_[i] = nullptr;
        compactBehaviours_ = true;
        behaviour->started_ = true;
        behaviour->Start();
    }
    const std::size_t count = updaters_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = updaters_[i];
        if (behaviour != nullptr && behaviour->started_ && behaviour->enabled &&
            behaviour->node_->ActiveInHierarchy()) {
            behaviour->Update();
        }
    }
    walking_ = false;
    CompactBehaviours();
}

void Scene::Register(Behaviour& behaviour) {
    startDue_ = true;
    unstarted_.push_back(&behaviour);
    if (behaviour.updates_) {
        updaters_.push_back(&behaviour);
    }
}

void Scene::Unregister(Behaviour& behaviour) {
    for (std::vector<Behaviour*>* list : {&unstarted_, &updaters_}) {
        auto it = std::find(list->begin(), list->end(), &behaviour);
        if (it != list->end()) {
            *it = nullptr;
            compactBehaviours_ = true;
        }
    }
}

void Scene::CompactBehaviours() {
    if (compactBehaviours_ && !walking_) {
        std::erase(unstarted_, nullptr);
        std::erase(updaters_, nullptr);
        compactBehaviours_ = false;
    }
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more nodes; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        std::vector<Node*> batch;
        batch.swap(destroyQueue_);
        std::vector<Node*> roots;
        for (Node* node : batch) {
            // A node under another destroyed node goes with its ancestor.
            const bool underDestroyed = std::any_of(batch.begin(), batch.end(), [&](Node* other) {
                return other != node && node->IsDescendantOf(*other);
            });
            if (!underDestroyed) {
                roots.push_back(node);
            }
        }
        // Index loops: OnDestroy may add behaviours and children, which go too. (Freed nodes
        // cannot move: SetParent refuses them.)
        std::function<void(Node&)> farewell = [&](Node& n) {
            n.freeing_ = true;
            for (std::size_t i = 0; i < n.behaviours_.size(); ++i) {
                Behaviour& behaviour = *n.behaviours_[i];
                behaviour.StopAllRoutines();
                behaviour.OnDestroy();
            }
            for (std::size_t i = 0; i < n.children_.size(); ++i) {
                farewell(*n.children_[i]);
            }
        };
        for (Node* root : roots) {
            farewell(*root);
        }
        // Nodes that OnDestroy queued inside the subtrees about to be freed go with them.
        std::erase_if(destroyQueue_, [](Node* node) { return node->freeing_; });
        for (Node* root : roots) {
            root->parent_->DetachChild(*root);  // frees the subtree
        }
    }
    CompactBehaviours();
}

}  // namespace engine
