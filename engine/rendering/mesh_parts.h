#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/rendering/mesh_data.h"

// The pieces the renderer's shapes are put together from. Every piece is appended to a mesh in
// the shape's own units, wound counter-clockwise seen from outside. Colours follow MeshVertex:
// alpha 1 takes the renderer's colour (paint), alpha 0 keeps the piece's own.
namespace engine::MeshParts {

constexpr glm::vec4 PAINT{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 TYRE{0.16f, 0.16f, 0.18f, 0.0f};
constexpr glm::vec4 HUB{0.78f, 0.78f, 0.80f, 0.0f};
constexpr glm::vec4 GLASS{0.22f, 0.30f, 0.40f, 0.0f};
constexpr glm::vec4 LAMP{1.0f, 0.96f, 0.78f, 0.0f};
// Bare metal: ladders, booms, tank bands; light, so that it never reads as a dark grade.
constexpr glm::vec4 STEEL{0.70f, 0.72f, 0.76f, 0.0f};

// A quad a-b-c-d (counter-clockwise from outside) with one flat normal.
void Quad(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 colour);

// An axis-aligned box from its centre and full size.
void Box(MeshData& mesh, glm::vec3 centre, glm::vec3 size, glm::vec4 colour);

// A thin pane (a window, a lamp) standing proud of a surface: only its outer face, the one that
// faces `outward` (a unit axis), is ever seen, so that is all it is. `size` is the pane's full
// size; its depth along `outward` only places the face.
void Pane(MeshData& mesh, glm::vec3 centre, glm::vec3 size, glm::vec3 outward, glm::vec4 colour);

// A box whose edges and corners are rounded by `radius` (at most half its smallest side),
// shaded smoothly across its bevels.
void RoundedBox(MeshData& mesh, glm::vec3 centre, glm::vec3 size, float radius, glm::vec4 colour);

// A thin slab lying on the floor, its top's rim rounded by `radius`, no bottom.
void Tile(MeshData& mesh, glm::vec3 size, float radius, glm::vec4 colour);

// A cylinder along `axis` (0 = x, 1 = y, 2 = z), centred, with flat caps of `segments` sides.
void Cylinder(MeshData& mesh, glm::vec3 centre, float radius, float length, int axis,
              glm::vec4 colour, int segments);

// A wheel across x, its outer side facing away from the body (the sign of centre.x): a tyre
// with a grey hub and no inner side.
void Wheel(MeshData& mesh, glm::vec3 centre, float radius, float width);

// A horizontal rectangle of a prism: its height, half width across x and its extent along z.
struct Section {
    float y;
    float halfX;
    float back;   // z of its rear edge
    float front;  // z of its front edge
};

// A solid between two horizontal rectangles, `bottom` under `top`, each face flat: wedges,
// sloping windscreens, tapering beds.
void Prism(MeshData& mesh, Section bottom, Section top, glm::vec4 colour);

// A square beam of `halfThickness` from `from` to `to`, its sides turned about the beam so that
// one of them faces as nearly up as it can.
void Beam(MeshData& mesh, glm::vec3 from, glm::vec3 to, float halfThickness, glm::vec4 colour);

}  // namespace engine::MeshParts
