/*
 * Turns the values of a scene section into node templates for the pieces of a board. Each public
 * function reads its values at once, while the template is made, and returns a template whose
 * builder lambda holds copies of them; the builder then adds the controller, bodies and children
 * to the root it is given and links them by handles. The builders keep the physics scene, and for
 * gold pieces the scene services, by reference, so both must outlive the templates. The scene
 * values themselves are not kept.
 */
#include "game/board/board_templates.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/animation/clip_player.h"
#include "engine/physics/scene/physics_scene.h"
#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/node.h"
#include "game/board/board_values.h"
#include "game/board/cart_controller.h"
#include "game/board/column_controller.h"
#include "game/board/gold_controller.h"
#include "game/board/golder_controller.h"
#include "game/board/map_manager.h"

namespace game {
namespace {

struct BoxBody {
    // Full edge lengths; they are halved where the shape is made, so 0.8 x 0.5 x 0.8 becomes half
    // extents of 0.4, 0.25, 0.4.
    glm::vec3 size{1.0f};
    int layer = 0;
};

// The fallback size comes from the caller because each kind of piece has its own; the layer falls
// back to 0 for all of them.
BoxBody ReadBox(const SceneValues& values, glm::vec3 defaultSize) {
    return {BoxSize(values, "size", defaultSize), PhysicsLayer(values, "layer", 0)};
}

// What a template's controller is given; the defaults are the controllers' own.
struct ColumnSettings {
    float height = 1.0f;
    float speed = 1.0f;
    float reachTargetDuraion = 1.0f;
    float reachOriginDuraion = 1.0f;
    // Has no useful default here: ColumnTemplate passes a constant 1 as the fallback when it reads
    // the curve.
    engine::Curve curve;
};

struct CartSettings {
    float interval = 1.0f;
    float speed = 1.0f;
    bool is1To2 = true;
    float min = 0.01f;
};

struct GolderSettings {
    float interval = 1.0f;
    float speed = 1.0f;
    float min = 0.01f;
};

// The layer goes on the node, not into the body's definition. The body is returned so that the
// caller can hand its controller a handle to it.
engine::RigidBody& AddKinematicBox(engine::Node& node, engine::PhysicsScene& physics,
                                   const BoxBody& box) {
    node.SetLayer(box.layer);
    engine::BodyDef def;
    def.shape = engine::BodyShape::Box(box.size * 0.5f);
    def.kinematic = true;
    return node.AddBehaviour<engine::RigidBody>(physics, def);
}

}  // namespace

// The board's handle is followed only when the template is built, so the board must exist and have
// its cell size by then, not yet when this is called.
engine::NodeTemplate MapPieceTemplate(const std::string& name, const SceneValues& values,
                                      const std::vector<glm::ivec2>& blocks,
                                      engine::Handle<MapManager> board,
                                      engine::PhysicsScene& physics) {
    const float obstacleHeight = NonNegativeFloat(values, "obstacleHeight", 0.0f);
    const int layer = PhysicsLayer(values, "layer", 0);
    return engine::NodeTemplate(name, [=, &physics](engine::Node& root) {
        for (const glm::ivec2& xy : blocks) {
            engine::Node& cell =
                root.CreateChild("Block " + std::to_string(xy.x) + "," + std::to_string(xy.y));
            cell.SetLayer(layer);
            // A box is centred on its node, so the cell is raised by half the height to stand on
            // the board: with a height of 2 the centre is 1 up and the box spans 0 to 2. With a
            // height of 0 the cell lies at the board's own position.
            cell.SetWorldPosition(board->GetPos(xy.x, xy.y) +
                                  glm::vec3(0.0f, obstacleHeight * 0.5f, 0.0f));
            // Without a height the cell is still created, with its name and layer, but gets no
            // body to collide with.
            if (obstacleHeight > 0.0f) {
                engine::BodyDef def;
                def.mass = 0.0f;  // static
                // The board's size is two-dimensional: its y is the depth along the world's z,
                // while the obstacle's height takes the world's y.
                def.shape = engine::BodyShape::Box(
                    glm::vec3(board->size.x, obstacleHeight, board->size.y) * 0.5f);
                cell.AddBehaviour<engine::RigidBody>(physics, def);
            }
        }
    });
}

engine::NodeTemplate ColumnTemplate(const std::string& name, const SceneValues& values,
                                    engine::PhysicsScene& physics) {
    ColumnSettings settings;
    // Each field's initial value is passed as its own fallback, so the defaults are written once,
    // in the struct.
    settings.height = PositiveFloat(values, "height", settings.height);
    settings.speed = NonNegativeFloat(values, "speed", settings.speed);
    settings.reachTargetDuraion =
        NonNegativeFloat(values, "reachTargetDuraion", settings.reachTargetDuraion);
    settings.reachOriginDuraion =
        NonNegativeFloat(values, "reachOriginDuraion", settings.reachOriginDuraion);
    settings.curve = values.Curve("curve", engine::Curve::Constant(1.0f));
    const BoxBody box = ReadBox(values, glm::vec3(1.0f));
    return engine::NodeTemplate(name, [=, &physics](engine::Node& root) {
        auto& column = root.AddBehaviour<ColumnController>();
        column.height = settings.height;
        column.speed = settings.speed;
        column.reachTargetDuraion = settings.reachTargetDuraion;
        column.reachOriginDuraion = settings.reachOriginDuraion;
        column.curve = settings.curve;
        // The body sits on a child rather than on the root, so the block can move while the
        // column's root stays put.
        column.block = engine::HandleTo(AddKinematicBox(root.CreateChild("Block"), physics, box));
    });
}

engine::NodeTemplate CartTemplate(const std::string& name, const SceneValues& values,
                                  engine::PhysicsScene& physics) {
    CartSettings settings;
    settings.interval = NonNegativeFloat(values, "interval", settings.interval);
    settings.speed = NonNegativeFloat(values, "speed", settings.speed);
    settings.is1To2 = values.Bool("is1To2", settings.is1To2);
    settings.min = NonNegativeFloat(values, "min", settings.min);
    const BoxBody box = ReadBox(values, glm::vec3(1.0f, 0.5f, 1.0f));
    return engine::NodeTemplate(name, [=, &physics](engine::Node& root) {
        auto& cart = root.AddBehaviour<CartController>();
        cart.interval = settings.interval;
        cart.speed = settings.speed;
        cart.is1To2 = settings.is1To2;
        cart.min = settings.min;
        // Here the body is on the root itself, so moving it moves the whole cart.
        cart.rigidbody = engine::HandleTo(AddKinematicBox(root, physics, box));
    });
}

engine::NodeTemplate GolderTemplate(const std::string& name, const SceneValues& values,
                                    engine::PhysicsScene& physics, const SceneServices& services) {
    GolderSettings settings;
    settings.interval = NonNegativeFloat(values, "interval", settings.interval);
    settings.speed = NonNegativeFloat(values, "speed", settings.speed);
    settings.min = NonNegativeFloat(values, "min", settings.min);
    const BoxBody box = ReadBox(values, glm::vec3(0.8f, 0.5f, 0.8f));
    return engine::NodeTemplate(name, [=, &physics, &services](engine::Node& root) {
        // The services are asked for the vehicles and effects at each build, not when the template
        // is made.
        auto& golder = root.AddBehaviour<GolderController>(services.Vehicles(), services.Effects());
        golder.interval = settings.interval;
        golder.speed = settings.speed;
        golder.min = settings.min;
        golder.rigidbody = engine::HandleTo(AddKinematicBox(root, physics, box));
        golder.renderer = engine::HandleTo(root.CreateChild("Renderer"));
    });
}

// Sets up its body itself instead of through AddKinematicBox, because the pickup is a trigger: it
// reports overlaps without pushing anything away.
engine::NodeTemplate GoldTemplate(const std::string& name, const SceneValues& values,
                                  engine::PhysicsScene& physics, const SceneServices& services) {
    const float spawnInterval = NonNegativeFloat(values, "spawnInterval", 1.0f);
    const BoxBody box = ReadBox(values, glm::vec3(0.6f));
    // Parsed once and shared, read-only, by every pickup built from this template; stays null when
    // the scene gives no clip.
    std::shared_ptr<const engine::Clip> clip;
    if (const nlohmann::json* json = values.Find("clip")) {
        try {
            clip = std::make_shared<const engine::Clip>(engine::Clip::FromJson(*json));
        } catch (const std::invalid_argument& error) {
            // Reports a malformed clip under its key in the scene data, with the parser's message
            // in brackets. Exceptions of other types pass through unchanged.
            values.Fail("clip", std::string("a clip (") + error.what() + ")", json);
        }
    }
    return engine::NodeTemplate(name, [=, &physics, &services](engine::Node& root) {
        auto& pickup = root.AddBehaviour<GoldController>(services.Vehicles(), services.Effects());
        pickup.spawnInterval = spawnInterval;
        root.SetLayer(box.layer);
        engine::BodyDef def;
        def.shape = engine::BodyShape::Box(box.size * 0.5f);
        def.trigger = true;
        root.AddBehaviour<engine::RigidBody>(physics, def);
        pickup.gold = engine::HandleTo(root.CreateChild("Gold"));
        // The player is added even without a clip, so the controller's handle always refers to
        // one; it then simply has nothing added to play.
        auto& anim = root.AddBehaviour<engine::ClipPlayer>();
        if (clip) {
            anim.AddClip(clip);
        }
        pickup.anim = engine::HandleTo(anim);
    });
}

}  // namespace game
