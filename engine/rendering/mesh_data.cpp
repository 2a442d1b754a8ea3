#include "engine/rendering/mesh_data.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <vector>

namespace engine {
namespace {

constexpr glm::vec4 PAINT{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 TYRE{0.16f, 0.16f, 0.18f, 0.0f};
constexpr glm::vec4 HUB{0.78f, 0.78f, 0.80f, 0.0f};
constexpr glm::vec4 GLASS{0.22f, 0.30f, 0.40f, 0.0f};
constexpr glm::vec4 LAMP{1.0f, 0.96f, 0.78f, 0.0f};

// Adds a quad a-b-c-d (counter-clockwise from outside) with one flat normal.
void Quad(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 colour) {
    const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const glm::vec3& p : {a, b, c, d}) {
        mesh.vertices.push_back({p, normal, colour});
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        mesh.indices.push_back(base + i);
    }
}

// An axis-aligned box from its centre and full size.
void Box(MeshData& mesh, glm::vec3 centre, glm::vec3 size, glm::vec4 colour) {
    const glm::vec3 h = size * 0.5f;
    const auto p = [&](float x, float y, float z) { return centre + glm::vec3(x, y, z) * h; };
    Quad(mesh, p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), colour);      // +z
    Quad(mesh, p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), colour);  // -z
    Quad(mesh, p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), colour);      // +x
    Quad(mesh, p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), colour);  // -x
    Quad(mesh, p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), p(-1, 1, -1), colour);      // +y
    Quad(mesh, p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), colour);  // -y
}

// A thin pane (a window, a lamp) standing proud of a surface: only its outer face, the one that
// faces `outward` (a unit axis), is ever seen, so that is all it is. `size` is the pane's full
// size; its depth along `outward` only places the face.
void Pane(MeshData& mesh, glm::vec3 centre, glm::vec3 size, glm::vec3 outward, glm::vec4 colour) {
    const int axis = outward.x != 0.0f ? 0 : (outward.y != 0.0f ? 1 : 2);
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;  // u x v points along +axis
    const glm::vec3 face = centre + outward * (size[axis] * 0.5f);
    const auto corner = [&](float du, float dv) {
        glm::vec3 p = face;
        p[u] += du * size[u] * 0.5f;
        p[v] += dv * size[v] * 0.5f;
        return p;
    };
    if (outward[axis] > 0.0f) {
        Quad(mesh, corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1), colour);
    } else {
        Quad(mesh, corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1), colour);
    }
}

// Adds triangle a-b-c wound counter-clockwise seen from `outward`.
void Facing(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 outward) {
    const glm::vec3 pa = mesh.vertices[a].position;
    const glm::vec3 face =
        glm::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa);
    const bool turned = glm::dot(face, outward) < 0.0f;
    for (std::uint32_t k : {a, turned ? c : b, turned ? b : c}) {
        mesh.indices.push_back(k);
    }
}

