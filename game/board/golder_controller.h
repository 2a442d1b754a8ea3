#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine {
class Node;
class RigidBody;
}  // namespace engine

namespace game {

class EffectManager;
class VehicleContainer;

// A gold carrier: crosses the board along its track, each run from a randomly chosen end to the
// other, waiting hidden at the start of each run. It explodes every vehicle it runs into, counts
// the hit for the victory's gold and starts over hidden at a random end. Its body is kinematic
// and moved by velocity. It runs from Build until the next board build destroys it.
class GolderController : public engine::Behaviour {
public:
    // It counts each hit in the container and plays the gold effect.
    GolderController(VehicleContainer& container, EffectManager& effects)
        : container_(container), effects_(effects) {}

    // Set by the scene.
    float interval = 1.0f;  // seconds of real time waited, hidden, before each run
    float speed = 1.0f;     // world units per second
    float min = 0.01f;      // arrival distance, world units
    engine::Handle<engine::RigidBody> rigidbody;
    engine::Handle<engine::Node> renderer;  // the visible part, hidden between runs

    // Set by Build: the two ends of the track.
    engine::Handle<engine::Node> st;
    engine::Handle<engine::Node> et;

    void Build(engine::Node& st, engine::Node& et);

    // A vehicle it runs into explodes (bodies that are no vehicles change nothing).
    void OnContactBegin(const engine::Contact& contact) override;

private:
    engine::Routine Move();
    engine::RigidBody& Body() const;
    engine::Node& Renderer() const;

    VehicleContainer& container_;
    EffectManager& effects_;
};

}  // namespace game
