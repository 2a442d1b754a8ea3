#include "game/flow/game_scene.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "game/board/board_scene.h"
#include "game/common/main_canvas.h"
#include "game/debug/debug_scene.h"
#include "game/effects/camera_manager.h"
#include "game/effects/effect_manager.h"
#include "game/effects/effects_scene.h"
#include "game/flow/board_view_points.h"
#include "game/shooting/shooting_scene.h"
#include "game/ui/screen_layout.h"
#include "game/vehicles/vehicles_scene.h"

namespace game {

GameScene::GameScene(nlohmann::json data, std::string source, engine::AudioDevice& audio,
                     bool debugPanel)
    : data_(std::move(data)) {
    scene_.SetPhysics(&physics_);
    const SceneValues values(data_, source);
    SceneContext ctx{scene_, physics_, audio, templates_, values, services_};
    common_ = BuildCommon(ctx);
    effects_ = &BuildEffects(ctx);
    cameraView_ = &BuildCameraManager(*common_.mainCamera, values.Child("camera"));
    board_ = &BuildBoard(ctx);
    const VehiclesScene vehicles = BuildVehicles(ctx);
    vehicleContainer_ = &vehicles.container;
    vehicleManager_ = &vehicles.manager;
    explosionArea_ = &vehicles.explosionArea;
    gradeColours_ = vehicles.gradeColours;
    const ShootingObjects shooting = BuildShooter(ctx, *common_.mainCamera, common_.canvas->node());
    shooter_ = &shooting.shooter;
    help_ = &shooting.help;
    ui_ = BuildUi(ctx, *common_.mainCamera, *cameraView_, *common_.canvas);
    FitLayout(*ui_.layout);
    if (debugPanel) {
        debugPanel_ = &BuildDebugPanel(ctx, ui_);
    }
}

void GameScene::FitLayout(ScreenLayout& layout) {
    // World units: the roofs of the largest vehicles, which must show on the far row too.
    constexpr float VEHICLE_HEIGHT = 0.8f;
    const glm::vec2 range = cameraView_->viewRange;
    layout.pullWidening =
        std::tan(glm::radians(range.y) * 0.5f) / std::tan(glm::radians(range.x) * 0.5f);
    layout.viewPoints = BoardViewPoints(*board_, *shooter_, VEHICLE_HEIGHT);
    // The scene's own screen until the app says which it has.
    layout.Apply(common_.mainCamera->viewportSize);
}

GameScene::~GameScene() {
    scene_.SetPhysics(nullptr);
}

std::unique_ptr<GameScene> GameScene::Load(const std::string& path, engine::AudioDevice& audio,
                                           bool debugPanel) {
    return std::make_unique<GameScene>(LoadSceneJson(path), path, audio, debugPanel);
}

}  // namespace game
