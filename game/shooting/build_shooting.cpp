#include "game/shooting/build_shooting.h"

#include <glm/geometric.hpp>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/shooting/hand_view.h"
#include "game/shooting/help_view.h"
#include "game/shooting/shooter.h"
#include "game/ui/shared/ui_parts.h"

namespace game {
namespace {

constexpr int MOST_ROUTE_MARKERS = 1000;

engine::Curve DefaultForceCurve() {
    return engine::Curve::Linear(1.0f, 1.0f, 4.0f);
}

engine::Node& Point(engine::Node& parent, const std::string& name, const glm::vec3& position) {
    engine::Node& node = parent.CreateChild(name);
    node.SetLocalPosition(position);
    return node;
}

void ReadTuning(Shooter& shooter, const SceneValues& values) {
    shooter.angleRange = values.Float("angleRange", 60.0f, 0.0f, 360.0f);
    shooter.borderWidth = values.Float("borderWidth", 1.0f);
    if (!(shooter.borderWidth > 0.0f)) {
        values.Fail("borderWidth", "a number above 0 (half-width of the route's lane)",
                    values.Find("borderWidth"));
    }
    shooter.deadZone = values.Float("deadZone", 0.35f, 0.0f, 100.0f);
    shooter.offsetPosition = values.Vec3("offsetPosition", {0.0f, 0.0f, -1.0f});
    shooter.forceCurve = values.KeyedCurve("forceCurve", DefaultForceCurve());
    if (shooter.forceCurve.Keys().back().value == 0.0f) {
        // The route divides by the full pull's factor.
        values.Fail("forceCurve", "a curve whose last key's value is not 0",
                    values.Find("forceCurve"));
    }
}

void BuildSlingshot(Shooter& shooter, engine::Node& root, const SceneValues& values) {
    const glm::vec3 start = values.Vec3("dragStart", {0.0f, 0.25f, -1.5f});
    const glm::vec3 end = values.Vec3("dragEnd", {0.0f, 0.25f, -4.0f});
    shooter.dragStart = engine::HandleTo(Point(root, "dragStart", start));
    shooter.dragEnd = engine::HandleTo(Point(root, "dragEnd", end));
    const float longest = glm::distance(start, end);
    shooter.minDistance = values.Float("minDistance", 1.0f);
    if (!(shooter.minDistance >= 0.0f && shooter.minDistance <= longest)) {
        values.Fail("minDistance",
                    "a number from 0 up to the distance from dragStart to dragEnd (" +
                        std::to_string(longest) + ")",
                    values.Find("minDistance"));
    }
}

void BuildPointer(Shooter& shooter, engine::Node& root, const SceneValues& values) {
    const SceneValues pointerValues = values.Child("pointer");
    engine::Node& pointer =
        Point(root, "pointer", pointerValues.Vec3("position", shooter.dragStart->WorldPosition()));
    const float length = pointerValues.Float("length", 6.0f, 0.0f, 1000.0f);
    shooter.pointer = engine::HandleTo(pointer);
    // A child, so the route's end turns with the aim.
    shooter.pointerEnd = engine::HandleTo(Point(pointer, "pointerEnd", {0.0f, 0.0f, length}));

    const SceneValues markers = values.Child("routeMarkers");
    const int count = markers.Int("count", 12, 2, MOST_ROUTE_MARKERS);
    const float scale = markers.Float("scale", 0.15f, 0.0f, 100.0f);
    for (int i = 0; i < count; ++i) {
        // Children of the pointer, so they show and hide with it.
        engine::Node& marker = pointer.CreateChild("route" + std::to_string(i));
        marker.SetLocalScale(glm::vec3(scale));
        shooter.routes.push_back(engine::HandleTo(marker));
    }
    pointer.SetActive(false);
}

// A hand picture whose fingertip (12 of 128 pixels right of the middle's left, 52 above it) is
// on the node's origin, drawn over everything but never taking a touch.
engine::Node& HandPicture(engine::Node& parent, const std::string& name, const std::string& sprite,
                          glm::vec2 pos, float size) {
    engine::Image& picture = UiParts::Picture(
        parent, name, sprite, pos + glm::vec2(12.0f, -52.0f) / 128.0f * size, {size, size});
    picture.raycastTarget = false;
    return picture.node();
}

// The hand moves up and down; its arrow, beside the launch point, stays.
engine::Node& BuildHand(engine::Node& help, const std::string& name, const SceneValues& values,
                        const std::string& arrowSprite) {
    engine::Node& hand = Point(help, name, values.Vec3("offset", glm::vec3(0.0f)));
    HandView& renderer = hand.AddBehaviour<HandView>();
    renderer.delay = values.Float("delay", 1.0f, 0.0f, 3600.0f);
    renderer.curveMoveDown =
        values.KeyedCurve("curveMoveDown", engine::Curve::Linear(0.4f, 40.0f, 0.0f));
    renderer.curveMoveUp =
        values.KeyedCurve("curveMoveUp", engine::Curve::Linear(0.4f, 0.0f, 40.0f));
    const float size = values.Float("size", 96.0f, 1.0f, 1000.0f);  // canvas units
    engine::Node& image = hand.CreateChild("image");
    renderer.image = engine::HandleTo(image);
    renderer.spriteClickDown = engine::HandleTo(
        HandPicture(image, "clickDown", values.String("pressSprite", "hand/press"), {}, size));
    renderer.spriteClickUp =
        engine::HandleTo(HandPicture(image, "clickUp", values.String("sprite", "hand"), {}, size));
    engine::Image& arrow =
        UiParts::Picture(help, name + "Arrow", values.String("arrowSprite", arrowSprite),
                         values.Vec2("arrowOffset", {-80.0f, -60.0f}), glm::vec2(size * 0.6f));
    arrow.raycastTarget = false;
    renderer.arrow = engine::HandleTo(arrow.node());
    image.SetActive(false);
    arrow.node().SetActive(false);
    // Hidden until shown: showing it starts the hand's motion.
    hand.SetActive(false);
    return hand;
}

HelpView& BuildHelp(engine::Camera& mainCamera, engine::Node& canvas, const SceneValues& values,
                    const UICamera& uiCamera) {
    engine::Node& node = canvas.CreateChild("help");
    HelpView& help = node.AddBehaviour<HelpView>(uiCamera);
    help.rect = engine::HandleTo(node);
    help.camera = engine::HandleTo(mainCamera);
    help.hand1 = engine::HandleTo(BuildHand(node, "dragHand", values.Child("drag"), "arrow/down"));
    help.hand2 =
        engine::HandleTo(BuildHand(node, "angleHand", values.Child("angle"), "arrow/across"));
    return help;
}

}  // namespace

ShootingObjects BuildShooter(SceneContext& ctx, engine::Camera& mainCamera, engine::Node& canvas) {
    const SceneValues values = ctx.data.Child("shooter");
    engine::Node& root = ctx.scene.CreateNode("shooter");
    Shooter& shooter =
        root.AddBehaviour<Shooter>(ctx.services.Effects(), ctx.services.Layers(), ctx.physics);
    ReadTuning(shooter, values);
    BuildSlingshot(shooter, root, values);
    BuildPointer(shooter, root, values);
    shooter.camera = engine::HandleTo(mainCamera);
    return {shooter, BuildHelp(mainCamera, canvas, values.Child("hands"), ctx.services.UiCamera())};
}

}  // namespace game
