#pragma once

namespace engine {

class Behaviour;
class Node;
class Scene;

// Told of a scene's changes as they happen: every behaviour added or freed and every node moved
// to another parent. What keeps lists of behaviours (what to draw, what to dress) keeps them up to
// date from these instead of searching the tree every frame.
//
// A watch listens from its construction to its destruction, or until the scene is freed
// (Watches then says no; no call comes while the scene frees its tree).
class BehaviourWatch {
public:
    explicit BehaviourWatch(Scene& scene);
    virtual ~BehaviourWatch();
    BehaviourWatch(const BehaviourWatch&) = delete;
    BehaviourWatch& operator=(const BehaviourWatch&) = delete;

    // True while the watch listens to this scene.
    bool Watches(const Scene& scene) const { return scene_ == &scene; }

protected:
    Scene* WatchedScene() const { return scene_; }

    // Called once the behaviour is constructed and on its node, before its builder has set it
    // up: what needs its settings waits until later.
    virtual void Added(Behaviour& behaviour) = 0;
    // Called from the behaviour's destructor: only its address may be used.
    virtual void Removed(const Behaviour& behaviour) = 0;
    // The node moved under another parent (the tree order of what is below it changed).
    virtual void Moved(Node& /*node*/) {}

private:
    friend class Scene;
    Scene* scene_;
};

}  // namespace engine
