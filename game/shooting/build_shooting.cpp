/*
 * Builds the aiming and shooting nodes and the help hands from the "shooter" section of the scene
 * data, and wires them into a Shooter and a HelpView through handles. BuildShooter runs the steps
 * in order: tuning, slingshot, pointer, then the hands on the canvas. The effects, layers and
 * interface camera must already be set in the services, whose getters throw otherwise. Tuning that
 * would break later arithmetic is refused here, while the key's name is still at hand for the
 * message.
 */
#include "game/shooting/build_shooting.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/common/tool_routines.h"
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

// The position is relative to the parent, so moving the parent moves the point with it.
engine::Node& Point(engine::Node& parent, const std::string& name, const glm::vec3& position) {
    engine::Node& node = parent.CreateChild(name);
    node.SetLocalPosition(position);
    return node;
}

void ReadTuning(Shooter& shooter, const SceneValues& values) {
    shooter.angleRange = values.Float("angleRange", 60.0f, 0.0f, 360.0f);
    shooter.deadZone = values.Float("deadZone", 0.35f, 0.0f, 100.0f);
    shooter.offsetPosition = values.Vec3("offsetPosition", {0.0f, 0.0f, -1.0f});
    shooter.forceCurve = values.KeyedCurve("forceCurve", DefaultForceCurve());
    // Reading the last key is possible without a test because KeyedCurve has refused a curve with
    // no keys.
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
    // The default points lie 2.5 apart, which is then the largest minDistance allowed.
    const float longest = glm::distance(start, end);
    shooter.minDistance = values.Float("minDistance", 1.0f);
    // The default of 1 is checked too: data that puts the two points closer than that must also
    // give a minDistance. Written as a negated test, so a NaN fails as well.
    if (!(shooter.minDistance >= 0.0f && shooter.minDistance <= longest)) {
        values.Fail("minDistance",
                    "a number from 0 up to the distance from dragStart to dragEnd (" +
                        std::to_string(longest) + ")",
                    values.Find("minDistance"));
    }
}

void BuildPointer(Shooter& shooter, engine::Node& root, const SceneValues& values) {
    const SceneValues pointerValues = values.Child("pointer");
    // The default position comes from dragStart, so BuildSlingshot has to run before this.
    engine::Node& pointer =
        Point(root, "pointer", pointerValues.Vec3("position", shooter.dragStart->WorldPosition()));
    shooter.pointer = engine::HandleTo(pointer);

    const SceneValues markers = values.Child("routeMarkers");
    // The upper limit bounds the number of nodes a data file can make this loop create.
    const int count = markers.Int("count", 24, 2, MOST_ROUTE_MARKERS);
    const float scale = markers.Float("scale", 0.15f, 0.0f, 100.0f);
    shooter.routeSpacing = markers.Float("spacing", 0.6f, 0.01f, 100.0f);
    // Children of the pointer, so they show and hide with it and turn with the aim.
    for (int i = 0; i < count; ++i) {
        engine::Node& marker = pointer.CreateChild("route" + std::to_string(i));
        marker.SetLocalScale(glm::vec3(scale));
        shooter.routes.push_back(engine::HandleTo(marker));
    }
    shooter.stopMarker = engine::HandleTo(pointer.CreateChild("stopMarker"));
    engine::Node& hit = pointer.CreateChild("hitMarker");
    hit.SetLocalScale(glm::vec3(markers.Float("hitScale", 0.45f, 0.0f, 100.0f)));
    shooter.hitMarker = engine::HandleTo(hit);
    pointer.SetActive(false);
}

// A hand picture whose fingertip (12 of 128 pixels right of the middle's left, 52 above it) is
// on the node's origin, drawn over everything but never taking a touch.
engine::Node& HandPicture(engine::Node& parent, const std::string& name, const std::string& sprite,
                          glm::vec2 pos, float size) {
    // The shift scales with the picture: at size 96 it is (9, -39), so the picture's middle sits
    // right of and below pos and the fingertip lands on pos.
    engine::Image& picture = UiParts::Picture(
        parent, name, sprite, pos + glm::vec2(12.0f, -52.0f) / 128.0f * size, {size, size});
    picture.raycastTarget = false;
    return picture.node();
}

