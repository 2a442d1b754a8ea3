#include "game/vehicles/vehicle_manager.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <optional>

#include "engine/physics/scene/physics_scene.h"
#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/node.h"
#include "game/common/layer_manager.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"

namespace game {
namespace {

// False for a vehicle cleared away this frame: it is gone from the board.
bool OnTheBoard(const Vehicle& vehicle) {
    return !vehicle.node().IsDestroyed() && vehicle.node().ActiveInHierarchy();
}

// How far below a vehicle's centre its support may lie, world units: a vehicle's half height
// and some.
constexpr float SUPPORT_REACH = 1.0f;

}  // namespace

Vehicle& VehicleManager::Create(int grade) const {
    const engine::NodeTemplate& recipe = vehicleTemplates.at(static_cast<std::size_t>(grade));
    return *recipe.Instantiate(container_.node()).GetBehaviour<Vehicle>();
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

float VehicleManager::MotionOverSupport(const Vehicle& vehicle) const {
    const float motion = vehicle.GetMotion();
    if (motion <= 0.0f) {
        return motion;
    }
    // What lies right under the vehicle, apart from vehicles: the board, the cart or a column.
    const LayerManager& layers = layers_;
    const std::uint32_t vehicles =
        layers.MControlled() | layers.MUncontrolled() | layers.MDestroying();
    const engine::Ray down{vehicle.node().WorldPosition(), glm::vec3(0.0f, -1.0f, 0.0f)};
    const std::optional<engine::SceneRayHit> support = physics.RayCast(down, ~vehicles);
    if (!support) {
        // Nothing at all below: it has left the board (pushed over an edge by the cart, say)
        // and falls for good, which is no motion on the board.
        return 0.0f;
    }
    if (support->body == nullptr || support->distance > SUPPORT_REACH) {
        return motion;
    }
    return glm::length(vehicle.body.Velocity() - support->body->Velocity());
}

bool VehicleManager::AnyVehicleChanging() const {
    const auto& vehicles = container_.Vehicles();
    return std::any_of(vehicles.begin(), vehicles.end(), [](const Vehicle* vehicle) {
        return OnTheBoard(*vehicle) && vehicle->State() != VehicleState::NORMAL;
    });
}

bool VehicleManager::CheckVehicleMotion() const {
    float sum = 0.0f;
    for (const Vehicle* vehicle : container_.Vehicles()) {
        if (!OnTheBoard(*vehicle)) {
            continue;
        }
        if (vehicle->State() != VehicleState::NORMAL) {
            return true;
        }
        sum += MotionOverSupport(*vehicle);
        // Speeds only add up: once over the bound the board is in motion, and the vehicles
        // left need no look at their supports (a ray each).
        if (sum > minFinishMotion) {
            return true;
        }
    }
    return false;
}

}  // namespace game
