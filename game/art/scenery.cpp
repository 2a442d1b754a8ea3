#include "game/art/scenery.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/rendering/mesh_renderer.h"
#include "engine/scene/node.h"

namespace game {
namespace {

using engine::MeshRenderer;
using engine::Primitive;

// Soft greens, a little apart, so that neighbouring crowns read as separate trees.
constexpr glm::vec4 LEAVES[] = {
    {0.26f, 0.58f, 0.30f, 1.0f}, {0.38f, 0.66f, 0.24f, 1.0f}, {0.20f, 0.50f, 0.36f, 1.0f}};
// A tree's shadow on the grass, as the blob shadows under vehicles fall: a little along the
// light, the land's colour deepened towards the sky's blue.
constexpr glm::vec4 SHADE{0.36f, 0.52f, 0.40f, 1.0f};
constexpr glm::vec3 SHADE_NUDGE{0.2f, 0.0f, 0.3f};
constexpr glm::vec4 TRUNK{0.52f, 0.36f, 0.24f, 1.0f};
constexpr glm::vec4 ROCK{0.68f, 0.66f, 0.64f, 1.0f};

// World units.
constexpr float CELL = 1.7f;         // the planting grid's step
constexpr float SIDE_REACH = 13.0f;  // how far out beside the play area they go
constexpr float FAR = 16.0f;         // from the back wall to the farthest ones
// An upright phone's view, framed to the play area's width at its near end, opens from there
// like a wedge, this many world units wider on each side per unit farther away; nothing is
// planted inside it (nor within a crown's reach of its edge).
constexpr float UPRIGHT_WEDGE = 0.13f;
constexpr float CROWN_REACH = 0.9f;

// A number in [0, 1) from a grid cell and a salt: the same on every run and every machine.
float Hash(int x, int z, std::uint32_t salt) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^
                      static_cast<std::uint32_t>(z) * 19349663u ^ salt * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000u);
}

MeshRenderer& Piece(engine::Node& at, Primitive primitive, glm::vec3 size, glm::vec3 offset,
                    glm::vec4 colour, float rounding) {
    engine::Node& node = at.CreateChild("piece");
    MeshRenderer& mesh = node.AddBehaviour<MeshRenderer>(primitive, size, colour);
    mesh.offset = offset;
    mesh.rounding = rounding;
    mesh.still = true;
    return mesh;
}

// A round tree of `height`: a short trunk and a soft, plump crown.
void Tree(engine::Node& at, float height, glm::vec4 leaves) {
    const float crown = height * 0.66f;
    Piece(at, Primitive::Box, {height * 0.12f, height * 0.45f, height * 0.12f},
          {0.0f, height * 0.22f, 0.0f}, TRUNK, 0.0f);
    Piece(at, Primitive::RoundedBox, {crown, crown * 0.85f, crown},
          {0.0f, height - crown * 0.425f, 0.0f}, leaves, crown * 0.3f);
    Piece(at, Primitive::Cylinder, {crown * 0.9f, 0.01f, crown * 0.9f}, SHADE_NUDGE * height, SHADE,
          0.0f);
}

void Bush(engine::Node& at, float size, glm::vec4 leaves) {
    Piece(at, Primitive::RoundedBox, {size * 1.3f, size * 0.7f, size}, {0.0f, size * 0.35f, 0.0f},
          leaves, size * 0.35f);
}

void Rock(engine::Node& at, float size) {
    Piece(at, Primitive::RoundedBox, {size, size * 0.55f, size * 0.8f}, {0.0f, size * 0.2f, 0.0f},
          ROCK, size * 0.2f);
}

}  // namespace

void PlantScenery(engine::Node& parent, glm::vec3 outerCentre, glm::vec3 outerSize, float groundY) {
    engine::Node& scenery = parent.CreateChild("Scenery");
    const float nearZ = outerCentre.z - outerSize.z * 0.5f;
    const float back = outerCentre.z + outerSize.z * 0.5f;
    const auto seenUpright = [&](glm::vec3 spot) {
        const float half = outerSize.x * 0.5f + (spot.z - nearZ) * UPRIGHT_WEDGE + CROWN_REACH;
        return std::abs(spot.x - outerCentre.x) < half;
    };
    const int columns = static_cast<int>(std::ceil((SIDE_REACH + outerSize.x * 0.5f) / CELL));
    // Not beside the launch area: close to the eye, trees there would stand tall over the
    // interface.
    const float firstZ = nearZ + outerSize.z * 0.3f;
    const int rows = static_cast<int>(std::ceil((back + FAR - firstZ) / CELL));
    int count = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = -columns; column <= columns; ++column) {
            const float jitterX = (Hash(column, row, 1) - 0.5f) * CELL * 0.7f;
            const float jitterZ = (Hash(column, row, 2) - 0.5f) * CELL * 0.7f;
            const glm::vec3 spot{outerCentre.x + static_cast<float>(column) * CELL + jitterX,
                                 groundY, firstZ + static_cast<float>(row) * CELL + jitterZ};
            const float pick = Hash(column, row, 3);
            if (seenUpright(spot) || pick < 0.35f) {
                continue;  // a clearing
            }
            engine::Node& at = scenery.CreateChild("plant " + std::to_string(count++));
            at.SetWorldPosition(spot);
            const float size = 0.75f + Hash(column, row, 4) * 0.6f;
            const glm::vec4 leaves = LEAVES[static_cast<int>(Hash(column, row, 5) * 3.0f) % 3];
            if (pick < 0.82f) {
                Tree(at, size * 1.6f, leaves);
            } else if (pick < 0.94f) {
                Bush(at, size * 0.7f, leaves);
            } else {
                Rock(at, size * 0.5f);
            }
        }
    }
}

}  // namespace game
