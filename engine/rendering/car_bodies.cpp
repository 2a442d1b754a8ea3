/*
 * Builds the meshes of five vehicles, each fitted to a box of size `s` centred on the origin: x is
 * the width, y the height, and +z the front, where the lamps go. A small shape function per
 * vehicle turns the box into the few measures that its builder and its roof function both need, so
 * the roof's place follows the body when a proportion is changed. The builders append boxes,
 * prisms and panes to the caller's mesh and finish with the wheels. Nearly every length is a
 * fraction of `s`, so a vehicle stretches with its box; the few fixed offsets of a thousandth or
 * so stay as they are.
 */
#include <algorithm>
#include <initializer_list>

#include "engine/rendering/mesh_parts.h"
#include "engine/rendering/vehicle_bodies.h"

namespace engine::VehicleBodies {

using namespace MeshParts;

namespace {
// Four wheels under a car-like body of `wheelRadius`.
void CarWheels(MeshData& mesh, glm::vec3 s, float wheelRadius) {
    // Axles at 0.31 of the length either side of the middle: in a box 4 long they stand at z =
    // -1.24 and 1.24.
    Wheels(mesh, s, wheelRadius, s.x * 0.16f, {-0.31f, 0.31f});
}
}  // namespace

// Adds a pair of wheels for each entry of `alongs`, which are fractions of the box's length from
// its middle. A wheel's centre is half its width in from the box's side and one radius above its
// floor, so its outer face is flush with the side and it stands on the floor. Width 2 and wheel
// width 0.32 put the centres at x = -0.84 and 0.84.
void Wheels(MeshData& mesh, glm::vec3 s, float radius, float width,
            std::initializer_list<float> alongs) {
    for (float side : {-1.0f, 1.0f}) {
        for (float along : alongs) {
            Wheel(mesh, {side * (s.x * 0.5f - width * 0.5f), -s.y * 0.5f + radius, along * s.z},
                  radius, width);
        }
    }
}

// The proportions of a car in its box of `s`: wheels under a rounded body, a cabin on top.
namespace {
struct CarShape {
    float wheelRadius, bodyBottom, bodyTop, cabinLength, cabinCentreZ;
};
// The wheel is limited by height and by length, so neither a tall nor a short box gets oversized
// ones. For a box 2 x 1.5 x 4: radius min(0.36, 0.56) = 0.36, body from -0.75 + 0.216 = -0.534 up
// to 0.156, cabin 2 long centred at z = -0.24. The body starts at 0.6 of a radius, below the axle,
// so it hides the upper part of the wheels' inner side.
CarShape CarOf(glm::vec3 s) {
    const float wheelRadius = std::min(s.y * 0.24f, s.z * 0.14f);
    const float bodyBottom = -s.y * 0.5f + wheelRadius * 0.6f;
    return {wheelRadius, bodyBottom, bodyBottom + s.y * 0.46f, s.z * 0.5f, -s.z * 0.06f};
}
}  // namespace

void Car(MeshData& mesh, glm::vec3 s) {
    const CarShape c = CarOf(s);
    const float bodyHeight = c.bodyTop - c.bodyBottom;
    RoundedBox(mesh, {0.0f, c.bodyBottom + bodyHeight * 0.5f, 0.0f}, {s.x * 0.96f, bodyHeight, s.z},
               std::min(s.x, bodyHeight) * 0.25f, PAINT);
    // What the body leaves of the box. The body's top is at most 0.104 of the height above the
    // middle, so a box of positive height has room for a cabin.
    const float cabinHeight = s.y * 0.5f - c.bodyTop;
    const glm::vec3 cabin{s.x * 0.8f, cabinHeight, c.cabinLength};
    // Sunk by 0.001 into the body, so that the two overlap instead of meeting in one plane.
    const glm::vec3 cabinCentre{0.0f, c.bodyTop + cabinHeight * 0.5f - 0.001f, c.cabinCentreZ};
    RoundedBox(mesh, cabinCentre, cabin, std::min(cabin.x, cabin.y) * 0.22f, PAINT);
    // Windows: thin dark panes just outside the cabin's sides, front and back.
    const float pane = cabinHeight * 0.55f;
    const float paneY = cabinCentre.y + cabinHeight * 0.02f;
    // Each pane is centred on the plane of the cabin's wall, which puts its outer face 0.01 of the
    // box's length in front of the paint; flush with it, the two would fight for the same depth.
    for (float end : {-1.0f, 1.0f}) {
        Pane(mesh, {0.0f, paneY, cabinCentre.z + end * cabin.z * 0.5f},
             {cabin.x * 0.84f, pane, 0.02f * s.z}, {0.0f, 0.0f, end}, GLASS);
    }
    for (float side : {-1.0f, 1.0f}) {
        Pane(mesh, {side * cabin.x * 0.5f, paneY, cabinCentre.z},
             {0.02f * s.x, pane, cabin.z * 0.8f}, {side, 0.0f, 0.0f}, GLASS);
        // The lamps share this loop because they too come in pairs, left and right; they sit on
        // the body's front end, not on the cabin.
        Pane(mesh, {side * s.x * 0.3f, c.bodyBottom + bodyHeight * 0.62f, s.z * 0.5f},
             {s.x * 0.16f, bodyHeight * 0.18f, 0.02f * s.z}, {0.0f, 0.0f, 1.0f}, LAMP);
    }
    CarWheels(mesh, s, c.wheelRadius);
}

// A pickup in its box: a low body, a tall cab over its front half, an open bed with low walls
// behind; the label goes on the cab's roof.
namespace {
struct PickupShape {
    float wheelRadius, bodyBottom, bodyTop, cabLength, cabCentreZ;
};
// The cab's centre is half a cab plus 0.08 of the length back from the front, which leaves a short
// bonnet. In a box 4 long the cab is 1.68 long and centred at z = 0.84, so it spans 0 to 1.68 and
// the bed gets the whole rear half.
PickupShape PickupOf(glm::vec3 s) {
    const float wheelRadius = std::min(s.y * 0.24f, s.z * 0.14f);
    const float bodyBottom = -s.y * 0.5f + wheelRadius * 0.6f;
    const float cabLength = s.z * 0.42f;
    return {wheelRadius, bodyBottom, bodyBottom + s.y * 0.42f, cabLength,
            s.z * 0.5f - cabLength * 0.5f - s.z * 0.08f};
}
}  // namespace

void Pickup(MeshData& mesh, glm::vec3 s) {
    const PickupShape p = PickupOf(s);
    const float bodyHeight = p.bodyTop - p.bodyBottom;
    RoundedBox(mesh, {0.0f, p.bodyBottom + bodyHeight * 0.5f, 0.0f}, {s.x * 0.96f, bodyHeight, s.z},
               std::min(s.x, bodyHeight) * 0.2f, PAINT);
    // The cab rises from the body's top to the top of the box, which is the height PickupRoof
    // reports.
    const float cabHeight = s.y * 0.5f - p.bodyTop;
    const glm::vec3 cab{s.x * 0.9f, cabHeight, p.cabLength};
    const glm::vec3 cabCentre{0.0f, p.bodyTop + cabHeight * 0.5f - 0.001f, p.cabCentreZ};
    RoundedBox(mesh, cabCentre, cab, std::min(cab.x, cab.y) * 0.18f, PAINT);
    const float pane = cabHeight * 0.5f;
    Pane(mesh, {0.0f, cabCentre.y, cabCentre.z + cab.z * 0.5f}, {cab.x * 0.84f, pane, 0.02f * s.z},
         {0.0f, 0.0f, 1.0f}, GLASS);
    // The bed: walls along its sides and back, dark floor between.
    const float bedFront = cabCentre.z - cab.z * 0.5f;
    // The bed runs from the cab's back to the tail. Its length is derived from the cab's, so a
    // longer cab shortens the bed and no gap opens between them.
    const float bedBack = -s.z * 0.5f;
    const float bedLength = bedFront - bedBack;
    const float wall = bodyHeight * 0.45f;
    const float wallY = p.bodyTop + wall * 0.5f;
    // The side walls cover 0.39 to 0.47 of the width from the middle, just inside the body's edge
    // at 0.48. The floor below is 0.78 wide in all, so it ends exactly at their inner faces;
    // change these numbers together.
    for (float side : {-1.0f, 1.0f}) {
        Box(mesh, {side * s.x * 0.43f, wallY, bedBack + bedLength * 0.5f},
            {s.x * 0.08f, wall, bedLength}, PAINT);
    }
    // The back wall's outer face is flush with the tail, and its ends reach the middle of the side
    // walls, which closes the corners.
    Box(mesh, {0.0f, wallY, bedBack + s.z * 0.03f}, {s.x * 0.86f, wall, s.z * 0.06f}, PAINT);
    // Raised by half its thickness, so that its underside rests on the body's top and its dark
    // upper face lies 0.004 above the paint.
    Pane(mesh, {0.0f, p.bodyTop + 0.002f, bedBack + bedLength * 0.5f},
         {s.x * 0.78f, 0.004f, bedLength * 0.9f}, {0.0f, 1.0f, 0.0f}, TYRE);
    for (float side : {-1.0f, 1.0f}) {
        Pane(mesh, {side * s.x * 0.3f, p.bodyBottom + bodyHeight * 0.6f, s.z * 0.5f},
             {s.x * 0.16f, bodyHeight * 0.2f, 0.02f * s.z}, {0.0f, 0.0f, 1.0f}, LAMP);
    }
    CarWheels(mesh, s, p.wheelRadius);
}

// A van in its box: one tall rounded body with a short bonnet and a band of windows.
namespace {
struct VanShape {
    float wheelRadius, bodyBottom, bonnet;
};
// Only the bonnet's length is needed here: the box behind takes the rest of the length. A van 2
// high and 5 long has radius min(0.4, 0.6) = 0.4, its underside at -0.76 and a bonnet 0.7 long.
VanShape VanOf(glm::vec3 s) {
    const float wheelRadius = std::min(s.y * 0.2f, s.z * 0.12f);
    return {wheelRadius, -s.y * 0.5f + wheelRadius * 0.6f, s.z * 0.14f};
}
}  // namespace

void Van(MeshData& mesh, glm::vec3 s) {
    const VanShape v = VanOf(s);
    // The bonnet's top, at 45% of the way from the underside to the roof: 0.032 for a van 2 high
    // and 5 long.
    const float lowTop = v.bodyBottom + (s.y * 0.5f - v.bodyBottom) * 0.45f;
    // The bonnet in front, the tall box behind it.
    RoundedBox(mesh, {0.0f, (v.bodyBottom + lowTop) * 0.5f, s.z * 0.5f - v.bonnet * 0.5f},
               {s.x * 0.94f, lowTop - v.bodyBottom, v.bonnet}, (lowTop - v.bodyBottom) * 0.3f,
               PAINT);
    const float boxLength = s.z - v.bonnet;
    const float boxHeight = s.y * 0.5f - v.bodyBottom;
    // The box starts at the tail and ends where the bonnet begins: with length 5 it is 4.3 long,
    // centred at z = -0.35, and its front is at 1.8.
    const glm::vec3 boxCentre{0.0f, v.bodyBottom + boxHeight * 0.5f,
                              -s.z * 0.5f + boxLength * 0.5f};
    RoundedBox(mesh, boxCentre, {s.x, boxHeight, boxLength}, std::min(s.x, boxHeight) * 0.16f,
               PAINT);
    // The windows span 59% to 85% of the box's height, so the windscreen clears the bonnet, which
    // ends at 45%.
    const float paneY = v.bodyBottom + boxHeight * 0.72f;
    const float pane = boxHeight * 0.26f;
    Pane(mesh, {0.0f, paneY, boxCentre.z + boxLength * 0.5f}, {s.x * 0.82f, pane, 0.02f * s.z},
         {0.0f, 0.0f, 1.0f}, GLASS);
    for (float side : {-1.0f, 1.0f}) {
        Pane(mesh, {side * s.x * 0.5f, paneY, boxCentre.z}, {0.02f * s.x, pane, boxLength * 0.84f},
             {side, 0.0f, 0.0f}, GLASS);
        Pane(mesh, {side * s.x * 0.3f, (v.bodyBottom + lowTop) * 0.5f, s.z * 0.5f},
             {s.x * 0.16f, (lowTop - v.bodyBottom) * 0.3f, 0.02f * s.z}, {0.0f, 0.0f, 1.0f}, LAMP);
    }
    CarWheels(mesh, s, v.wheelRadius);
}

// The middle of the cabin's roof and the size of what fits there, from the same CarOf as the body.
// The size is the smaller of the two limits less a margin: a box 2 x 1.5 x 4 gives min(2, 2.6) *
// 0.92 = 1.84.
Roof CarRoof(glm::vec3 s) {
    const CarShape c = CarOf(s);
    return {{0.0f, s.y * 0.5f, c.cabinCentreZ}, std::min(s.x, c.cabinLength * 1.3f) * 0.92f};
}

// The centre is the cab's, not the vehicle's, so it lies forward of the middle. In a box 2 wide
// and 4 long the cab's length is the limit: min(2, 1.68) * 0.92, about 1.55.
Roof PickupRoof(glm::vec3 s) {
    const PickupShape p = PickupOf(s);
    return {{0.0f, s.y * 0.5f, p.cabCentreZ}, std::min(s.x, p.cabLength) * 0.92f};
}

// Works out the tall box's length and centre as Van does; a change to how Van places that box must
// be made here too.
Roof VanRoof(glm::vec3 s) {
    const VanShape v = VanOf(s);
    const float boxLength = s.z - v.bonnet;
    return {{0.0f, s.y * 0.5f, -s.z * 0.5f + boxLength * 0.5f}, std::min(s.x, boxLength) * 0.92f};
}

// A coupe in its box: a low body, a cabin of glass narrowing to a painted roof, a wing at the
// back. Lower and sleeker than the car: its outline slopes where the car's stands square.
namespace {
struct CoupeShape {
    float wheelRadius, bodyBottom, bodyTop, roofBack, roofFront;
};
// The body is 0.34 of the height against the car's 0.46. The two z values bound the flat roof,
// which lies behind the middle: -0.8 to 0.08 in a box 4 long.
CoupeShape CoupeOf(glm::vec3 s) {
    const float wheelRadius = std::min(s.y * 0.22f, s.z * 0.13f);
    const float bodyBottom = -s.y * 0.5f + wheelRadius * 0.55f;
    return {wheelRadius, bodyBottom, bodyBottom + s.y * 0.34f, -s.z * 0.2f, s.z * 0.02f};
}
}  // namespace

void Coupe(MeshData& mesh, glm::vec3 s) {
    const CoupeShape c = CoupeOf(s);
    const float bodyHeight = c.bodyTop - c.bodyBottom;
    RoundedBox(mesh, {0.0f, c.bodyBottom + bodyHeight * 0.5f, 0.0f}, {s.x * 0.96f, bodyHeight, s.z},
               std::min(s.x, bodyHeight) * 0.35f, PAINT);
    // The top twentieth of the height is kept for the painted roof; the glass ends here.
    const float roofY = s.y * 0.5f - s.y * 0.05f;
    // Each end of the prism is given as height, half width, back z and front z. The base is longer
    // than the top, and that makes the slopes: the windscreen leans back from 0.2 to 0.02 of the
    // length, the rear window forward from -0.34 to -0.2.
    Prism(mesh, {c.bodyTop - 0.001f, s.x * 0.42f, -s.z * 0.34f, s.z * 0.2f},
          {roofY, s.x * 0.35f, c.roofBack, c.roofFront}, GLASS);
    // Its base is slightly wider and longer than the glass below, so the roof overhangs as a small
    // eave and covers the seam.
    Prism(mesh, {roofY - 0.001f, s.x * 0.36f, c.roofBack - s.z * 0.01f, c.roofFront + s.z * 0.01f},
          {s.y * 0.5f, s.x * 0.33f, c.roofBack + s.z * 0.01f, c.roofFront - s.z * 0.01f}, PAINT);
    // The wing: two struts and a blade across the back.
    const float wingY = c.bodyTop + s.y * 0.14f;
    for (float side : {-1.0f, 1.0f}) {
        // A strut reaches from the body's top to the middle of the blade, so its end is buried in
        // the blade.
        Box(mesh, {side * s.x * 0.3f, (c.bodyTop + wingY) * 0.5f, -s.z * 0.44f},
            {s.x * 0.05f, wingY - c.bodyTop, s.z * 0.04f}, TYRE);
        Pane(mesh, {side * s.x * 0.3f, c.bodyBottom + bodyHeight * 0.6f, s.z * 0.5f},
             {s.x * 0.2f, bodyHeight * 0.16f, 0.02f * s.z}, {0.0f, 0.0f, 1.0f}, LAMP);
    }
    Box(mesh, {0.0f, wingY, -s.z * 0.45f}, {s.x * 0.92f, s.y * 0.04f, s.z * 0.09f}, PAINT);
    CarWheels(mesh, s, c.wheelRadius);
}

// The limits are the roof's top width, twice the 0.33 used in Coupe, and its length of 0.22 of the
// box. In a box 2 x 4 that is min(1.32, 0.88) * 0.92, about 0.81.
Roof CoupeRoof(glm::vec3 s) {
    const CoupeShape c = CoupeOf(s);
    return {{0.0f, s.y * 0.5f, (c.roofBack + c.roofFront) * 0.5f},
            std::min(s.x * 0.66f, c.roofFront - c.roofBack) * 0.92f};
}

// A jeep in its box: high on big wheels that stand out past its body under dark arches, a
// square cabin with a roof rack, a spare wheel on its back.
namespace {
struct JeepShape {
    float wheelRadius, bodyBottom, bodyTop, cabinBack, cabinFront;
};
// The underside is at 1.1 radii, above the axles, where the other shapes start below them; that
// lifts the body off its wheels. In a box 2 high and 4 long: radius min(0.52, 0.6) = 0.52, body
// from -0.428 to 0.092.
JeepShape JeepOf(glm::vec3 s) {
    const float wheelRadius = std::min(s.y * 0.26f, s.z * 0.15f);
    const float bodyBottom = -s.y * 0.5f + wheelRadius * 1.1f;
    return {wheelRadius, bodyBottom, bodyBottom + s.y * 0.26f, -s.z * 0.44f, s.z * 0.1f};
}
}  // namespace

void Jeep(MeshData& mesh, glm::vec3 s) {
    const JeepShape j = JeepOf(s);
    const float bodyHeight = j.bodyTop - j.bodyBottom;
    RoundedBox(mesh, {0.0f, j.bodyBottom + bodyHeight * 0.5f, s.z * 0.01f},
               {s.x * 0.86f, bodyHeight, s.z * 0.94f}, bodyHeight * 0.2f, PAINT);
    // The rack's height comes off the cabin, so that the rails end at the top of the box.
    const float rack = s.y * 0.05f;
    const float cabinTop = s.y * 0.5f - rack;
    const float cabinHeight = cabinTop - j.bodyTop;
    const float cabinLength = j.cabinFront - j.cabinBack;
    const glm::vec3 cabinCentre{0.0f, j.bodyTop + cabinHeight * 0.5f - 0.001f,
                                (j.cabinBack + j.cabinFront) * 0.5f};
    RoundedBox(mesh, cabinCentre, {s.x * 0.82f, cabinHeight, cabinLength}, cabinHeight * 0.12f,
               PAINT);
    const float pane = cabinHeight * 0.5f;
    Pane(mesh, {0.0f, cabinCentre.y, j.cabinFront}, {s.x * 0.7f, pane, 0.02f * s.z},
         {0.0f, 0.0f, 1.0f}, GLASS);
    for (float side : {-1.0f, 1.0f}) {
        Pane(mesh, {side * s.x * 0.41f, cabinCentre.y, cabinCentre.z},
             {0.02f * s.x, pane, cabinLength * 0.8f}, {side, 0.0f, 0.0f}, GLASS);
        // The rack's rails along the roof.
        Box(mesh, {side * s.x * 0.33f, cabinTop + rack * 0.5f, cabinCentre.z},
            {s.x * 0.05f, rack, cabinLength * 0.9f}, TYRE);
        // Arches over the wheels, a bumper's lamps.
        for (float along : {-0.3f, 0.3f}) {
            // Centred at the height of the wheel's top and 2.5 radii long against a diameter of 2,
            // so it reaches past the wheel at both ends. The positions along the body must match
            // those given to Wheels below.
            Box(mesh, {side * s.x * 0.43f, -s.y * 0.5f + j.wheelRadius * 2.0f, along * s.z},
                {s.x * 0.14f, s.y * 0.05f, j.wheelRadius * 2.5f}, TYRE);
        }
        Pane(mesh, {side * s.x * 0.28f, j.bodyBottom + bodyHeight * 0.6f, s.z * 0.48f},
             {s.x * 0.14f, bodyHeight * 0.3f, 0.02f * s.z}, {0.0f, 0.0f, 1.0f}, LAMP);
    }
    // The spare wheel fills the last 0.06 of the length: its back is flush with the box's and its
    // front touches the cabin's back at -0.44.
    Cylinder(mesh, {0.0f, j.bodyTop, -s.z * 0.5f + s.z * 0.03f}, j.wheelRadius * 0.85f, s.z * 0.06f,
             2, TYRE, 8);
    // The body is 0.86 of the box's width, so these wheels stand out 0.07 of it on each side.
    Wheels(mesh, s, j.wheelRadius, s.x * 0.15f, {-0.3f, 0.3f});
}

// At the height of the rack's top, not of the cabin's, so that what is laid there rests on the
// rails.
Roof JeepRoof(glm::vec3 s) {
    const JeepShape j = JeepOf(s);
    return {{0.0f, s.y * 0.5f, (j.cabinBack + j.cabinFront) * 0.5f},
            std::min(s.x * 0.8f, j.cabinFront - j.cabinBack) * 0.92f};
}

}  // namespace engine::VehicleBodies
