#include "game/vehicles/vehicle_dust.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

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
    const std::vector<Vehicle*>& vehicles = container_.Vehicles();
    if (dust == nullptr || vehicles.empty()) {
        return;
    }
    // Every other frame is often enough for puffs that live half a second: two frames' worth.
    sinceLooked_ += scene().DeltaTime();
    looking_ = !looking_;
    if (!looking_) {
        return;
    }
    const float dt = sinceLooked_;
    sinceLooked_ = 0.0f;
    int left = 2 * mostPerFrame;
    // Each frame starts one vehicle further along, so that a budget too small for all the
    // sliding vehicles goes round them.
    firstLooked_ = (firstLooked_ + 1) % vehicles.size();
    for (std::size_t n = 0; n < vehicles.size() && left > 0; ++n) {
        const Vehicle& vehicle = *vehicles[(firstLooked_ + n) % vehicles.size()];
        if (vehicle.State() != VehicleState::NORMAL || vehicle.body.IsKinematic()) {
            continue;
        }
        const glm::vec3 velocity = vehicle.body.Velocity();
        const glm::vec3 flat(velocity.x, 0.0f, velocity.z);
        const float speed = glm::length(flat);
        if (speed < leastSpeed || std::abs(velocity.y) > mostRising) {
            continue;
        }
        owed_ += speed * dt * perUnit;
        const int count = std::min(static_cast<int>(owed_), left);
        if (count == 0) {
            continue;
        }
        owed_ -= static_cast<float>(count);
        left -= count;
        const glm::vec3 half = vehicle.body.Definition().shape.halfExtents;
        // At the wheels behind it.
        const glm::vec3 behind = vehicle.node().WorldPosition() - flat / speed * half.z;
        dust->EmitAt({behind.x, behind.y - half.y + 0.05f, behind.z}, count);
    }
    // What a full budget left unpaid is dropped, not saved up into a burst.
    owed_ = std::min(owed_, 1.0f);
}

}  // namespace game
