/*
 * Runs the subsystems' builders in a fixed order over one SceneContext and keeps references to
 * what they make. Results flow forward: the common cameras and canvas go to the shooting and
 * interface builders, and the finished board, shooter and camera view go to the layout. The
 * objects live in the scene, so the references hold as long as the assembly does.
 */
#include "game/assembly/game_assembly.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/rendering/label_badge.h"
#include "game/art/mesh_dresser.h"
#include "game/assembly/board_view_points.h"
#include "game/board/build_board.h"
#include "game/camera/camera_manager.h"
#include "game/common/main_canvas.h"
#include "game/common/ui_camera.h"
#include "game/debug/build_debug_panel.h"
#include "game/effects/build_effects.h"
#include "game/effects/effect_manager.h"
#include "game/shooting/build_shooting.h"
#include "game/ui/shared/screen_layout.h"
#include "game/vehicles/build_vehicles.h"

namespace game {
namespace {

// Hands the layout what it frames and lays it out for the scene's own screen size.
void FitLayout(ScreenLayout& layout, const CameraManager& cameraView, const MapManager& board,
               const Shooter& shooter, const engine::Camera& mainCamera) {
    // World units: the roofs of the largest vehicles, which must show on the far row too.
    constexpr float VEHICLE_HEIGHT = 0.8f;
    const glm::vec2 range = cameraView.viewRange;
    // At a given distance the visible extent grows with the tangent of half the view angle, so
    // this ratio tells how much wider the view gets from range.x to range.y. A range of 40 to 60
    // degrees gives 0.577 / 0.364, about 1.59. range.x must be above 0.
    layout.pullWidening =
        std::tan(glm::radians(range.y) * 0.5f) / std::tan(glm::radians(range.x) * 0.5f);
    layout.viewPoints = BoardViewPoints(board, shooter, VEHICLE_HEIGHT);
    // Set, like the view points, before Apply, which fits the layout with them.
    layout.topClearance = engine::LabelBadge::StandingPixels(VEHICLE_LABEL_PIXELS);
    // The scene's own screen until the app says which it has.
    layout.Apply(mainCamera.viewportSize);
}

}  // namespace

// built_ is declared last, so data_, the physics, the templates, the scene and the services
// already exist when Build fills them. Moving built_ up would break this.
GameAssembly::GameAssembly(nlohmann::json data, std::string source, engine::AudioDevice& audio,
                           std::optional<DebugPanelTargets> debugPanel)
    : data_(std::move(data)), built_(Build(source, audio, debugPanel)) {}

GameAssembly::Built GameAssembly::Build(const std::string& source, engine::AudioDevice& audio,
                                        const std::optional<DebugPanelTargets>& debugPanel) {
    // Comes before the builders, so the scene knows its physics when the first bodies are added.
    scene_.SetPhysics(&physics_);
    const SceneValues values(data_, source);
    SceneContext ctx{scene_, physics_, audio, templates_, values, services_};
    CommonObjects common = BuildCommon(ctx);
    EffectManager& effects = BuildEffects(ctx);
    CameraManager& cameraView = BuildCameraManager(common.mainCamera, values.Child("camera"));
    BuildMergeMomentsView(effects, common.mainCamera, common.uiCamera.Camera(),
                          common.canvas.node());
    MapManager& board = BuildBoard(ctx);
    VehicleObjects vehicles = BuildVehicles(ctx);
    const ShootingObjects shooting = BuildShooter(ctx, common.mainCamera, common.canvas.node());
    UiObjects ui = BuildUi(ctx, common.mainCamera, cameraView, common.canvas);
    FitLayout(ui.layout, cameraView, board, shooting.shooter, common.mainCamera);
    // The panel is built last because it takes the finished interface; without targets it stays
    // null.
    DebugPanel* panel = debugPanel ? &BuildDebugPanel(ctx, ui, *debugPanel) : nullptr;
    return {std::move(common),   effects,  cameraView,    board,
            std::move(vehicles), shooting, std::move(ui), panel};
}

// Runs before the members are destroyed. They go in reverse order, so the nodes in scene_ are gone
// before physics_.
GameAssembly::~GameAssembly() {
    scene_.SetPhysics(nullptr);
}

// The path also serves as the source name, so error messages name the file that was read.
std::unique_ptr<GameAssembly> GameAssembly::Load(const std::string& path,
                                                 engine::AudioDevice& audio,
                                                 std::optional<DebugPanelTargets> debugPanel) {
    return std::make_unique<GameAssembly>(LoadSceneJson(path), path, audio, debugPanel);
}

}  // namespace game