// Dots along the arc that a hand sweeping `swing` degrees to each side at `depth` below its
// pressed point draws, centred on that point (the hand's rest place).
engine::Node& BuildTrail(engine::Node& help, const std::string& name, const SceneValues& values,
                         glm::vec3 at, float swing, float depth) {
    engine::Node& trail = Point(help, name + "Trail", at);
    const int dots = values.Int("trailDots", 9, 2, 64);
    const float size = values.Float("trailDotSize", 14.0f, 1.0f, 200.0f);
    const std::string sprite = values.String("trailSprite", "point");
    for (int i = 0; i < dots; ++i) {
        // Spreads the dots evenly from -swing to +swing: with 9 dots and a swing of 30, dot 0 is
        // at -30 degrees, dot 4 at 0 and dot 8 at 30. The minimum of 2 dots keeps the divisor from
        // being 0.
        const float turn = glm::radians(swing) * (2.0f * static_cast<float>(i) / (dots - 1) - 1.0f);
        // Angles are measured from straight down: at depth 40 a turn of 0 gives (0, -40) and a
        // turn of 30 degrees gives about (20, -34.6).
        engine::Image& dot = UiParts::Picture(trail, "dot" + std::to_string(i), sprite,
                                              {depth * std::sin(turn), -depth * std::cos(turn)},
                                              glm::vec2(size), {1.0f, 1.0f, 1.0f, 0.75f});
        dot.raycastTarget = false;
    }
    trail.SetActive(false);
    return trail;
}

// The hand moves up and down (the angle hand also sweeps sideways over its trail); its arrow,
// beside the launch point, stays.
engine::Node& BuildHand(engine::Node& help, const std::string& name, const SceneValues& values,
                        const std::string& arrowSprite) {
    const glm::vec3 offset = values.Vec3("offset", glm::vec3(0.0f));
    engine::Node& hand = Point(help, name, offset);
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
    // The arrow hangs under help, not under the hand, so the hand's motion does not carry it
    // along. At the default size of 96 it is 57.6 units wide and high.
    engine::Image& arrow =
        UiParts::Picture(help, name + "Arrow", values.String("arrowSprite", arrowSprite),
                         values.Vec2("arrowOffset", {-80.0f, -60.0f}), glm::vec2(size * 0.6f));
    arrow.raycastTarget = false;
    renderer.arrow = engine::HandleTo(arrow.node());
    renderer.swingAngle = values.Float("swingAngle", 0.0f, 0.0f, 90.0f);
    // The fallback is the value the new HandView already holds, so an absent key leaves its own
    // default in place.
    renderer.swingTime = values.Float("swingTime", renderer.swingTime, 0.05f, 60.0f);
    // With the default swing of 0 no trail is built and renderer.trail is left as the HandView set
    // it.
    if (renderer.swingAngle > 0.0f) {
        // The sweep holds the depth the press curve ends at.
        const float depth =
            -renderer.curveMoveDown.Evaluate(Tool::GetMaxTime(renderer.curveMoveDown));
        // Parented to help and centred on the hand's offset, so the dots stay put while the hand
        // sweeps over them.
        renderer.trail =
            engine::HandleTo(BuildTrail(help, name, values, offset, renderer.swingAngle, depth));
    }
    image.SetActive(false);
    // Hidden separately because, as a child of help, it is not covered by hiding the hand below.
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
    // Both hands come from the same routine and differ in their data section and default arrow.
    // The angle hand sweeps only if its section gives a swingAngle above 0.
    help.hand1 = engine::HandleTo(BuildHand(node, "dragHand", values.Child("drag"), "arrow/down"));
    help.hand2 =
        engine::HandleTo(BuildHand(node, "angleHand", values.Child("angle"), "arrow/across"));
    return help;
}

}  // namespace

// An absent "shooter" section reads as an empty object, so the whole shooter is then built from
// the defaults.
ShootingObjects BuildShooter(SceneContext& ctx, engine::Camera& mainCamera, engine::Node& canvas) {
    const SceneValues values = ctx.data.Child("shooter");
    engine::Node& root = ctx.scene.CreateNode("shooter");
    Shooter& shooter =
        root.AddBehaviour<Shooter>(ctx.services.Effects(), ctx.services.Layers(), ctx.physics);
    ReadTuning(shooter, values);
    BuildSlingshot(shooter, root, values);
    BuildPointer(shooter, root, values);
    shooter.camera = engine::HandleTo(mainCamera);
    // The hands are children of the canvas, not of the shooter's root, so hiding or moving the
    // root leaves them as they are.
    return {shooter, BuildHelp(mainCamera, canvas, values.Child("hands"), ctx.services.UiCamera())};
}

}  // namespace game
