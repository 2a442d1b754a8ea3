#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/physics/scene/physics_scene.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "game/assembly/build_common.h"
#include "game/debug/debug_panel.h"
#include "game/scene_data/scene_values.h"
#include "game/shooting/build_shooting.h"
#include "game/ui/build_ui.h"
#include "game/vehicles/build_vehicles.h"
#include "game/vehicles/grade_palette.h"

namespace game {

class CameraManager;
class EffectManager;
class ExplosionArea;
class DebugPanel;
class UIManager;
class HelpView;
class MapManager;
class ScreenLayout;
class Shooter;
class VehicleContainer;
class VehicleManager;

// The whole game assembly built from the scene data: the engine scene with its physics and audio,
// the templates, and the objects of every subsystem. Members are declared so that the nodes go
// before the physics and audio they use.
class GameAssembly {
public:
    // Builds from a parsed scene data object; `source` names it in error messages. The audio
    // device must outlive the scene. With debugPanel the developer panel is added to the
    // interface, changing those targets.
    GameAssembly(nlohmann::json data, std::string source, engine::AudioDevice& audio,
                 std::optional<DebugPanelTargets> debugPanel = std::nullopt);
    ~GameAssembly();
    GameAssembly(const GameAssembly&) = delete;
    GameAssembly& operator=(const GameAssembly&) = delete;

    // Reads and builds assets/scene.json (or any scene data file).
    static std::unique_ptr<GameAssembly> Load(
        const std::string& path, engine::AudioDevice& audio,
        std::optional<DebugPanelTargets> debugPanel = std::nullopt);

    engine::Scene& Scene() { return scene_; }
    engine::PhysicsScene& Physics() { return physics_; }
    engine::TemplateLibrary& Templates() { return templates_; }
    // The objects the builders shared out: the layers, cameras, canvas, effects and vehicles.
    const SceneServices& Services() const { return services_; }
    const CommonObjects& Common() const { return built_.common; }
    EffectManager& Effects() { return built_.effects; }
    CameraManager& CameraView() { return built_.cameraView; }
    MapManager& Board() { return built_.board; }
    VehicleContainer& Vehicles() { return built_.vehicles.container; }
    VehicleManager& VehicleSpawner() { return built_.vehicles.manager; }
    ExplosionArea& Explosion() { return built_.vehicles.explosionArea; }
    // Each vehicle grade's usual colour, lowest first.
    const std::vector<glm::vec4>& GradeColours() const { return built_.vehicles.palette->Usual(); }
    // The grades' colours, the usual and the colour-blind ones, and which are in use (the
    // interface paints its grade badges in them).
    GradePalette& Palette() { return *built_.vehicles.palette; }
    Shooter& Shooting() { return built_.shooting.shooter; }
    HelpView& Help() { return built_.shooting.help; }
    UIManager& UI() { return built_.ui.manager; }
    // The interface's canvas and the flow's power-purchase button.
    const UiObjects& Interface() const { return built_.ui; }
    // Fits the interface and the main camera to the screen; the apps call its Apply.
    ScreenLayout& Layout() { return built_.ui.layout; }
    // The developer panel, or nullptr when it was not asked for.
    DebugPanel* Debug() { return built_.debugPanel; }

private:
    // What the subsystems' builders made, in the order they make it.
    struct Built {
        CommonObjects common;
        EffectManager& effects;
        CameraManager& cameraView;
        MapManager& board;
        VehicleObjects vehicles;
        ShootingObjects shooting;
        UiObjects ui;
        DebugPanel* debugPanel;  // optional: null unless asked for
    };

    // Builds every subsystem into the scene; once, from the constructor.
    Built Build(const std::string& source, engine::AudioDevice& audio,
                const std::optional<DebugPanelTargets>& debugPanel);

    nlohmann::json data_;
    engine::PhysicsScene physics_;
    engine::TemplateLibrary templates_;
    engine::Scene scene_;
    SceneServices services_;
    Built built_;
};

}  // namespace game