// A box whose edges and corners are rounded by `radius`: each face's flat part, a bevel along
// each edge and a triangle at each corner, all sharing the faces' corner points, whose normals
// are the faces'. Shaded smoothly across, a bevel reads as the rounded edge it stands for.
void RoundedBox(MeshData& mesh, glm::vec3 centre, glm::vec3 size, float radius, glm::vec4 colour) {
    const glm::vec3 h = size * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    const glm::vec3 inner = h - glm::vec3(radius);
    // Point of face (axis, sign) at the inner corner on the sides su, sv of its tangent axes.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto at = [&](int axis, int sign, int su, int sv) {
        return base + static_cast<std::uint32_t>(((axis * 2 + sign) * 2 + su) * 2 + sv);
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign = 0; sign < 2; ++sign) {
            for (int su = 0; su < 2; ++su) {
                for (int sv = 0; sv < 2; ++sv) {
                    const int u = (axis + 1) % 3;
                    const int v = (axis + 2) % 3;
                    glm::vec3 p(0.0f);
                    glm::vec3 normal(0.0f);
                    normal[axis] = sign == 1 ? 1.0f : -1.0f;
                    p[axis] = normal[axis] * h[axis];
                    p[u] = (su == 1 ? 1.0f : -1.0f) * inner[u];
                    p[v] = (sv == 1 ? 1.0f : -1.0f) * inner[v];
                    mesh.vertices.push_back({centre + p, normal, colour});
                }
            }
        }
    }
    const auto sideOf = [](int s) { return s == 1 ? 1.0f : -1.0f; };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        for (int sign = 0; sign < 2; ++sign) {
            glm::vec3 out(0.0f);
            out[axis] = sideOf(sign);
            // The flat part.
            Facing(mesh, at(axis, sign, 0, 0), at(axis, sign, 1, 0), at(axis, sign, 1, 1), out);
            Facing(mesh, at(axis, sign, 0, 0), at(axis, sign, 1, 1), at(axis, sign, 0, 1), out);
            // The bevels towards the faces across u (each edge once: from the face of the lower
            // axis index to the next).
            for (int su = 0; su < 2; ++su) {
                // Face (u, su)'s points on this face's side: its own tangents are (u+1, u+2).
                const int uu = (u + 1) % 3;  // == v
                const auto other = [&](int sAlong) {
                    // On face (u, su), the point with coordinate along `axis` on `sign` and
                    // along v on sAlong.
                    const int su2 = uu == axis ? sign : sAlong;
                    const int sv2 = uu == axis ? sAlong : sign;
                    return at(u, su, su2, sv2);
                };
                glm::vec3 edgeOut = out;
                edgeOut[u] = sideOf(su);
                Facing(mesh, at(axis, sign, su, 0), at(axis, sign, su, 1), other(1), edgeOut);
                Facing(mesh, at(axis, sign, su, 0), other(1), other(0), edgeOut);
            }
        }
    }
    // The corners.
    for (int sx = 0; sx < 2; ++sx) {
        for (int sy = 0; sy < 2; ++sy) {
            for (int sz = 0; sz < 2; ++sz) {
                const int s[3] = {sx, sy, sz};
                // Face axis a's tangents are (a+1, a+2).
                const auto corner = [&](int a) {
                    return at(a, s[a], s[(a + 1) % 3], s[(a + 2) % 3]);
                };
                Facing(mesh, corner(0), corner(1), corner(2), {sideOf(sx), sideOf(sy), sideOf(sz)});
            }
        }
    }
}

// Adds quad a-b-c-d (in order round its edge, either way) wound counter-clockwise seen from
// `outward`.
void FacingQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                glm::vec3 outward) {
    Facing(mesh, a, b, c, outward);
    Facing(mesh, a, c, d, outward);
}

// A thin slab lying on the floor: a flat top inset by `radius`, and a rim sloping from its edge
// down to the slab's full size at the bottom, its normals turning from up to outward so that it
// shades as a rounded edge. It has no bottom, which the floor hides: ten triangles, and a board
// has sixty slabs.
void Tile(MeshData& mesh, glm::vec3 size, float radius, glm::vec4 colour) {
    const glm::vec3 h = size * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min(h.x, h.z));
    const auto add = [&](glm::vec3 position, glm::vec3 normal) {
        mesh.vertices.push_back({position, normal, colour});
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    };
    // At each corner, counter-clockwise seen from above: the top's point, and the bottom corner
    // as the two sides that meet there see it (each with its own normal).
    struct Corner {
        glm::vec3 sign;
        std::uint32_t top, xSide, zSide;
    };
    Corner corners[4];
    const glm::vec2 SIGNS[4] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (int k = 0; k < 4; ++k) {
        const glm::vec3 s{SIGNS[k].x, 0.0f, SIGNS[k].y};
        const glm::vec3 bottom{s.x * h.x, -h.y, s.z * h.z};
        corners[k] = {s, add({s.x * (h.x - radius), h.y, s.z * (h.z - radius)}, {0, 1, 0}),
                      add(bottom, {s.x, 0, 0}), add(bottom, {0, 0, s.z})};
    }
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    FacingQuad(mesh, corners[0].top, corners[1].top, corners[2].top, corners[3].top, up);
    for (int k = 0; k < 4; ++k) {
        const Corner& c = corners[k];
        const Corner& next = corners[(k + 1) % 4];
        // The rim towards the next corner: across x when the two share their x sign.
        const bool acrossX = c.sign.x == next.sign.x;
        const glm::vec3 side =
            acrossX ? glm::vec3(c.sign.x, 0.0f, 0.0f) : glm::vec3(0.0f, 0.0f, c.sign.z);
        FacingQuad(mesh, c.top, next.top, acrossX ? next.xSide : next.zSide,
                   acrossX ? c.xSide : c.zSide, side + up);
    }
}

