#pragma once

// engine/scene/: The scene: nodes, behaviours, handles, templates, timed calls and the frame loop.

#include <memory>

#include "engine/routines/routine.h"
#include "engine/routines/routine_host.h"
#include "engine/scene/contact.h"
#include "engine/scene/handle.h"

namespace engine {

class Node;
class Scene;

// Behaviour::enabled: reads and writes like a bool. Switching it on tells the scene that a
// behaviour may be due to start, so frames in which nothing can start skip the search.
class EnabledFlag {
public:
    EnabledFlag() = default;
    EnabledFlag(const EnabledFlag&) = delete;
    EnabledFlag& operator=(const EnabledFlag&) = delete;
    EnabledFlag& operator=(bool on) {
        if (on && !on_ && startDue_ != nullptr) {
            *startDue_ = true;
        }
        on_ = on;
        return *this;
    }
    operator bool() const { return on_; }

private:
    friend class Behaviour;
    bool on_ = true;
    bool* startDue_ = nullptr;  // the scene's flag
};

// A component on a node: the game's objects are behaviours. Create one with
// node.AddBehaviour<T>(args...); the base constructor picks up that node, so node() already works
// inside the derived constructor.
//
// Hooks, called by the scene in the frame order documented in scene.h:
// - Start: once, before the first Update, in the first frame the behaviour is active.
// - Update: every frame while the node is active in the hierarchy and the behaviour enabled.
// - OnContactBegin / OnTrigger*: after the physics step that produced them.
// - OnDisable / OnEnable: when the node's active-in-hierarchy state changes.
// - OnDestroy: at the end of the frame in which the node was destroyed.
class Behaviour : public RoutineHost {
public:
    Behaviour();
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    Node& node() const { return *node_; }
    Scene& scene() const;

    EnabledFlag enabled;
    bool IsActiveAndEnabled() const;

    // Runs the routine's first step now; later steps run in the routine phase of later frames.
    // A host whose node is inactive starts nothing, the same as deactivating it would have ended
    // it.
    void StartRoutine(Routine routine);
    // Ends every routine of this behaviour without further steps.
    void StopAllRoutines();

    // True once its node is destroyed: the routines it hosts take no further step.
    bool RoutinesEnded() const override;

    // Expires when the behaviour is destroyed; see Handle.
    std::weak_ptr<const void> LifeToken() const { return life_; }

    virtual void Start() {}
    // Called only on classes that override it: AddBehaviour sees whether the class has an Update
    // of its own, so the frame loop skips the rest (most interface widgets).
    virtual void Update() {}
    virtual void OnContactBegin(const Contact& /*contact*/) {}
    virtual void OnTriggerEnter(Node& /*other*/) {}
    virtual void OnTriggerStay(Node& /*other*/) {}
    virtual void OnTriggerExit(Node& /*other*/) {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;
    Node* node_;
    bool started_ = false;
    bool updates_ = false;  // the class overrides Update
    // The active state last told through OnEnable / OnDisable (the node's state when added).
    bool toldActive_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine
