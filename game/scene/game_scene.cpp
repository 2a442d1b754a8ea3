/*
 * Builds a scene from JSON: physics is attached before BuildCommon runs and detached again on
 * destruction.
 */
#include "game/scene/game_scene.h"

namespace game {

GameScene::GameScene(nlohmann::json data, std::string source, engine::AudioDevice& audio)
    : data_(std::move(data)) {
    scene_.SetPhysics(&physics_);
    // Reads data_, because the parameter has already been moved from.
    const SceneValues values(data_, source);
    SceneContext ctx{scene_, physics_.World(), audio, templates_, values};
    common_ = BuildCommon(ctx, physics_);
}

GameScene::~GameScene() { scene_.SetPhysics(nullptr); }

std::unique_ptr<GameScene> GameScene::Load(const std::string& path, engine::AudioDevice& audio) {
    return std::make_unique<GameScene>(LoadSceneJson(path), path, audio);
}

}  // namespace game