// A point on the circle of `radius` around `centre` in the plane across `axis` (0 = x, 1 = y),
// at `along` on the axis; the angle runs counter-clockwise seen from +y for a y axis, and from
// +y towards -z for an x axis.
glm::vec3 OnCircle(glm::vec3 centre, float radius, int axis, float angle, float along) {
    const float a = std::cos(angle) * radius;
    const float b = std::sin(angle) * radius;
    return axis == 1 ? centre + glm::vec3(a, along, -b) : centre + glm::vec3(along, a, -b);
}

// The smooth side of a cylinder along `axis` (0 = x, 1 = y), centred, without its caps.
void CylinderSide(MeshData& mesh, glm::vec3 centre, float radius, float length, int axis,
                  glm::vec4 colour, int segments) {
    const float half = length * 0.5f;
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        const float angle = step * static_cast<float>(s);
        const glm::vec3 radial = OnCircle(glm::vec3(0.0f), 1.0f, axis, angle, 0.0f);
        mesh.vertices.push_back({OnCircle(centre, radius, axis, angle, -half), radial, colour});
        mesh.vertices.push_back({OnCircle(centre, radius, axis, angle, half), radial, colour});
    }
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t a = base + static_cast<std::uint32_t>(2 * s);
        // For a y cylinder the angle runs counter-clockwise seen from +y; for x it runs from +y
        // towards +z, so the winding flips.
        if (axis == 1) {
            for (std::uint32_t k : {a, a + 2, a + 3, a, a + 3, a + 1})
                mesh.indices.push_back(k);
        } else {
            for (std::uint32_t k : {a, a + 3, a + 2, a, a + 1, a + 3})
                mesh.indices.push_back(k);
        }
    }
}

// A flat disc across `axis` (0 = x, 1 = y) facing `facing` (+1 or -1) along it: `colour` at its
// rim, `middle` at its centre.
void Disc(MeshData& mesh, glm::vec3 centre, float radius, int axis, float facing, glm::vec4 colour,
          int segments, glm::vec4 middle) {
    glm::vec3 normal(0.0f);
    normal[axis] = facing;
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({centre, normal, middle});
    for (int s = 0; s < segments; ++s) {
        mesh.vertices.push_back(
            {OnCircle(centre, radius, axis, step * static_cast<float>(s), 0.0f), normal, colour});
    }
    const bool forward = (axis == 1) == (facing > 0.0f);
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t a = base + 1 + static_cast<std::uint32_t>(s);
        const std::uint32_t b = base + 1 + static_cast<std::uint32_t>((s + 1) % segments);
        mesh.indices.push_back(base);
        mesh.indices.push_back(forward ? a : b);
        mesh.indices.push_back(forward ? b : a);
    }
}

// A cylinder along `axis` (0 = x, 1 = y), centred, with flat caps.
void Cylinder(MeshData& mesh, glm::vec3 centre, float radius, float length, int axis,
              glm::vec4 colour, int segments) {
    CylinderSide(mesh, centre, radius, length, axis, colour, segments);
    for (float end : {-1.0f, 1.0f}) {
        glm::vec3 offset(0.0f);
        offset[axis] = end * length * 0.5f;
        Disc(mesh, centre + offset, radius, axis, end, colour, segments, colour);
    }
}

// A wheel across x, its outer side facing away from the body (the sign of centre.x): a tyre
// without its inner side, which faces the body and is never seen, its outer side grey in the
// middle, shading to the tyre's black at the rim: a hub. Wheels show a few pixels under a body,
// where eight sides read as round.
void Wheel(MeshData& mesh, glm::vec3 centre, float radius, float width) {
    constexpr int SEGMENTS = 8;
    const float side = centre.x > 0.0f ? 1.0f : -1.0f;
    CylinderSide(mesh, centre, radius, width, 0, TYRE, SEGMENTS);
    Disc(mesh, centre + glm::vec3(side * width * 0.5f, 0.0f, 0.0f), radius, 0, side, TYRE, SEGMENTS,
         HUB);
}

// Four wheels under a car-like body of `wheelRadius`.
void CarWheels(MeshData& mesh, glm::vec3 s, float wheelRadius) {
    const float wheelWidth = s.x * 0.16f;
    for (float side : {-1.0f, 1.0f}) {
        for (float along : {-1.0f, 1.0f}) {
            Wheel(mesh,
                  {side * (s.x * 0.5f - wheelWidth * 0.5f), -s.y * 0.5f + wheelRadius,
                   along * s.z * 0.31f},
                  wheelRadius, wheelWidth);
        }
    }
}

