/*
 * Checks the geometry that BuildMesh makes as plain vertex and index lists, so no window or GL
 * context is needed. One table of primitives and sizes feeds the tests of extent, winding and roof
 * badge, and a second one sets the triangle limits. The remaining tests follow a vertex's colour:
 * its alpha tells painted parts from fixed ones, and AppendPlaced uses that when it bakes a part's
 * transform and tint into a merged mesh.
 */
#include "engine/rendering/mesh_data.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

struct Shape {
    Primitive primitive;
    glm::vec3 size;
    const char* name;
};

// Sizes are full extents, which the tests halve because the shapes are centred on the origin. A
// primitive added here is covered at once by the extent, winding and badge tests, but needs its
// own row in the triangle limits further down.
const Shape SHAPES[] = {
    {Primitive::Box, {1.0f, 2.0f, 3.0f}, "box"},
    {Primitive::RoundedBox, {0.9f, 1.5f, 0.9f}, "rounded box"},
    {Primitive::Tile, {0.85f, 0.02f, 0.85f}, "tile"},
    {Primitive::Cylinder, {0.6f, 0.15f, 0.6f}, "cylinder"},
    {Primitive::Car, {0.5f, 0.4f, 0.75f}, "car"},
    {Primitive::Pickup, {0.565f, 0.435f, 0.845f}, "pickup"},
    {Primitive::Van, {0.63f, 0.47f, 0.94f}, "van"},
    {Primitive::Coupe, {0.695f, 0.505f, 1.035f}, "coupe"},
    {Primitive::Jeep, {0.76f, 0.54f, 1.13f}, "jeep"},
    {Primitive::Bus, {0.825f, 0.575f, 1.225f}, "bus"},
    {Primitive::Truck, {1.085f, 0.715f, 1.605f}, "truck"},
    {Primitive::Tanker, {0.955f, 0.645f, 1.415f}, "tanker"},
    {Primitive::Tipper, {1.02f, 0.68f, 1.51f}, "tipper"},
    {Primitive::Crane, {1.085f, 0.715f, 1.605f}, "crane"},
};

TEST(MeshDataTest, EveryShapeFillsItsBoxAndNoMore) {
    for (const Shape& shape : SHAPES) {
        const MeshData mesh = BuildMesh(shape.primitive, shape.size, 0.1f);
        ASSERT_FALSE(mesh.indices.empty()) << shape.name;
        // The bounds start inverted, far outside any shape, so the first vertex replaces both.
        glm::vec3 low(1e9f);
        glm::vec3 high(-1e9f);
        for (const MeshVertex& v : mesh.vertices) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << shape.name;
        }
        for (int axis = 0; axis < 3; ++axis) {
            // Wheels and panes may sit a hair outside the body; nothing reaches further.
            EXPECT_GE(low[axis], -shape.size[axis] * 0.5f - 0.02f)
                << shape.name << " axis " << axis;
            EXPECT_LE(high[axis], shape.size[axis] * 0.5f + 0.02f)
                << shape.name << " axis " << axis;
            // The two limits above would also pass a mesh that is too small or flat. This one asks
            // for nine tenths of the size: the box, 2 high, must span more than 1.8.
            EXPECT_GT(high[axis] - low[axis], shape.size[axis] * 0.9f)
                << shape.name << " axis " << axis;
        }
        // An index past the end would make the later tests read outside the vertex list, so this
        // stops at the first one.
        for (std::uint32_t index : mesh.indices) {
            ASSERT_LT(index, mesh.vertices.size()) << shape.name;
        }
    }
}

TEST(MeshDataTest, TrianglesWindCounterClockwiseSeenFromOutside) {
    // Back faces are culled, so a triangle wound the wrong way would be a hole.
    for (const Shape& shape : SHAPES) {
        const MeshData mesh = BuildMesh(shape.primitive, shape.size, 0.1f);
        int wrong = 0;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
            // The cross product points to the side from which a, b, c run counter-clockwise:
            // (0,0,0), (1,0,0), (0,1,0) give (0,0,1). Its length is twice the triangle's area, so
            // a near-zero length means there is no face to judge.
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(face) < 1e-9f) {
                continue;  // a corner of a rounded box folds to a point
            }
            // Corner normals can differ where an edge is smoothed, so their sum stands for the
            // surface's direction. Only the sign matters, and a face at right angles to its
            // normals counts as wrong too.
            if (glm::dot(face, a.normal + b.normal + c.normal) <= 0.0f) {
                ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << shape.name;
    }
}

