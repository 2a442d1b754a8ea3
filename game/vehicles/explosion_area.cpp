#include "game/vehicles/explosion_area.h"

#include "engine/scene/node.h"
#include "game/vehicles/vehicle.h"

namespace game {

void ExplosionArea::OnTriggerStay(engine::Node& other) {
    Vehicle* vehicle = other.GetBehaviour<Vehicle>();
    // Only a NORMAL vehicle reacts, so the reports of every step do not restart its clip.
    if (vehicle != nullptr && vehicle->GetPushDuration() >= safeTime) {
        vehicle->Overload();
    }
}

void ExplosionArea::OnTriggerExit(engine::Node& other) {
    if (Vehicle* vehicle = other.GetBehaviour<Vehicle>()) {
        vehicle->Resume();
    }
}

}  // namespace game
