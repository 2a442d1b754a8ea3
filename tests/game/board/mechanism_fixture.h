#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/audio/null_audio_device.h"
#include "engine/scene/node.h"
#include "game/common/layer_manager.h"
#include "game/effects/build_effects.h"
#include "game/vehicles/build_vehicles.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_manager.h"
#include "tests/game/board/board_fixture.h"

namespace game::testing {

// A board scene with what the mechanisms act on: the effect manager on the silent device, and
// the vehicles with their counters.
class MechanismFixture : public BoardFixture {
protected:
    MechanismFixture() {
        SceneContext ctx = ContextFor(sceneData);
        BuildEffects(ctx);
        vehicles = std::make_unique<VehicleObjects>(BuildVehicles(ctx));
        vehicles->container.Init(vehicles->manager.VehicleTypeCount());
    }
    // The scene's nodes go first: their audio sources need the device.
    ~MechanismFixture() override {
        for (std::size_t i = 0; i < scene.Root().ChildCount(); ++i) {
            scene.Root().Child(i).Destroy();
        }
        scene.FlushDestroyed();
    }

    Vehicle& SpawnVehicle(glm::vec3 position) {
        return vehicles->manager.SpawnUncontrolledVehicle(0, position);
    }
    VehicleContainer& Counters() { return vehicles->container; }

    nlohmann::json emptyData = nlohmann::json::object();
    SceneValues sceneData{emptyData, "scene.json"};
    std::unique_ptr<VehicleObjects> vehicles;
};

}  // namespace game::testing