TEST(MeshDataTest, RoundShapesFaceOutwardEverywhere) {
    // Winding alone cannot tell a face turned inside out: its normal would agree with it.
    for (const Shape& shape : SHAPES) {
        if (shape.primitive != Primitive::Box && shape.primitive != Primitive::RoundedBox &&
            shape.primitive != Primitive::Tile && shape.primitive != Primitive::Cylinder) {
            continue;  // vehicles are not convex
        }
        const MeshData mesh = BuildMesh(shape.primitive, shape.size, 0.1f);
        int inward = 0;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
            const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
            const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
            const glm::vec3 face = glm::cross(b - a, c - a);
            // The sum of the corners is three times the triangle's centre. On a convex shape
            // around the origin that vector leads outward, so it checks the winding without
            // relying on the stored normals.
            if (glm::length(face) > 1e-9f && glm::dot(face, a + b + c) <= 0.0f) {
                ++inward;
            }
        }
        EXPECT_EQ(inward, 0) << shape.name;
    }
}

TEST(MeshDataTest, ShapesAreCutNoFinerThanTheyLook) {
    // A board of forty vehicles is drawn every frame, on phones and software renderers too:
    // a vehicle is a few dozen pixels across, its rounded edges a few pixels.
    const struct {
        Primitive primitive;
        glm::vec3 size;
        std::size_t most;  // triangles
    } BUDGETS[] = {
        {Primitive::Box, {1.0f, 1.0f, 1.0f}, 12},
        {Primitive::RoundedBox, {0.9f, 0.02f, 0.9f}, 44},
        {Primitive::RoundedBox, {0.9f, 1.5f, 0.9f}, 44},
        {Primitive::Tile, {0.85f, 0.02f, 0.85f}, 10},
        {Primitive::Cylinder, {0.6f, 0.15f, 0.6f}, 64},
        {Primitive::Car, {0.5f, 0.4f, 0.75f}, 200},
        {Primitive::Pickup, {0.565f, 0.435f, 0.845f}, 230},
        {Primitive::Van, {0.63f, 0.47f, 0.94f}, 200},
        {Primitive::Coupe, {0.695f, 0.505f, 1.035f}, 220},
        {Primitive::Jeep, {0.76f, 0.54f, 1.13f}, 300},
        {Primitive::Bus, {0.825f, 0.575f, 1.225f}, 200},
        {Primitive::Truck, {1.085f, 0.715f, 1.605f}, 260},
        {Primitive::Tanker, {0.955f, 0.645f, 1.415f}, 400},
        {Primitive::Tipper, {1.02f, 0.68f, 1.51f}, 280},
        {Primitive::Crane, {1.085f, 0.715f, 1.605f}, 340},
    };
    for (const auto& shape : BUDGETS) {
        const MeshData mesh = BuildMesh(shape.primitive, shape.size, 0.1f);
        // Three indices make a triangle: a box's six sides of two triangles are 36 indices,
        // exactly its limit of 12. The message shows only the enum's number, which is the same for
        // both rounded box rows.
        EXPECT_LE(mesh.indices.size() / 3, shape.most) << static_cast<int>(shape.primitive);
    }
}

TEST(MeshDataTest, PaintedPartsTakeTheRenderersColourAndTyresKeepTheirs) {
    const MeshData car = BuildMesh(Primitive::Car, {0.5f, 0.4f, 0.75f}, 0.0f);
    int painted = 0;
    int fixed = 0;
    // Alpha serves as a flag here, not as opacity: above 0.5 the vertex takes the renderer's
    // colour, otherwise it keeps its own. The conditional picks which counter is incremented.
    for (const MeshVertex& v : car.vertices) {
        (v.colour.a > 0.5f ? painted : fixed) += 1;
    }
    EXPECT_GT(painted, 0);
    EXPECT_GT(fixed, 0);
}

