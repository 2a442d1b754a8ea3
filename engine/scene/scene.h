#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/input/pointer.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/pause_hold.h"

namespace engine {

// Something stepped in the physics phase of every frame (the physics world's bridge to the scene).
class FramePhysics {
public:
    virtual ~FramePhysics() = default;
    // Steps the simulation over the frame's delta (seconds of frame time) and delivers the contact
    // and trigger reports of those steps to the behaviours.
    virtual void StepFrame(float deltaTime) = 0;
};

// The scene: the node tree, its behaviours, routines, clocks and the frame loop.
//
// Frame order of RunFrame, which the game's timing rules depend on:
//   1. input     the app has written pointer() before the call
//   2. physics   fixed steps; contacts and trigger reports are delivered after each step
//   3. update    Start (first frame only) then Update of every active behaviour, in creation order
//   4. routines  waiting routines whose wait is over resume
//   5. destroy   nodes destroyed during the frame are freed, OnDestroy first
//   6. render    the app draws after the call
// Nodes and behaviours created during a frame take part from the next frame on.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& Root() { return *root_; }
    // A new node under the parent (the root when none is given).
    Node& CreateNode(std::string name, Node* parent = nullptr);

    // Runs one frame. deltaTime: seconds of frame time since the last frame; realTime: seconds of
    // real time since the application started.
    void RunFrame(float deltaTime, double realTime);

    // Paused while any PauseHold on it lives (the pause menu, the window away). While paused a
    // frame only counts and frees destroyed nodes: no physics, no Update, no routine resumes, and
    // the clocks stand still. RealTime leaves the paused spans out, so a routine's timed wait goes
    // on where it stopped; the span between two frames counts as paused when the scene was
    // paused at the first of them or a pause ended within it, so time away with no frames at all
    // (a hidden window) counts for nothing either. The interface's input (UiInput) still works.
    bool Paused() const { return pauses_ > 0; }

    float DeltaTime() const { return deltaTime_; }
    double GameTime() const { return gameTime_; }
    // Seconds of real time the game has run: since the application started, less the pauses.
    double RealTime() const { return realTime_; }
    unsigned long long FrameCount() const { return frame_; }

    Random& random() { return random_; }
    Pointer& pointer() { return pointer_; }
    RoutineScheduler& routines() { return routines_; }

    // The physics bridge; it must outlive the scene's nodes or be unset first.
    void SetPhysics(FramePhysics* physics) { physics_ = physics; }

    // Frees the destroyed nodes now; RunFrame does this at the end of every frame.
    void FlushDestroyed();

private:
    friend class Node;
    friend class Behaviour;
    friend class PauseHold;
    void AddPause() { ++pauses_; }
    void RemovePause() {
        if (--pauses_ == 0) {
            resumedSinceFrame_ = true;
        }
    }
    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void QueueDestroy(Node& node) { destroyQueue_.push_back(&node); }
    void UpdateBehaviours();
    // Drops the freed and started entries from the lists, unless a walk holds their indices.
    void CompactBehaviours();

    RoutineScheduler routines_;
    Random random_;
    Pointer pointer_;
    FramePhysics* physics_ = nullptr;
    // Both in creation order; destroyed ones become null until the end of the frame. The frame
    // walks only these, not every behaviour: most never override Update and start once.
    std::vector<Behaviour*> unstarted_;  // not yet started: waiting for their first active frame
    std::vector<Behaviour*> updaters_;   // overriding Update, started or not
    std::vector<Node*> destroyQueue_;
    bool compactBehaviours_ = false;
    bool walking_ = false;
    // Something may start next frame: a behaviour was added or switched on, or a node became
    // active. Until then the start search, over every behaviour never yet active, is skipped.
    bool startDue_ = false;       // inside UpdateBehaviours: the lists keep their indices
    std::unique_ptr<Node> root_;  // last member: freed first
    float deltaTime_ = 0.0f;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    double appTime_ = 0.0;            // the app's real time at the last frame
    double pausedTime_ = 0.0;         // real time spent paused
    int pauses_ = 0;                  // the PauseHolds alive
    bool pausedAtFrame_ = false;      // paused when the last frame ran
    bool resumedSinceFrame_ = false;  // the last pause ended since then
    unsigned long long frame_ = 0;
    std::uint64_t poseClock_ = 0;  // raised by every change of a node's transform
};

}  // namespace engine
