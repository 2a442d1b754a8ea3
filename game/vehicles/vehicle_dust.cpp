#include "game/vehicles/vehicle_dust.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/particles/particle_system.h"
#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"

namespace game {

VehicleDust::VehicleDust(const VehicleContainer& container, engine::ParticleSystem& dust)
    : container_(container), dust_(engine::HandleTo(dust)) {
    dust.SetRandom(&random_);
}

void VehicleDust::Update() {
    engine::ParticleSystem* dust = dust_.Get();
    if (dust == nullptr) {
        return;
    }
    const float dt = scene().DeltaTime();
    for (const Vehicle* vehicle : container_.Vehicles()) {
        if (vehicle->State() != VehicleState::NORMAL || vehicle->body.IsKinematic()) {
            continue;
        }
        const glm::vec3 velocity = vehicle->body.Velocity();
        const glm::vec3 flat(velocity.x, 0.0f, velocity.z);
        const float speed = glm::length(flat);
        if (speed < leastSpeed || std::abs(velocity.y) > mostRising) {
            continue;
        }
        // A share of a particle carries over at random, so that slow slides still leave some.
        const int count = static_cast<int>(speed * dt * perUnit + random_.Range(0.0f, 1.0f));
        if (count > 0) {
            const glm::vec3 half = vehicle->body.Definition().shape.halfExtents;
            // At the wheels behind it.
            const glm::vec3 behind = vehicle->node().WorldPosition() - flat / speed * half.z;
            dust->EmitAt({behind.x, behind.y - half.y + 0.05f, behind.z}, count);
        }
    }
}

}  // namespace game
