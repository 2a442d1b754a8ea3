#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/audio/null_audio_device.h"
#include "engine/physics/scene/physics_scene.h"
#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/node_template.h"
#include "game/common/layer_manager.h"
#include "game/effects/effect_manager.h"
#include "game/scene_data/scene_context.h"
#include "game/vehicles/build_vehicles.h"
#include "game/vehicles/explosion_area.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_manager.h"
#include "tests/game/common/world_fixture.h"

namespace testing_support {

// The game's world (WorldFixture), a silent effect manager whose effects leave named nodes under
// the root, and the vehicles built from the vehicle data given (the default grades unless told)
// with an explosion area across z = -4 .. -2.
class VehiclesFixture : public WorldFixture {
protected:
    static constexpr int AREA = 13;
    static constexpr const char* EXPLOSION = "effect.vehicleExplosion";
    static constexpr const char* COMPOSE = "effect.compose";

    VehiclesFixture() : VehiclesFixture(nlohmann::json::object()) {}
    explicit VehiclesFixture(nlohmann::json vehicles) : data_({{"vehicles", std::move(vehicles)}}) {
        SetUpEffects();
        nlohmann::json& area = data_["vehicles"]["explosionArea"];
        if (area.is_null()) {
            area = {{"position", {0, 0.5, -3}}, {"size", {6, 1, 2}}, {"layer", AREA}};
        }
        const game::SceneValues values(data_, "test scene");
        game::SceneContext vehicleContext = ContextFor(values);
        const game::VehicleObjects built = game::BuildVehicles(vehicleContext);
        container = &built.container;
        manager = &built.manager;
        explosionArea = &built.explosionArea;
        container->Init(manager->VehicleTypeCount());
    }

    // A free vehicle standing on the ground at (x, z).
    game::Vehicle& OnBoard(int grade, float x, float z) {
        return manager->SpawnUncontrolledVehicle(grade, {x, Rest(grade), z});
    }
    // The vehicle to shoot, at (x, z), just above the ground.
    game::Vehicle& OnLaunch(int grade, float x, float z) {
        return manager->SpawnControlledVehicle(grade, {x, Rest(grade), z});
    }
    // Height of a grade's centre when it stands on the ground.
    float Rest(int grade) {
        engine::Node& probe = Probe(grade);
        const float height =
            probe.GetBehaviour<engine::RigidBody>()->Definition().shape.halfExtents.y;
        Discard(probe);
        return height + 0.01f;
    }
    // Seconds of a vehicle clip (frame time and real time run together here).
    float ClipLength(const char* name) {
        engine::Node& probe = Probe(0);
        const float length = probe.GetBehaviour<engine::ClipPlayer>()->FindClip(name)->Length();
        Discard(probe);
        return length;
    }
    // The vehicles of a grade still on the board.
    std::vector<game::Vehicle*> OfGrade(int grade) const {
        std::vector<game::Vehicle*> result;
        for (game::Vehicle* vehicle : container->node().GetBehavioursInChildren<game::Vehicle>()) {
            if (vehicle->grade == grade && !vehicle->node().IsDestroyed()) {
                result.push_back(vehicle);
            }
        }
        return result;
    }
    // Effect objects played so far whose template name starts with `name`.
    int Played(const std::string& name) {
        int count = 0;
        for (std::size_t i = 0; i < scene.Root().ChildCount(); ++i) {
            count += scene.Root().Child(i).Name().rfind(name, 0) == 0 ? 1 : 0;
        }
        return count;
    }
    // Real time of the last collision sound; 0 while none has sounded.
    float LastCollideSound() const { return effects->collideTime; }
    static int FramesOf(float seconds) { return static_cast<int>(seconds / kFrame + 0.5f); }

    game::EffectManager* effects = nullptr;
    game::VehicleContainer* container = nullptr;
    game::VehicleManager* manager = nullptr;
    game::ExplosionArea* explosionArea = nullptr;

private:
    // Silent, and every collision may sound, so the time of the last collision sound tells
    // whether a contact asked for one.
    void SetUpEffects() {
        effects = &scene.CreateNode("Effects").AddBehaviour<game::EffectManager>();
        effects->collideInterval = 0.0f;
        effects->composeAudios = {game::EffectManager::Audio{}};
        effects->composeTemplates = {engine::NodeTemplate(COMPOSE, [](engine::Node&) {})};
        effects->vehicleExplosionTemplate = engine::NodeTemplate(EXPLOSION, [](engine::Node&) {});
        services.effects = effects;
    }
    engine::Node& Probe(int grade) {
        return manager->vehicleTemplates.at(static_cast<std::size_t>(grade))
            .Instantiate(scene.Root());
    }
    // Gone before the next physics step.
    void Discard(engine::Node& probe) {
        probe.Destroy();
        scene.FlushDestroyed();
    }

    nlohmann::json data_;
};

}  // namespace testing_support
