#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/rendering/mesh_renderer.h"

namespace engine {

// One corner of a triangle. `colour` holds a fixed RGB and, in a, how much of the renderer's
// colour replaces it: 1 for painted parts (a car's body), 0 for fixed ones (tyres, windows).
struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 colour{1.0f};
};

// Triangles, counter-clockwise seen from outside.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Where a shape's label lies: the centre of its roof (local units, from the shape's centre) and
// the diameter of the largest badge that fits on it.
struct Roof {
    glm::vec3 centre{0.0f};
    float badge = 0.0f;
};

// Builds the primitive filling a box of `size` (full size, centred on the origin). `rounding` is
// the edge radius of a RoundedBox, limited to half its smallest side.
MeshData BuildMesh(Primitive primitive, glm::vec3 size, float rounding);

// The roof of the same shape, for its label.
Roof RoofOf(Primitive primitive, glm::vec3 size);

// Appends `part` to `into` as the renderer would draw it at `model` in the colour `tint`: moved,
// its normals turned with it, painted vertices (alpha 1) in the tint and fixed ones in their
// own colour. The result holds only fixed colours, so drawn in place and untinted it looks the
// same; the tint's alpha is not kept (what is merged is opaque).
void AppendPlaced(MeshData& into, const MeshData& part, const glm::mat4& model, glm::vec4 tint);

}  // namespace engine