// The proportions of a car in its box of `s`: wheels under a rounded body, a cabin on top.
struct CarShape {
    float wheelRadius, bodyBottom, bodyTop, cabinLength, cabinCentreZ;
};
CarShape CarOf(glm::vec3 s) {
    const float wheelRadius = std::min(s.y * 0.24f, s.z * 0.14f);
    const float bodyBottom = -s.y * 0.5f + wheelRadius * 0.6f;
    return {wheelRadius, bodyBottom, bodyBottom + s.y * 0.46f, s.z * 0.5f, -s.z * 0.06f};
}

void Car(MeshData& mesh, glm::vec3 s) {
    const CarShape c = CarOf(s);
    const float bodyHeight = c.bodyTop - c.bodyBottom;
    RoundedBox(mesh, {0.0f, c.bodyBottom + bodyHeight * 0.5f, 0.0f}, {s.x * 0.96f, bodyHeight, s.z},
               std::min(s.x, bodyHeight) * 0.25f, PAINT);
    const float cabinHeight = s.y * 0.5f - c.bodyTop;
    const glm::vec3 cabin{s.x * 0.8f, cabinHeight, c.cabinLength};
    const glm::vec3 cabinCentre{0.0f, c.bodyTop + cabinHeight * 0.5f - 0.001f, c.cabinCentreZ};
    RoundedBox(mesh, cabinCentre, cabin, std::min(cabin.x, cabin.y) * 0.22f, PAINT);
    // Windows: thin dark panes just outside the cabin's sides, front and back.
    const float pane = cabinHeight * 0.55f;
    const float paneY = cabinCentre.y + cabinHeight * 0.02f;
    for (float end : {-1.0f, 1.0f}) {
        Pane(mesh, {0.0f, paneY, cabinCentre.z + end * cabin.z * 0.5f},
             {cabin.x * 0.84f, pane, 0.02f * s.z}, {0.0f, 0.0f, end}, GLASS);
    }
    for (float side : {-1.0f, 1.0f}) {
        Pane(mesh, {side * cabin.x * 0.5f, paneY, cabinCentre.z},
             {0.02f * s.x, pane, cabin.z * 0.8f}, {side, 0.0f, 0.0f}, GLASS);
        Pane(mesh, {side * s.x * 0.3f, c.bodyBottom + bodyHeight * 0.62f, s.z * 0.5f},
             {s.x * 0.16f, bodyHeight * 0.18f, 0.02f * s.z}, {0.0f, 0.0f, 1.0f}, LAMP);
    }
    CarWheels(mesh, s, c.wheelRadius);
}

// A pickup in its box: a low body, a tall cab over its front half, an open bed with low walls
// behind; the label goes on the cab's roof.
struct PickupShape {
    float wheelRadius, bodyBottom, bodyTop, cabLength, cabCentreZ;
};
PickupShape PickupOf(glm::vec3 s) {
    const float wheelRadius = std::min(s.y * 0.24f, s.z * 0.14f);
    const float bodyBottom = -s.y * 0.5f + wheelRadius * 0.6f;
    const float cabLength = s.z * 0.42f;
    return {wheelRadius, bodyBottom, bodyBottom + s.y * 0.42f, cabLength,
            s.z * 0.5f - cabLength * 0.5f - s.z * 0.08f};
}

void Pickup(MeshData& mesh, glm::vec3 s) {
    const PickupShape p = PickupOf(s);
    const float bodyHeight = p.bodyTop - p.bodyBottom;
    RoundedBox(mesh, {0.0f, p.bodyBottom + bodyHeight * 0.5f, 0.0f}, {s.x * 0.96f, bodyHeight, s.z},
               std::min(s.x, bodyHeight) * 0.2f, PAINT);
    const float cabHeight = s.y * 0.5f - p.bodyTop;
    const glm::vec3 cab{s.x * 0.9f, cabHeight, p.cabLength};
    const glm::vec3 cabCentre{0.0f, p.bodyTop + cabHeight * 0.5f - 0.001f, p.cabCentreZ};
    RoundedBox(mesh, cabCentre, cab, std::min(cab.x, cab.y) * 0.18f, PAINT);
    const float pane = cabHeight * 0.5f;
    Pane(mesh, {0.0f, cabCentre.y, cabCentre.z + cab.z * 0.5f}, {cab.x * 0.84f, pane, 0.02f * s.z},
         {0.0f, 0.0f, 1.0f}, GLASS);
    // The bed: walls along its sides and back, dark floor between.
    const float bedFront = cabCentre.z - cab.z * 0.5f;
    const float bedBack = -s.z * 0.5f;
    const float bedLength = bedFront - bedBack;
    const float wall = bodyHeight * 0.45f;
    const float wallY = p.bodyTop + wall * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        Box(mesh, {side * s.x * 0.43f, wallY, bedBack + bedLength * 0.5f},
            {s.x * 0.08f, wall, bedLength}, PAINT);
    }
    Box(mesh, {0.0f, wallY, bedBack + s.z * 0.03f}, {s.x * 0.86f, wall, s.z * 0.06f}, PAINT);
    Pane(mesh, {0.0f, p.bodyTop + 0.002f, bedBack + bedLength * 0.5f},
         {s.x * 0.78f, 0.004f, bedLength * 0.9f}, {0.0f, 1.0f, 0.0f}, TYRE);
    for (float side : {-1.0f, 1.0f}) {
        Pane(mesh, {side * s.x * 0.3f, p.bodyBottom + bodyHeight * 0.6f, s.z * 0.5f},
             {s.x * 0.16f, bodyHeight * 0.2f, 0.02f * s.z}, {0.0f, 0.0f, 1.0f}, LAMP);
    }
    CarWheels(mesh, s, p.wheelRadius);
}

