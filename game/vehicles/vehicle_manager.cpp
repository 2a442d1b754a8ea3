#include "game/vehicles/vehicle_manager.h"

#include "engine/scene/node.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"

namespace game {

Vehicle& VehicleManager::Create(int grade) const {
    const engine::NodeTemplate& recipe = vehicleTemplates.at(static_cast<std::size_t>(grade));
    return *recipe.Instantiate(VehicleContainer::Ins().node()).GetBehaviour<Vehicle>();
}

Vehicle& VehicleManager::SpawnControlledVehicle(int grade, glm::vec3 position) {
    Vehicle& vehicle = Create(grade);
    vehicle.SpawnControlled(position);
    return vehicle;
}

Vehicle& VehicleManager::SpawnUncontrolledVehicle(int grade, glm::vec3 position) {
    Vehicle& vehicle = Create(grade);
    vehicle.SpawnUncontrolled(position);
    return vehicle;
}

bool VehicleManager::CheckVehicleMotion() const {
    float sum = 0.0f;
    for (const Vehicle* vehicle : VehicleContainer::Ins().Vehicles()) {
        if (vehicle->node().IsDestroyed() || !vehicle->node().ActiveInHierarchy()) {
            continue;  // cleared away this frame; gone from the board
        }
        if (vehicle->State() != VehicleState::NORMAL) {
            return true;
        }
        sum += vehicle->GetMotion();
    }
    return sum > minFinishMotion;
}

}  // namespace game
