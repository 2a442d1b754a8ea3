#include "engine/scene/scene.h"

#include <algorithm>
#include <functional>

namespace engine {

Scene::Scene() : root_(std::make_unique<Node>(*this, "root", nullptr)) {}

Scene::~Scene() {
    // Behaviours may refer to each other while they go; drop them before the tree unwinds.
    behaviours_.clear();
    root_.reset();
}

Node& Scene::CreateNode(std::string name, Node* parent) {
    return (parent ? *parent : *root_).CreateChild(std::move(name));
}

void Scene::RunFrame(float deltaTime, double realTime) {
    ++frame_;
    if (paused_) {
        pausedTime_ += realTime - appTime_;
        appTime_ = realTime;
        deltaTime_ = 0.0f;
        FlushDestroyed();
        return;
    }
    appTime_ = realTime;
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
    // Snapshot the count: behaviours added during the pass start next frame.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        if (behaviour == nullptr || behaviour->started_ || !behaviour->IsActiveAndEnabled()) {
            continue;
        }
        behaviour->started_ = true;
        behaviour->Start();
    }
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        if (behaviour != nullptr && behaviour->started_ && behaviour->updates_ &&
            behaviour->IsActiveAndEnabled()) {
            behaviour->Update();
        }
    }
}

void Scene::Unregister(Behaviour& behaviour) {
    auto it = std::find(behaviours_.begin(), behaviours_.end(), &behaviour);
    if (it != behaviours_.end()) {
        *it = nullptr;
        compactBehaviours_ = true;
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
    if (compactBehaviours_) {
        std::erase(behaviours_, nullptr);
        compactBehaviours_ = false;
    }
}

}  // namespace engine
