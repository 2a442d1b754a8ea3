/*
 * Drives the carrier with one endless routine that alternates a hidden wait and a run along the
 * track. Build supplies the track ends and starts the routine; hitting a vehicle replaces it with
 * a new one, so the old run stops steering the body.
 */
#include "game/board/golder_controller.h"

#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>

#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/board/facing.h"
#include "game/effects/effect_manager.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"

namespace game {
namespace {

engine::Node& TrackEnd(const engine::Handle<engine::Node>& end, const char* which) {
    if (!end) {
        throw std::logic_error(std::string("GolderController.") + which +
                               " is not set (or its node is gone): MapManager.BuildGolder sets it");
    }
    return *end;
}

}  // namespace

void GolderController::Build(engine::Node& start, engine::Node& end) {
    st = engine::HandleTo(start);
    et = engine::HandleTo(end);
    StartRoutine(Move());
}

engine::RigidBody& GolderController::Body() const {
    if (!rigidbody) {
        throw std::logic_error("GolderController on '" + node().Name() +
                               "' has no rigidbody: its template sets the carrier's body");
    }
    return *rigidbody;
}

engine::Node& GolderController::Renderer() const {
    if (!renderer) {
        throw std::logic_error("GolderController on '" + node().Name() +
                               "' has no renderer: its template sets the visible part");
    }
    return *renderer;
}

engine::Routine GolderController::Move() {
    while (true) {
        Renderer().SetActive(false);
        // After a hit the body still has its driving velocity and would drift away from the start
        // during the wait.
        Body().SetVelocity(glm::vec3(0.0f));
        // The upper bound is exclusive, so the draw is 0 or 1 and either end can be the start.
        const bool fromSt = scene().random().Range(0, 2) == 0;
        // Both ends are copied as positions for the whole run; moving a track node takes effect
        // from the next run.
        const glm::vec3 start = TrackEnd(fromSt ? st : et, fromSt ? "st" : "et").WorldPosition();
        const glm::vec3 end = TrackEnd(fromSt ? et : st, fromSt ? "et" : "st").WorldPosition();
        engine::Node& carrier = Body().node();
        carrier.SetWorldPosition(start);
        // The heading is set once here, and the run below follows the body's forward axis.
        TurnToward(carrier, end);
        co_await engine::WaitRealSeconds{interval};

        Renderer().SetActive(true);
        while (glm::distance(Body().node().WorldPosition(), end) > min) {
            Body().SetVelocity(Body().node().Forward() * speed);
            co_await engine::NextFrame{};
        }
    }
}

void GolderController::OnContactBegin(const engine::Contact& contact) {
    Vehicle* vehicle = contact.other != nullptr ? contact.other->GetBehaviour<Vehicle>() : nullptr;
    if (vehicle == nullptr) {
        return;
    }
    // Back to a hidden wait at a fresh end of the track, at once.
    StopAllRoutines();
    StartRoutine(Move());
    vehicle->SetExplodingVehicle();
    container_.IncreaseGolderCount();
    // The effect plays at the vehicle, since the restarted routine moves the carrier to an end of
    // the track.
    effects_.PlayGoldExplosion(vehicle->node().WorldPosition());
}

}  // namespace game
