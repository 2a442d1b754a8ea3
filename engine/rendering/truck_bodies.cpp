#include <algorithm>
#include <glm/geometric.hpp>
#include <initializer_list>

#include "engine/rendering/mesh_parts.h"
#include "engine/rendering/vehicle_bodies.h"

namespace engine::VehicleBodies {

using namespace MeshParts;

namespace {

// What the long vehicles share: a dark chassis on six wheels and a cab at the front with its
// windscreen, side windows and lamps. Their loads stand on the chassis behind the cab.
struct Chassis {
    float wheelRadius, top, cabLength, cabHeight;
    float CabBack(glm::vec3 s) const { return s.z * 0.5f - cabLength; }
};
Chassis ChassisOf(glm::vec3 s, float cabShare, float cabHeightShare) {
    const float wheelRadius = std::min(s.y * 0.18f, s.z * 0.1f);
    const float top = -s.y * 0.5f + wheelRadius * 1.4f;
    return {wheelRadius, top, s.z * cabShare, (s.y * 0.5f - top) * cabHeightShare};
}

void ChassisAndCab(MeshData& mesh, glm::vec3 s, const Chassis& c) {
    const float bottom = -s.y * 0.5f + c.wheelRadius * 0.7f;
    Box(mesh, {0.0f, (bottom + c.top) * 0.5f, 0.0f}, {s.x * 0.8f, c.top - bottom, s.z * 0.98f},
        TYRE);
    const glm::vec3 cabCentre{0.0f, c.top + c.cabHeight * 0.5f, s.z * 0.5f - c.cabLength * 0.5f};
    RoundedBox(mesh, cabCentre, {s.x * 0.94f, c.cabHeight, c.cabLength},
               std::min(s.x, c.cabHeight) * 0.2f, PAINT);
    Pane(mesh, {0.0f, cabCentre.y + c.cabHeight * 0.18f, s.z * 0.5f},
         {s.x * 0.76f, c.cabHeight * 0.38f, 0.02f * s.z}, {0.0f, 0.0f, 1.0f}, GLASS);
    for (float side : {-1.0f, 1.0f}) {
        Pane(mesh,
             {side * s.x * 0.47f, cabCentre.y + c.cabHeight * 0.18f,
              cabCentre.z + c.cabLength * 0.1f},
             {0.02f * s.x, c.cabHeight * 0.34f, c.cabLength * 0.5f}, {side, 0.0f, 0.0f}, GLASS);
        Pane(mesh, {side * s.x * 0.33f, c.top + c.cabHeight * 0.14f, s.z * 0.5f},
             {s.x * 0.16f, c.cabHeight * 0.12f, 0.02f * s.z}, {0.0f, 0.0f, 1.0f}, LAMP);
    }
    Wheels(mesh, s, c.wheelRadius, s.x * 0.14f, {0.36f, -0.18f, -0.36f});
}

// The roof of a load standing on the chassis from the box's back to `front`.
Roof LoadRoof(glm::vec3 s, float front, float width) {
    const float length = front + s.z * 0.5f;
    return {{0.0f, s.y * 0.5f, -s.z * 0.5f + length * 0.5f}, std::min(width, length) * 0.92f};
}

}  // namespace

// A truck in its box: a tall cargo box behind, a lower cab in front.
namespace {
Chassis TruckOf(glm::vec3 s) {
    return ChassisOf(s, 0.3f, 0.78f);
}
}  // namespace

void Truck(MeshData& mesh, glm::vec3 s) {
    const Chassis c = TruckOf(s);
    ChassisAndCab(mesh, s, c);
    const float cargoLength = s.z - c.cabLength - s.z * 0.03f;
    const float cargoHeight = s.y * 0.5f - c.top;
    RoundedBox(mesh, {0.0f, c.top + cargoHeight * 0.5f, -s.z * 0.5f + cargoLength * 0.5f},
               {s.x, cargoHeight, cargoLength}, std::min(s.x, cargoHeight) * 0.1f, PAINT);
}

// A bus in its box: one tall body from end to end on small wheels, windows all along both
// sides, a cooling unit on its roof: square where the van steps down to its bonnet.
void Bus(MeshData& mesh, glm::vec3 s) {
    const float wheelRadius = std::min(s.y * 0.17f, s.z * 0.09f);
    const float bottom = -s.y * 0.5f + wheelRadius * 0.6f;
    const float unit = s.y * 0.05f;
    const float top = s.y * 0.5f - unit;
    const float height = top - bottom;
    RoundedBox(mesh, {0.0f, bottom + height * 0.5f, 0.0f}, {s.x, height, s.z},
               std::min(s.x, height) * 0.14f, PAINT);
    const float paneY = bottom + height * 0.66f;
    const float pane = height * 0.3f;
    Pane(mesh, {0.0f, paneY, s.z * 0.5f}, {s.x * 0.84f, height * 0.42f, 0.02f * s.z},
         {0.0f, 0.0f, 1.0f}, GLASS);
    Pane(mesh, {0.0f, paneY, -s.z * 0.5f}, {s.x * 0.7f, pane, 0.02f * s.z}, {0.0f, 0.0f, -1.0f},
         GLASS);
    for (float side : {-1.0f, 1.0f}) {
        Pane(mesh, {side * s.x * 0.5f, paneY, -s.z * 0.02f}, {0.02f * s.x, pane, s.z * 0.84f},
             {side, 0.0f, 0.0f}, GLASS);
        Pane(mesh, {side * s.x * 0.32f, bottom + height * 0.16f, s.z * 0.5f},
             {s.x * 0.14f, height * 0.08f, 0.02f * s.z}, {0.0f, 0.0f, 1.0f}, LAMP);
    }
    Box(mesh, {0.0f, top + unit * 0.5f, -s.z * 0.3f}, {s.x * 0.5f, unit * 1.2f, s.z * 0.2f}, HUB);
    Wheels(mesh, s, wheelRadius, s.x * 0.14f, {-0.34f, 0.34f});
}

Roof BusRoof(glm::vec3 s) {
    return {{0.0f, s.y * 0.5f, s.z * 0.08f}, std::min(s.x, s.z * 0.5f) * 0.92f};
}

Roof TruckRoof(glm::vec3 s) {
    return LoadRoof(s, TruckOf(s).CabBack(s) - s.z * 0.03f, s.x);
}

// A tanker in its box: a cab and behind it a round tank lying along the chassis, banded in
// steel, a walkway along its top.
namespace {
Chassis TankerOf(glm::vec3 s) {
    return ChassisOf(s, 0.27f, 0.74f);
}
}  // namespace

void Tanker(MeshData& mesh, glm::vec3 s) {
    const Chassis c = TankerOf(s);
    ChassisAndCab(mesh, s, c);
    const float back = -s.z * 0.5f;
    const float front = c.CabBack(s) - s.z * 0.02f;
    const float radius = (s.y * 0.5f - c.top) * 0.5f - s.y * 0.01f;
    const glm::vec3 centre{0.0f, c.top + radius, (back + front) * 0.5f};
    // The tank fills the width: a cylinder widened across x, its normals turned to match.
    const float widen = s.x * 0.48f / radius;
    const std::size_t first = mesh.vertices.size();
    Cylinder(mesh, centre, radius, front - back, 2, PAINT, 14);
    for (float along : {-0.3f, 0.3f}) {
        Cylinder(mesh, centre + glm::vec3(0.0f, 0.0f, along * (front - back)), radius * 1.03f,
                 s.z * 0.04f, 2, STEEL, 14);
    }
    for (std::size_t i = first; i < mesh.vertices.size(); ++i) {
        MeshVertex& v = mesh.vertices[i];
        v.position.x *= widen;
        v.normal = glm::normalize(glm::vec3(v.normal.x / widen, v.normal.y, v.normal.z));
    }
    Box(mesh, {0.0f, s.y * 0.5f - s.y * 0.01f, centre.z}, {s.x * 0.16f, s.y * 0.02f, s.z * 0.5f},
        STEEL);
}

Roof TankerRoof(glm::vec3 s) {
    return LoadRoof(s, TankerOf(s).CabBack(s), s.x * 0.7f);
}

// A tipper in its box: a low cab, and over the chassis behind it a dump bed that widens and
// deepens towards the back, its lip reaching out over the cab's roof.
namespace {
Chassis TipperOf(glm::vec3 s) {
    return ChassisOf(s, 0.26f, 0.66f);
}
}  // namespace

void Tipper(MeshData& mesh, glm::vec3 s) {
    const Chassis c = TipperOf(s);
    ChassisAndCab(mesh, s, c);
    const float cabBack = c.CabBack(s);
    Prism(mesh, {c.top + s.y * 0.04f, s.x * 0.4f, -s.z * 0.46f, cabBack - s.z * 0.02f},
          {s.y * 0.5f, s.x * 0.5f, -s.z * 0.5f, cabBack + s.z * 0.08f}, PAINT);
    // Ribs down the bed's sides.
    for (float side : {-1.0f, 1.0f}) {
        for (float along : {-0.32f, -0.1f}) {
            Box(mesh, {side * s.x * 0.46f, (c.top + s.y * 0.5f) * 0.5f, along * s.z},
                {s.x * 0.04f, (s.y * 0.5f - c.top) * 0.6f, s.z * 0.03f}, STEEL);
        }
    }
}

Roof TipperRoof(glm::vec3 s) {
    return LoadRoof(s, TipperOf(s).CabBack(s), s.x);
}

// A crane truck in its box: a cab, a low deck with a turret at its back and a boom that runs
// from the turret's top forward over the cab, steel feet at the deck's corners.
namespace {
Chassis CraneOf(glm::vec3 s) {
    return ChassisOf(s, 0.27f, 0.6f);
}
}  // namespace

void Crane(MeshData& mesh, glm::vec3 s) {
    const Chassis c = CraneOf(s);
    ChassisAndCab(mesh, s, c);
    const float back = -s.z * 0.5f;
    const float front = c.CabBack(s) - s.z * 0.02f;
    const float deck = s.y * 0.1f;
    Box(mesh, {0.0f, c.top + deck * 0.5f, (back + front) * 0.5f}, {s.x * 0.96f, deck, front - back},
        PAINT);
    const float turretHeight = s.y * 0.16f;
    const glm::vec3 turret{0.0f, c.top + deck + turretHeight * 0.5f, back + s.z * 0.22f};
    Cylinder(mesh, turret, s.x * 0.3f, turretHeight, 1, PAINT, 12);
    // The boom lies from the turret's top forward, resting just over the cab's roof.
    const float boom = s.x * 0.07f;
    Beam(mesh, {0.0f, s.y * 0.5f - boom, turret.z - s.z * 0.08f},
         {0.0f, c.top + c.cabHeight + boom * 1.05f, s.z * 0.44f}, boom, PAINT);
    for (float side : {-1.0f, 1.0f}) {
        for (float z : {back + s.z * 0.05f, front - s.z * 0.03f}) {
            Box(mesh, {side * s.x * 0.46f, c.top - s.y * 0.04f, z},
                {s.x * 0.08f, s.y * 0.16f, s.z * 0.05f}, STEEL);
        }
    }
}

Roof CraneRoof(glm::vec3 s) {
    return LoadRoof(s, CraneOf(s).CabBack(s), s.x);
}

}  // namespace engine::VehicleBodies
