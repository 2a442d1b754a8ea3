#pragma once

#include <nlohmann/json.hpp>

#include "engine/audio/null_audio_device.h"
#include "engine/physics/scene/physics_scene.h"
#include "engine/scene/node_template.h"
#include "game/assembly/build_common.h"
#include "game/common/layer_manager.h"
#include "game/scene_data/scene_context.h"
#include "game/scene_data/scene_values.h"
#include "tests/support/scene_fixture.h"

namespace testing_support {

// What every level stands on, built as the game builds it from assets/scene.json: the physics
// layers with their collision matrix (LayerManager initialised), the walls and the floor (its top
// at y = 0), the cameras and the canvas; on real physics, with a silent audio device and a
// template library for the builders the fixtures above it call.
class WorldFixture : public SceneFixture {
protected:
    // The game's layers, as scene.json numbers them.
    static constexpr int CONTROLLED = 8, UNCONTROLLED = 9, DESTROYING = 10, GROUND = 11, BLOCK = 12;

    ~WorldFixture() override { scene.SetPhysics(nullptr); }

    // A context for a builder that reads `values` (its own scene data) into this world.
    game::SceneContext ContextFor(const game::SceneValues& values) {
        return {scene, physics, audio, templates, values, services};
    }

    nlohmann::json worldData = game::LoadSceneJson(ASSETS_DIR "/scene.json");
    game::SceneValues worldValues{worldData, "scene.json"};
    engine::PhysicsScene physics;  // before the scene's nodes go: they are left without bodies
    engine::NullAudioDevice audio{[this] { return realTime_; }};
    engine::TemplateLibrary templates;
    game::SceneServices services;  // filled in by the builders as they run
    game::SceneContext context{scene, physics, audio, templates, worldValues, services};
    game::CommonObjects common = BuildWorld();

private:
    game::CommonObjects BuildWorld() {
        scene.SetPhysics(&physics);
        game::CommonObjects built = game::BuildCommon(context);
        built.layers.Init();
        return built;
    }
};

}  // namespace testing_support