// A van in its box: one tall rounded body with a short bonnet and a band of windows.
struct VanShape {
    float wheelRadius, bodyBottom, bonnet;
};
VanShape VanOf(glm::vec3 s) {
    const float wheelRadius = std::min(s.y * 0.2f, s.z * 0.12f);
    return {wheelRadius, -s.y * 0.5f + wheelRadius * 0.6f, s.z * 0.14f};
}

void Van(MeshData& mesh, glm::vec3 s) {
    const VanShape v = VanOf(s);
    const float lowTop = v.bodyBottom + (s.y * 0.5f - v.bodyBottom) * 0.45f;
    // The bonnet in front, the tall box behind it.
    RoundedBox(mesh, {0.0f, (v.bodyBottom + lowTop) * 0.5f, s.z * 0.5f - v.bonnet * 0.5f},
               {s.x * 0.94f, lowTop - v.bodyBottom, v.bonnet}, (lowTop - v.bodyBottom) * 0.3f,
               PAINT);
    const float boxLength = s.z - v.bonnet;
    const float boxHeight = s.y * 0.5f - v.bodyBottom;
    const glm::vec3 boxCentre{0.0f, v.bodyBottom + boxHeight * 0.5f,
                              -s.z * 0.5f + boxLength * 0.5f};
    RoundedBox(mesh, boxCentre, {s.x, boxHeight, boxLength}, std::min(s.x, boxHeight) * 0.16f,
               PAINT);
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

// A truck in its box: a tall cargo box behind, a lower cab in front.
struct TruckShape {
    float wheelRadius, chassisTop, cabLength;
};
TruckShape TruckOf(glm::vec3 s) {
    const float wheelRadius = std::min(s.y * 0.18f, s.z * 0.1f);
    return {wheelRadius, -s.y * 0.5f + wheelRadius * 1.4f, s.z * 0.3f};
}

void Truck(MeshData& mesh, glm::vec3 s) {
    const TruckShape t = TruckOf(s);
    const float bottom = -s.y * 0.5f + t.wheelRadius * 0.7f;
    // Chassis under everything.
    Box(mesh, {0.0f, (bottom + t.chassisTop) * 0.5f, 0.0f},
        {s.x * 0.8f, t.chassisTop - bottom, s.z * 0.98f}, TYRE);
    const float cargoLength = s.z - t.cabLength - s.z * 0.03f;
    const float cargoHeight = s.y * 0.5f - t.chassisTop;
    RoundedBox(mesh, {0.0f, t.chassisTop + cargoHeight * 0.5f, -s.z * 0.5f + cargoLength * 0.5f},
               {s.x, cargoHeight, cargoLength}, std::min(s.x, cargoHeight) * 0.1f, PAINT);
    const float cabHeight = cargoHeight * 0.78f;
    const glm::vec3 cabCentre{0.0f, t.chassisTop + cabHeight * 0.5f,
                              s.z * 0.5f - t.cabLength * 0.5f};
    RoundedBox(mesh, cabCentre, {s.x * 0.94f, cabHeight, t.cabLength},
               std::min(s.x, cabHeight) * 0.2f, PAINT);
    Pane(mesh, {0.0f, cabCentre.y + cabHeight * 0.18f, s.z * 0.5f},
         {s.x * 0.76f, cabHeight * 0.38f, 0.02f * s.z}, {0.0f, 0.0f, 1.0f}, GLASS);
    for (float side : {-1.0f, 1.0f}) {
        Pane(
            mesh,
            {side * s.x * 0.47f, cabCentre.y + cabHeight * 0.18f, cabCentre.z + t.cabLength * 0.1f},
            {0.02f * s.x, cabHeight * 0.34f, t.cabLength * 0.5f}, {side, 0.0f, 0.0f}, GLASS);
        Pane(mesh, {side * s.x * 0.33f, t.chassisTop + cabHeight * 0.14f, s.z * 0.5f},
             {s.x * 0.16f, cabHeight * 0.12f, 0.02f * s.z}, {0.0f, 0.0f, 1.0f}, LAMP);
    }
    const float wheelWidth = s.x * 0.14f;
    for (float side : {-1.0f, 1.0f}) {
        for (float along : {0.36f, -0.18f, -0.36f}) {
            Wheel(
                mesh,
                {side * (s.x * 0.5f - wheelWidth * 0.5f), -s.y * 0.5f + t.wheelRadius, along * s.z},
                t.wheelRadius, wheelWidth);
        }
    }
}

}  // namespace

