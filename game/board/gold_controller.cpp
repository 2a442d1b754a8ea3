/*
 * Handles a vehicle's entry into the trigger, keeping a single respawn wait alive however often
 * vehicles enter.
 */
#include "game/board/gold_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"
#include "game/effects/effect_manager.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"

namespace game {

void GoldController::OnTriggerEnter(engine::Node& other) {
    Vehicle* vehicle = other.GetBehaviour<Vehicle>();
    if (vehicle == nullptr) {
        return;
    }
    vehicle->SetOverloadingVehicle();
    // Without this stop, an earlier wait would go on and show the gold before the newest wait is
    // over.
    StopAllRoutines();
    StartRoutine(Respawn());
    effects_.PlayGoldExplosion(node().WorldPosition());
    container_.IncreaseGoldCount();
}

engine::Routine GoldController::Respawn() {
    if (gold) {
        gold->SetActive(false);
    }
    co_await engine::WaitRealSeconds{spawnInterval};
    // The handle is tested again because the node may be gone after the wait.
    if (gold) {
        gold->SetActive(true);
    }
    // The player's first clip is its default one.
    if (anim && !anim->ClipNames().empty()) {
        anim->Play(anim->ClipNames().front());
    }
}

}  // namespace game
