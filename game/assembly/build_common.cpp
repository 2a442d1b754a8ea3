/*
 * Turns the "layers", "world" and "cameras" objects of the scene data into the nodes a level is
 * played on. The layers come first, because the walls, the floor and the drag ground take their
 * layer numbers from the masks read there. The cameras and the canvas follow, and pointers to the
 * shared objects then go into ctx.services for the builders that run later. Scene data that breaks
 * a rule is reported through SceneValues::Fail with the key, what it should be and the value
 * found.
 */
#include "game/assembly/build_common.h"

#include <array>

#include "engine/animation/euler_angles.h"
#include "engine/physics/scene/physics_scene.h"
#include "engine/physics/scene/rigid_body.h"
#include "engine/rendering/camera.h"
#include "game/common/collided_world.h"
#include "game/common/layer_manager.h"
#include "game/common/main_canvas.h"
#include "game/common/tool.h"
#include "game/common/ui_camera.h"

namespace game {
namespace {

// Default layers: one per kind, above the engine's layer 0.
constexpr std::uint32_t kControlled = 1u << 8;
constexpr std::uint32_t kUncontrolled = 1u << 9;
constexpr std::uint32_t kDestroying = 1u << 10;
constexpr std::uint32_t kGround = 1u << 11;
constexpr std::uint32_t kBlock = 1u << 12;

// Gives the layer number that SetLayerCollision takes for a mask, such as 10 for 1u << 10. An
// empty mask has no bit to give a number, so it is reported first; the key serves the message.
int LayerOf(const SceneValues& values, const char* key, std::uint32_t mask) {
    if (mask == 0) {
        values.Fail(key, "a list of one layer number, e.g. [8]", values.Find(key));
    }
    return Tool::GetSingleIdx(mask);
}

// Every kind of body is put on one of its layers, so a kind needs at least one.
std::uint32_t SomeLayers(const SceneValues& values, const char* key, std::uint32_t fallback) {
    const std::uint32_t mask = values.LayerMask(key, fallback);
    // An empty list in the scene data leaves no bit set, and a body of that kind would then have
    // no layer to stand on.
    if (mask == 0) {
        values.Fail(key, "a list of at least one layer number from 0 to 31, e.g. [8]",
                    values.Find(key));
    }
    return mask;
}

// Reads the five masks before the collision pairs, because the default pairs are worked out from
// them. World() lets layers collide unless a pair is switched off here.
LayerManager& BuildLayers(SceneContext& ctx) {
    engine::PhysicsScene& physics = ctx.physics;
    const SceneValues values = ctx.data.Child("layers");
    LayerManager& layers = ctx.scene.CreateNode("LayerManager").AddBehaviour<LayerManager>();
    layers.controlled = SomeLayers(values, "controlled", kControlled);
    layers.uncontrolled = SomeLayers(values, "uncontrolled", kUncontrolled);
    layers.destroying = SomeLayers(values, "destroying", kDestroying);
    layers.ground = SomeLayers(values, "ground", kGround);
    layers.block = SomeLayers(values, "block", kBlock);

    // Pairs of layers that pass through each other, as [[a, b], ...].
    const nlohmann::json* apart = values.Find("apart");
    // An "apart" list replaces the default pairs instead of adding to them. Scene data that gives
    // its own list must repeat the destroying pairs to keep them, and an empty list switches
    // nothing off.
    if (apart == nullptr) {
        // Vehicles that are going away only rest on the floor and the walls.
        const int destroying = LayerOf(values, "destroying", layers.destroying);
        // The destroying mask is in the list too, so two vanishing vehicles also pass through each
        // other. With the default masks the pairs are 10 with 8, 10 with 9 and 10 with 10; ground
        // and block are left out, so those still collide.
        for (std::uint32_t mask : {layers.controlled, layers.uncontrolled, layers.destroying}) {
            physics.World().SetLayerCollision(destroying, Tool::GetSingleIdx(mask), false);
        }
        return layers;
    }
    const std::string should = "a list of layer pairs [[a, b], ...] with layers from 0 to 31";
    if (!apart->is_array()) {
        values.Fail("apart", should, apart);
    }
    for (const auto& pair : *apart) {
        // The order of the tests matters: size and type are checked before get<int> reads the
        // numbers, so [8, "a"] gets the message below and not a JSON type error. [8, 32] fails on
        // range, as a 32-bit mask ends at layer 31.
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() ||
            !pair[1].is_number_integer() || pair[0].get<int>() < 0 || pair[0].get<int>() > 31 ||
            pair[1].get<int>() < 0 || pair[1].get<int>() > 31) {
            // Hands over the pair itself, so the message shows the faulty entry and not the whole
            // list.
            values.Fail("apart", should, &pair);
        }
        physics.World().SetLayerCollision(pair[0].get<int>(), pair[1].get<int>(), false);
    }
    return layers;
}

// Creates the six wall nodes, lets CollidedWorld place them from its two sizes, and then gives
// them static bodies. The sizes must be read and checked before PlaceWalls uses them.
CollidedWorld& BuildWalls(SceneContext& ctx, const LayerManager& layers) {
    engine::PhysicsScene& physics = ctx.physics;
    const SceneValues values = ctx.data.Child("world");
    engine::Node& root = ctx.scene.CreateNode("CollidedWorld");
    root.SetLocalPosition(values.Vec3("position", glm::vec3(0.0f)));
    std::array<engine::Node*, 6> walls{};
    // The order must match the walls[0] to walls[5] bindings below. Index 5, the floor, is read
    // again for the drag ground's layer.
    const char* names[6] = {"left", "rigt", "fore", "back", "ceil", "ground"};
    for (std::size_t i = 0; i < walls.size(); ++i) {
        walls[i] = &root.CreateChild(names[i]);
    }
    CollidedWorld& world = root.AddBehaviour<CollidedWorld>(PlayAreaWalls{
        .left = *walls[0],
        .right = *walls[1],
        .fore = *walls[2],
        .back = *walls[3],
        .ceil = *walls[4],
        .ground = *walls[5],
    });
    world.sizeI = values.Vec3("sizeI", world.sizeI);
    world.sizeO = values.Vec3("sizeO", world.sizeO);
    // The walls are as thick as the space between the two boxes: none would be no wall.
    if (glm::any(glm::lessThanEqual(world.sizeO, world.sizeI)) ||
        glm::any(glm::lessThanEqual(world.sizeI, glm::vec3(0.0f)))) {
        values.Fail("sizeO", "above sizeI on every axis, and sizeI above 0", values.Find("sizeO"));
    }
    world.PlaceWalls();

    engine::BodyDef wall;
    wall.mass = 0.0f;  // static
    wall.friction = values.Float("wallFriction", 0.2f, 0.0f, 10.0f);
    wall.restitution = values.Float("wallBounce", 0.3f, 0.0f, 1.0f);
    // Copied from the wall so that the floor stays static; friction and bounce are then replaced.
    // The bounce is fixed at 0 and has no key in the scene data.
    engine::BodyDef floor = wall;
    floor.friction = values.Float("groundFriction", 0.6f, 0.0f, 10.0f);
    floor.restitution = 0.0f;
    for (engine::Node* node : walls) {
        // Compares addresses: world.ground refers to the node made as walls[5], so one node of the
        // six gets the floor's layer and body.
        const bool isFloor = node == &world.ground;
        // A node sits on one layer even when the mask lists several, so the mask is reduced to a
        // single number.
        node->SetLayer(Tool::GetSingleIdx(isFloor ? layers.ground : layers.block));
        node->AddBehaviour<engine::RigidBody>(physics, isFloor ? floor : wall);
    }

    // The finger drags a vehicle back towards the player, past the play area: a wide ground
    // under everything lets the drag's ray find the ground wherever the finger goes. Only rays
    // see it, and its top lies a little below the floor's, so the floor's hits come first.
    engine::Node& reach = root.CreateChild("dragGround");
    const float extent = values.Float("dragGroundSize", 80.0f, 1.0f, 1e5f);
    reach.SetLocalScale({extent, 0.1f, extent});
    // The slab is 0.1 high and centred 0.15 below the root, so its top is at -0.15 + 0.05 = -0.10.
    reach.SetWorldPosition(root.WorldPosition() + glm::vec3(0.0f, -0.15f, 0.0f));
    // Sharing the floor's layer lets a ray that looks for the ground layer find both.
    reach.SetLayer(walls[5]->Layer());
    engine::BodyDef plane = floor;
    plane.rayOnly = true;
    reach.AddBehaviour<engine::RigidBody>(physics, plane);
    return world;
}

// Builds either camera; the arguments are the values used where the scene data gives none,
// including the kind of projection.
engine::Camera& BuildCamera(SceneContext& ctx, const SceneValues& values, const char* name,
                            bool orthographic, glm::vec3 position, glm::vec3 euler) {
    engine::Node& node = ctx.scene.CreateNode(name);
    node.SetLocalPosition(values.Vec3("position", position));
    node.SetLocalRotation(engine::QuatFromEulerDegrees(values.Vec3("rotation", euler)));
    engine::Camera& camera = node.AddBehaviour<engine::Camera>();
    camera.orthographic = values.Bool("orthographic", orthographic);
    camera.fieldOfView = values.Float("fieldOfView", camera.fieldOfView, 1.0f, 179.0f);
    camera.orthographicSize =
        values.Float("orthographicSize", camera.orthographicSize, 0.01f, 1e6f);
    camera.nearPlane = values.Float("near", camera.nearPlane, 1e-4f, 1e6f);
    // Read after the near plane, which is its lower limit: with near at 0.5, a far plane of 0.3 is
    // refused.
    camera.farPlane = values.Float("far", camera.farPlane, camera.nearPlane, 1e7f);
    camera.viewportSize = values.Vec2("viewport", camera.viewportSize);
    return camera;
}

}  // namespace

CommonObjects BuildCommon(SceneContext& ctx) {
    LayerManager& layers = BuildLayers(ctx);
    CollidedWorld& world = BuildWalls(ctx, layers);

    const SceneValues cameras = ctx.data.Child("cameras");
    // The main camera looks down at the board from behind the launch area.
    engine::Camera& mainCamera = BuildCamera(ctx, cameras.Child("main"), "MainCamera", false,
                                             {0.0f, 12.0f, 9.0f}, {-55.0f, 0.0f, 0.0f});
    engine::Camera& ui = BuildCamera(ctx, cameras.Child("ui"), "UICamera", true,
                                     {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 0.0f});
    // Sits on the same node as the camera it is given, so both share one transform and lifetime.
    UICamera& uiCamera = ui.node().AddBehaviour<UICamera>(ui);
    MainCanvas& canvas = ctx.scene.CreateNode("MainCanvas").AddBehaviour<MainCanvas>();
    ctx.services.layers = &layers;
    ctx.services.uiCamera = &uiCamera;
    ctx.services.canvas = &canvas;
    return {layers, world, world.ground, mainCamera, uiCamera, canvas};
}

}  // namespace game
