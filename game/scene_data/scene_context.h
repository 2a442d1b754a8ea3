#pragma once

// game/scene_data/: Reading the scene data (scene.json) for every subsystem's builder: values with
// defaults and errors that name the key, and the builders' context.

#include "engine/scene/node_template.h"
#include "game/scene_data/scene_services.h"
#include "game/scene_data/scene_values.h"

namespace engine {
class AudioDevice;
class PhysicsScene;
class Scene;
}  // namespace engine

namespace game {

// What each subsystem's builder gets: the engine objects to build into and the scene data.
// Builders read their own section of the data (data.Child("board"), ...), create their nodes and
// behaviours with the defaults of absent values, and register their templates by name.
struct SceneContext {
    engine::Scene& scene;
    engine::PhysicsScene& physics;  // bodies, ray casts and the world's layer matrix
    engine::AudioDevice& audio;
    engine::TemplateLibrary& templates;
    const SceneValues& data;  // the top object of scene.json
    SceneServices& services;  // this game's shared objects, set by their builders as they go
};

}  // namespace game
