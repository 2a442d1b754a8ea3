#include "game/vehicles/vehicle_states.h"

#include "game/vehicles/vehicle.h"

namespace game {

void NormalVehicle::OnCollide(IVehicle& other) {
    const VehicleState partner = other.State();
    if (partner != VehicleState::NORMAL && partner != VehicleState::OVERLOADING) {
        return;
    }
    // The first state entry replaces this object: only the vehicles are used from here on.
    game::Vehicle& a = vehicle_;
    game::Vehicle& b = other.Vehicle();
    // The vehicle spawned later composes where it stands; the older one goes.
    if (a.SpawnId() > b.SpawnId()) {
        a.SetComposingVehicle();
        b.SetExplodingVehicle();
    } else {
        a.SetExplodingVehicle();
        b.SetComposingVehicle();
    }
}

void NormalVehicle::OnOverload() { vehicle_.SetOverloadingVehicle(); }

void OverloadingVehicle::OnResume() { vehicle_.SetNormalVehicle(); }

}  // namespace game
