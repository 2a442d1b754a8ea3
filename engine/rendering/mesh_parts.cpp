#include "engine/rendering/mesh_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>

namespace engine::MeshParts {
namespace {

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

// Adds quad a-b-c-d (in order round its edge, either way) wound counter-clockwise seen from
// `outward`.
void FacingQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                glm::vec3 outward) {
    Facing(mesh, a, b, c, outward);
    Facing(mesh, a, c, d, outward);
}

// A point on the circle of `radius` around `centre` in the plane across `axis` (0 = x, 1 = y,
// 2 = z), at `along` on the axis.
glm::vec3 OnCircle(glm::vec3 centre, float radius, int axis, float angle, float along) {
    const float a = std::cos(angle) * radius;
    const float b = std::sin(angle) * radius;
    switch (axis) {
        case 0:
            return centre + glm::vec3(along, a, -b);
        case 1:
            return centre + glm::vec3(a, along, -b);
        default:
            return centre + glm::vec3(a, b, along);
    }
}

// The smooth side of a cylinder along `axis`, centred, without its caps.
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
        const glm::vec3 out = mesh.vertices[a].normal + mesh.vertices[a + 2].normal;
        FacingQuad(mesh, a, a + 2, a + 3, a + 1, out);
    }
}

// A flat disc across `axis` facing `facing` (+1 or -1) along it: `colour` at its rim, `middle`
// at its centre.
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
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t a = base + 1 + static_cast<std::uint32_t>(s);
        const std::uint32_t b = base + 1 + static_cast<std::uint32_t>((s + 1) % segments);
        Facing(mesh, base, a, b, normal);
    }
}

}  // namespace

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

// A cylinder along `axis`, centred, with flat caps.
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

void Prism(MeshData& mesh, Section bottom, Section top, glm::vec4 colour) {
    // Corners counter-clockwise seen from above: front right, back right, back left, front left.
    const auto corners = [](Section s) {
        return std::array<glm::vec3, 4>{
            glm::vec3{s.halfX, s.y, s.front}, glm::vec3{s.halfX, s.y, s.back},
            glm::vec3{-s.halfX, s.y, s.back}, glm::vec3{-s.halfX, s.y, s.front}};
    };
    const std::array<glm::vec3, 4> low = corners(bottom);
    const std::array<glm::vec3, 4> high = corners(top);
    Quad(mesh, high[0], high[1], high[2], high[3], colour);
    Quad(mesh, low[3], low[2], low[1], low[0], colour);
    for (std::size_t k = 0; k < 4; ++k) {
        const std::size_t next = (k + 1) % 4;
        Quad(mesh, low[k], low[next], high[next], high[k], colour);
    }
}

void Beam(MeshData& mesh, glm::vec3 from, glm::vec3 to, float halfThickness, glm::vec4 colour) {
    const glm::vec3 along = glm::normalize(to - from);
    const glm::vec3 upward =
        std::abs(along.y) > 0.99f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 side = glm::normalize(glm::cross(along, upward)) * halfThickness;
    const glm::vec3 up = glm::normalize(glm::cross(side, along)) * halfThickness;
    const auto at = [&](glm::vec3 end, float s, float u) { return end + side * s + up * u; };
    const auto face = [&](glm::vec3 end, const std::array<glm::vec2, 4>& signs) {
        Quad(mesh, at(end, signs[0].x, signs[0].y), at(end, signs[1].x, signs[1].y),
             at(end, signs[2].x, signs[2].y), at(end, signs[3].x, signs[3].y), colour);
    };
    // The four sides, going round the beam: top, -side, bottom, +side.
    const glm::vec2 ROUND[5] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
    for (int k = 0; k < 4; ++k) {
        const glm::vec2 a = ROUND[k];
        const glm::vec2 b = ROUND[k + 1];
        Quad(mesh, at(from, a.x, a.y), at(to, a.x, a.y), at(to, b.x, b.y), at(from, b.x, b.y),
             colour);
    }
    face(to, {glm::vec2{1, 1}, {1, -1}, {-1, -1}, {-1, 1}});
    face(from, {glm::vec2{1, 1}, {-1, 1}, {-1, -1}, {1, -1}});
}

}  // namespace engine::MeshParts
