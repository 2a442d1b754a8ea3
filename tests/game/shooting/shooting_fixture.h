#pragma once

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/audio/null_audio_device.h"
#include "engine/physics/scene/physics_scene.h"
#include "engine/physics/scene/rigid_body.h"
#include "engine/rendering/camera.h"
#include "engine/scene/node_template.h"
#include "game/common/layer_manager.h"
#include "game/common/main_canvas.h"
#include "game/common/ui_camera.h"
#include "game/effects/effect_manager.h"
#include "game/scene_data/scene_context.h"
#include "game/shooting/build_shooting.h"
#include "game/shooting/help_view.h"
#include "game/shooting/shooter.h"
#include "tests/game/common/world_fixture.h"

namespace testing_support {

// The launch area of the game's world (WorldFixture) seen through the game's main camera, the
// effect manager, and the shooter and hands built from the "shooter" object, on the interface's
// canvas. Touches are given as the world points under the finger and go through the real camera
// and ray casts.
class ShootingFixture : public WorldFixture {
protected:
    explicit ShootingFixture(const nlohmann::json& shooterData = AssetsShooter()) {
        physics.World().SetGravity({0, 0, 0});
        effects = &scene.CreateNode("effects").AddBehaviour<game::EffectManager>();
        effects->smoke = engine::HandleTo(scene.CreateNode("smoke"));
        services.effects = effects;
        camera = &common.mainCamera;
        canvas = &common.canvas.node();

        const game::SceneValues values(data = {{"shooter", shooterData}}, "scene.json");
        game::SceneContext shooterContext = ContextFor(values);
        const game::ShootingObjects built = game::BuildShooter(shooterContext, *camera, *canvas);
        shooter = &built.shooter;
        help = &built.help;
        shooter->Init();
        help->Init();
    }

    static nlohmann::json AssetsShooter() {
        return game::LoadSceneJson(ASSETS_DIR "/scene.json").at("shooter");
    }

    // A kinematic box on the controlled layer at the spawn point, as the game spawns one; the
    // vehicle that Find, Drag and Release hand the shooter, as the turn machine does.
    engine::Node& SpawnVehicle() {
        engine::Node& vehicle = scene.CreateNode("vehicle");
        vehicle.SetLayer(CONTROLLED);
        vehicle.SetLocalPosition(shooter->GetSpawnPosition());
        engine::BodyDef def;
        def.kinematic = true;
        def.shape = engine::BodyShape::Box({0.25f, 0.25f, 0.25f});  // resting on the ground
        vehicle.AddBehaviour<engine::RigidBody>(physics, def);
        Frames(1);
        heldVehicle = engine::HandleTo(vehicle);
        return vehicle;
    }

    glm::vec2 Screen(const glm::vec3& world) const {
        return glm::vec2(camera->WorldToScreenPoint(world));
    }

    // Puts the finger over the screen point for this frame (went down, held, lifted).
    void Finger(const glm::vec2& screen, bool wentDown, bool held, bool released) {
        engine::Pointer& pointer = scene.pointer();
        pointer.NextFrame();
        pointer.position = screen;
        pointer.wentDown = wentDown;
        pointer.held = held;
        pointer.released = released;
    }
    bool Find(const glm::vec3& world, bool wentDown = true) {
        Finger(Screen(world), wentDown, true, false);
        const bool searching = shooter->UpdateFindVehicle(*heldVehicle);
        Frames(1);
        return searching;
    }
    // One drag frame with the finger held over the world point; the force it hands back.
    bool Drag(const glm::vec3& world, glm::vec3& force, std::optional<float> cone = {}) {
        Finger(Screen(world), false, true, false);
        const bool dragging = cone ? shooter->UpdateDragVehicle(heldVehicle.Get(), *cone, force)
                                   : shooter->UpdateDragVehicle(heldVehicle.Get(), force);
        Frames(1);
        return dragging;
    }
    // The frame the finger is lifted over the world point; the launch velocity.
    glm::vec3 Release(const glm::vec3& world) {
        Finger(Screen(world), false, false, true);
        glm::vec3 force(-1.0f);
        EXPECT_FALSE(shooter->UpdateDragVehicle(heldVehicle.Get(), force));
        Frames(1);
        return force;
    }

    // The point on the ground for a pull of `pull` world units from dragStart, seen from above,
    // along the aim turned by `degrees`.
    glm::vec3 GroundPoint(float degrees, float pull) const {
        const glm::vec3 anchor = shooter->dragStart->WorldPosition();
        const float turn = glm::radians(degrees);
        return {anchor.x - std::sin(turn) * pull, 0.0f, anchor.z - std::cos(turn) * pull};
    }

    nlohmann::json data;
    engine::Camera* camera = nullptr;
    engine::Node* canvas = nullptr;
    game::EffectManager* effects = nullptr;
    game::Shooter* shooter = nullptr;
    game::HelpView* help = nullptr;
    engine::Handle<engine::Node> heldVehicle;  // the last vehicle spawned
};

}  // namespace testing_support
