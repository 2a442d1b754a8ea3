#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/physics/scene/physics_scene.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "game/flow/common_scene.h"
#include "game/scene_data/scene_values.h"
#include "game/ui/ui_scene.h"

namespace game {

class CameraManager;
class EffectManager;
class ExplosionArea;
class Test;
class UIManager;
class HelpRenderer;
class MapManager;
class ScreenLayout;
class Shooter;
class VehicleContainer;
class VehicleManager;

// The whole game scene built from the scene data: the engine scene with its physics and audio,
// the templates, and the objects of every subsystem. Members are declared so that the nodes go
// before the physics and audio they use.
class GameScene {
public:
    // Builds from a parsed scene data object; `source` names it in error messages. The audio
    // device must outlive the scene. debugPanel adds the developer panel to the interface.
    GameScene(nlohmann::json data, std::string source, engine::AudioDevice& audio,
              bool debugPanel = false);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // Reads and builds assets/scene.json (or any scene data file).
    static std::unique_ptr<GameScene> Load(const std::string& path, engine::AudioDevice& audio,
                                           bool debugPanel = false);

    engine::Scene& Scene() { return scene_; }
    engine::PhysicsScene& Physics() { return physics_; }
    engine::TemplateLibrary& Templates() { return templates_; }
    // The objects the builders shared out: the layers, cameras, canvas, effects and vehicles.
    const SceneServices& Services() const { return services_; }
    const CommonObjects& Common() const { return common_; }
    EffectManager& Effects() { return *effects_; }
    CameraManager& CameraView() { return *cameraView_; }
    MapManager& Board() { return *board_; }
    VehicleContainer& Vehicles() { return *vehicleContainer_; }
    VehicleManager& VehicleSpawner() { return *vehicleManager_; }
    ExplosionArea& Explosion() { return *explosionArea_; }
    // Each vehicle grade's colour, lowest first (the interface paints its grade badges in them).
    const std::vector<glm::vec4>& GradeColours() const { return gradeColours_; }
    Shooter& Shooting() { return *shooter_; }
    HelpRenderer& Help() { return *help_; }
    UIManager& UI() { return *ui_.manager; }
    // The interface's canvas and the flow's power-purchase button.
    const UiObjects& Interface() const { return ui_; }
    // Fits the interface and the main camera to the screen; the apps call its Apply.
    ScreenLayout& Layout() { return *ui_.layout; }
    // The developer panel, or nullptr when it was not asked for.
    Test* DebugPanel() { return debugPanel_; }

private:
    // Hands the layout what it frames and lays it out for the scene's own screen size.
    void FitLayout(ScreenLayout& layout);

    nlohmann::json data_;
    engine::PhysicsScene physics_;
    engine::TemplateLibrary templates_;
    engine::Scene scene_;
    SceneServices services_;
    CommonObjects common_;
    EffectManager* effects_ = nullptr;
    CameraManager* cameraView_ = nullptr;
    MapManager* board_ = nullptr;
    VehicleContainer* vehicleContainer_ = nullptr;
    VehicleManager* vehicleManager_ = nullptr;
    ExplosionArea* explosionArea_ = nullptr;
    std::vector<glm::vec4> gradeColours_;
    Shooter* shooter_ = nullptr;
    HelpRenderer* help_ = nullptr;
    UiObjects ui_;
    Test* debugPanel_ = nullptr;
};

}  // namespace game
