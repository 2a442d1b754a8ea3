/*
 * Checks the shapes that the mesh part builders add to a MeshData by geometry alone, without
 * drawing them. A table pairs a builder call with the box its result should fill, and a loop adds
 * a cylinder for each of the three axes. One pass then builds each piece into a fresh mesh, tests
 * its triangles for direction and its vertices for reach, and names the piece when a check fails.
 */
#include "engine/rendering/mesh_parts.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

namespace engine {
namespace {

// Each piece is convex: every triangle faces away from the piece's middle, its normals agree with
// its winding (back faces are culled: a triangle turned inward would be a hole), and nothing lies
// outside the box it was asked to fill.
struct Piece {
    std::string name;
    std::function<void(MeshData&)> build;
    glm::vec3 middle;
    glm::vec3 reach;  // half the size it fills, round `middle`
};

TEST(MeshPartsTest, EveryPieceIsConvexFacingOutAndWithinItsBox) {
    using namespace MeshParts;
    const std::vector<Piece> PIECES = {
        {"box",
         [](MeshData& m) {
             Box(m, {1, 2, 3}, {0.4f, 0.2f, 0.6f}, PAINT);
         },
         {1, 2, 3},
         {0.2f, 0.1f, 0.3f}},
        {"wedge",
         [](MeshData& m) {
             Prism(m, {0.0f, 0.5f, -1.0f, 1.0f}, {0.4f, 0.3f, -0.6f, 0.2f}, PAINT);
         },
         {0, 0.2f, 0},
         {0.5f, 0.2f, 1.0f}},
        {"rising beam",
         [](MeshData& m) {
             // The box is half the beam's span plus 0.15 of room for its thickness: 0.25 + 0.15 =
             // 0.4 in y and 1 + 0.15 = 1.15 in z.
             Beam(m, {0, 0, -1}, {0, 0.5f, 1}, 0.1f, PAINT);
         },
         {0, 0.25f, 0},
         {0.15f, 0.4f, 1.15f}},
        {"upright beam",
         [](MeshData& m) {
             Beam(m, {0, 0, 0}, {0, 1, 0}, 0.1f, PAINT);
         },
         {0, 0.5f, 0},
         {0.15f, 0.5f, 0.15f}},
    };
    std::vector<Piece> pieces = PIECES;
    for (int axis = 0; axis < 3; ++axis) {
        glm::vec3 reach(0.3f);
        reach[axis] = 0.5f;
        // `axis` is captured by value because the builder runs only in the later loop, when this
        // counter is gone.
        pieces.push_back({"cylinder along axis " + std::to_string(axis),
                          [axis](MeshData& m) {
                              Cylinder(m, {0, 0, 0}, 0.3f, 1.0f, axis, PAINT, 12);
                          },
                          {0, 0, 0},
                          reach});
    }
    for (const Piece& piece : pieces) {
        MeshData mesh;
        piece.build(mesh);
        // An empty mesh would otherwise pass, as the loops below would find nothing to count.
        ASSERT_FALSE(mesh.indices.empty()) << piece.name;
        int inward = 0;
        int disagreeing = 0;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            // A triangle without area has no direction: its zero cross product would count as
            // inward under the `<= 0` below.
            if (glm::length(face) < 1e-9f) {
                continue;
            }
            const glm::vec3 centre = (a.position + b.position + c.position) / 3.0f;
            inward += glm::dot(face, centre - piece.middle) <= 0.0f ? 1 : 0;
            disagreeing += glm::dot(face, a.normal + b.normal + c.normal) <= 0.0f ? 1 : 0;
        }
        EXPECT_EQ(inward, 0) << piece.name;
        EXPECT_EQ(disagreeing, 0) << piece.name;
        for (const MeshVertex& v : mesh.vertices) {
            const glm::vec3 off = glm::abs(v.position - piece.middle);
            EXPECT_TRUE(glm::all(glm::lessThanEqual(off, piece.reach + 1e-4f)))
                << piece.name << " reaches out to " << off.x << ", " << off.y << ", " << off.z;
        }
    }
}

}  // namespace
}  // namespace engine
