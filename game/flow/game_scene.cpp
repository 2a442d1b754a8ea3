/*
 * Builds the scene from parsed JSON, one subsystem after another, through a context that shares
 * the scene, physics, audio, templates and services. The common objects come first, because their
 * camera and canvas are handed to later builders. The layout is fitted once the board, shooter and
 * interface exist, and the optional developer panel comes last.
 */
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
namespace {

// Hands the layout what it frames and lays it out for the scene's own screen size.
void FitLayout(ScreenLayout& layout, const CameraManager& cameraView, const MapManager& board,
               const Shooter& shooter, const engine::Camera& mainCamera) {
    // World units: the roofs of the largest vehicles, which must show on the far row too.
    constexpr float VEHICLE_HEIGHT = 0.8f;
    // Both angles are full angles in degrees, so the ratio of their half-angle tangents tells how
    // much wider the view gets at the same distance. A range of 60 to 90 gives 1 / 0.577, about
    // 1.73; x must not be 0.
    const glm::vec2 range = cameraView.viewRange;
    layout.pullWidening =
        std::tan(glm::radians(range.y) * 0.5f) / std::tan(glm::radians(range.x) * 0.5f);
    layout.viewPoints = BoardViewPoints(board, shooter, VEHICLE_HEIGHT);
    // The scene's own screen until the app says which it has.
    layout.Apply(mainCamera.viewportSize);
}

}  // namespace

GameScene::GameScene(nlohmann::json data, std::string source, engine::AudioDevice& audio,
                     std::optional<DebugPanelTargets> debugPanel)
    : data_(std::move(data)), built_(Build(source, audio, debugPanel)) {}

GameScene::Built GameScene::Build(const std::string& source, engine::AudioDevice& audio,
                                  const std::optional<DebugPanelTargets>& debugPanel) {
    scene_.SetPhysics(&physics_);
    const SceneValues values(data_, source);
    SceneContext ctx{scene_, physics_, audio, templates_, values, services_};
    CommonObjects common = BuildCommon(ctx);
    EffectManager& effects = BuildEffects(ctx);
    CameraManager& cameraView = BuildCameraManager(common.mainCamera, values.Child("camera"));
    MapManager& board = BuildBoard(ctx);
    VehiclesScene vehicles = BuildVehicles(ctx);
    const ShootingObjects shooting = BuildShooter(ctx, common.mainCamera, common.canvas.node());
    UiObjects ui = BuildUi(ctx, common.mainCamera, cameraView, common.canvas);
    FitLayout(ui.layout, cameraView, board, shooting.shooter, common.mainCamera);
    Test* panel = debugPanel ? &BuildDebugPanel(ctx, ui, *debugPanel) : nullptr;
    // common, vehicles and ui are moved from only here, after their last use above.
    return {std::move(common),   effects,  cameraView,    board,
            std::move(vehicles), shooting, std::move(ui), panel};
}

GameScene::~GameScene() {
    // This runs before the members are destroyed, so the scene lets go of the physics while both
    // still exist.
    scene_.SetPhysics(nullptr);
}

std::unique_ptr<GameScene> GameScene::Load(const std::string& path, engine::AudioDevice& audio,
                                           std::optional<DebugPanelTargets> debugPanel) {
    return std::make_unique<GameScene>(LoadSceneJson(path), path, audio, debugPanel);
}

}  // namespace game
