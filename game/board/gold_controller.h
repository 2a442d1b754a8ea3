#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine {
class ClipPlayer;
class Node;
}  // namespace engine

namespace game {

class EffectManager;
class VehicleContainer;

// A gold pickup on one cell: a vehicle that enters its trigger volume overloads, the pickup
// counts for the victory's gold, and its gold piece hides for `spawnInterval` before it comes
// back with its clip. The volume stays where it is while the gold is hidden, so every vehicle
// that enters is overloaded and counted; each entry restarts the wait.
class GoldController : public engine::Behaviour {
public:
    // It counts each pickup in the container and plays the gold effect.
    GoldController(VehicleContainer& container, EffectManager& effects)
        : container_(container), effects_(effects) {}

    // Set by the scene.
    float spawnInterval = 1.0f;         // seconds of real time before a taken gold piece comes back
    engine::Handle<engine::Node> gold;  // the visible gold piece
    engine::Handle<engine::ClipPlayer> anim;  // its first clip plays when the gold comes back

    void OnTriggerEnter(engine::Node& other) override;

private:
    engine::Routine Respawn();

    VehicleContainer& container_;
    EffectManager& effects_;
};

}  // namespace game