TEST(MeshDataTest, TheRoofBadgeLiesOnTopWithinTheFootprint) {
    for (const Shape& shape : SHAPES) {
        const Roof roof = RoofOf(shape.primitive, shape.size);
        // Shapes are centred on the origin, so the top lies at half the height.
        EXPECT_FLOAT_EQ(roof.centre.y, shape.size.y * 0.5f) << shape.name;
        EXPECT_GT(roof.badge, 0.0f) << shape.name;
        EXPECT_LE(roof.badge, std::min(shape.size.x, shape.size.z)) << shape.name;
        // The badge reaches half its size to each side of its centre, which may be shifted along
        // z. For the car, 0.75 long, the shift and that half together may not pass 0.375.
        EXPECT_LE(std::abs(roof.centre.z) + roof.badge * 0.5f, shape.size.z * 0.5f) << shape.name;
    }
}

TEST(MeshDataTest, APlacedPartIsMovedTurnedAndPaintedAsTheRendererWouldDrawIt) {
    const MeshData car = BuildMesh(Primitive::Car, {0.5f, 0.4f, 0.75f}, 0.0f);
    // The merge starts with a box already in it, since appending to an empty mesh would not show
    // whether the indices are shifted.
    MeshData merged = BuildMesh(Primitive::Box, glm::vec3(1.0f), 0.0f);
    const std::size_t before = merged.vertices.size();
    // A quarter turn about y, stretched along x, moved to (3, 0, -2).
    const glm::mat4 model =
        glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), {3.0f, 0.0f, -2.0f}),
                               glm::radians(90.0f), {0.0f, 1.0f, 0.0f}),
                   {2.0f, 1.0f, 1.0f});
    const glm::vec4 tint{0.1f, 0.5f, 0.9f, 1.0f};
    AppendPlaced(merged, car, model, tint);

    ASSERT_EQ(merged.vertices.size(), before + car.vertices.size());
    ASSERT_EQ(merged.indices.size(), 36 + car.indices.size());
    for (std::size_t i = 0; i < car.indices.size(); ++i) {
        // The part's indices count from its own first vertex, so each must grow by the number of
        // vertices that were there before.
        EXPECT_EQ(merged.indices[36 + i], car.indices[i] + before);
    }
    for (std::size_t i = 0; i < car.vertices.size(); ++i) {
        const MeshVertex& from = car.vertices[i];
        const MeshVertex& to = merged.vertices[before + i];
        // The matrix stretches first, then turns, then moves: (1,0,0) becomes (2,0,0), then
        // (0,0,-2), then (3,0,-4).
        const glm::vec3 expected(model * glm::vec4(from.position, 1.0f));
        EXPECT_NEAR(glm::distance(to.position, expected), 0.0f, 1e-5f);
        // The stretch changes a normal's length, so it has to be brought back to one.
        EXPECT_NEAR(glm::length(to.normal), 1.0f, 1e-4f);
        // The normal stays square to the surface: across the part's x it is the turned and
        // unstretched one, so a face along +x now faces -z.
        if (from.normal.x > 0.999f) {
            EXPECT_NEAR(glm::distance(to.normal, glm::vec3(0.0f, 0.0f, -1.0f)), 0.0f, 1e-4f);
        }
        const glm::vec3 colour = from.colour.a > 0.5f ? glm::vec3(tint) : glm::vec3(from.colour);
        EXPECT_NEAR(glm::distance(glm::vec3(to.colour), colour), 0.0f, 1e-5f);
        // The tint is already baked in, so painted vertices must lose their flag as well, or they
        // would take on whatever colour the merged mesh is drawn with.
        EXPECT_EQ(to.colour.a, 0.0f) << "no tint applies any more";
    }
}

}  // namespace
}  // namespace engine