MeshData BuildMesh(Primitive primitive, glm::vec3 size, float rounding) {
    MeshData mesh;
    switch (primitive) {
        case Primitive::Box:
            Box(mesh, glm::vec3(0.0f), size, PAINT);
            break;
        case Primitive::RoundedBox:
            RoundedBox(mesh, glm::vec3(0.0f), size, rounding, PAINT);
            break;
        case Primitive::Tile:
            Tile(mesh, size, rounding, PAINT);
            break;
        case Primitive::Cylinder:
            Cylinder(mesh, glm::vec3(0.0f), std::min(size.x, size.z) * 0.5f, size.y, 1, PAINT, 16);
            // An ellipse when x and z differ.
            for (MeshVertex& v : mesh.vertices) {
                const float r = std::min(size.x, size.z);
                v.position.x *= size.x / r;
                v.position.z *= size.z / r;
            }
            break;
        case Primitive::Car:
            Car(mesh, size);
            break;
        case Primitive::Pickup:
            Pickup(mesh, size);
            break;
        case Primitive::Van:
            Van(mesh, size);
            break;
        case Primitive::Truck:
            Truck(mesh, size);
            break;
    }
    return mesh;
}

Roof RoofOf(Primitive primitive, glm::vec3 size) {
    switch (primitive) {
        case Primitive::Car: {
            const CarShape c = CarOf(size);
            return {{0.0f, size.y * 0.5f, c.cabinCentreZ},
                    std::min(size.x, c.cabinLength * 1.3f) * 0.92f};
        }
        case Primitive::Pickup: {
            const PickupShape p = PickupOf(size);
            return {{0.0f, size.y * 0.5f, p.cabCentreZ}, std::min(size.x, p.cabLength) * 0.92f};
        }
        case Primitive::Van: {
            const VanShape v = VanOf(size);
            const float boxLength = size.z - v.bonnet;
            return {{0.0f, size.y * 0.5f, -size.z * 0.5f + boxLength * 0.5f},
                    std::min(size.x, boxLength) * 0.92f};
        }
        case Primitive::Truck: {
            const TruckShape t = TruckOf(size);
            const float cargoLength = size.z - t.cabLength - size.z * 0.03f;
            return {{0.0f, size.y * 0.5f, -size.z * 0.5f + cargoLength * 0.5f},
                    std::min(size.x, cargoLength) * 0.92f};
        }
        default:
            return {{0.0f, size.y * 0.5f, 0.0f}, std::min(size.x, size.z) * 0.8f};
    }
}

void AppendPlaced(MeshData& into, const MeshData& part, const glm::mat4& model, glm::vec4 tint) {
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(model)));
    const auto base = static_cast<std::uint32_t>(into.vertices.size());
    for (const MeshVertex& v : part.vertices) {
        const glm::vec3 colour = glm::mix(glm::vec3(v.colour), glm::vec3(tint), v.colour.a);
        into.vertices.push_back({glm::vec3(model * glm::vec4(v.position, 1.0f)),
                                 glm::normalize(turn * v.normal), glm::vec4(colour, 0.0f)});
    }
    for (const std::uint32_t index : part.indices) {
        into.indices.push_back(base + index);
    }
}

}  // namespace engine
