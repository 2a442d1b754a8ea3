/*
 * Places the six walls of a play area with PlaceWalls and checks their centres and scales, first
 * with the default sizes and then with a moved node and uneven sizes. The expected numbers follow
 * one rule: a wall is half the difference between the outer size (sizeO) and the inner size
 * (sizeI) thick, and it touches the free space from outside. The node sits at the centre of the
 * floor's top, not in the middle of the space.
 */
#include "game/common/collided_world.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/scene/scene.h"

namespace game {
namespace {

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST(CollidedWorld, DefaultSizesGiveOneUnitWallsAroundTheFreeSpace) {
    engine::Scene scene;
    engine::Node& world = scene.CreateNode("world");
    std::array<engine::Node*, 6> nodes{};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i] = &world.CreateChild("wall" + std::to_string(i));
    }
    // The nodes fill the struct by position, in the order left, right, fore, back, ceil, ground.
    CollidedWorld& walls = world.AddBehaviour<CollidedWorld>(
        PlayAreaWalls{*nodes[0], *nodes[1], *nodes[2], *nodes[3], *nodes[4], *nodes[5]});
    walls.PlaceWalls();

    struct Expected {
        const engine::Node& wall;
        glm::vec3 position;
        glm::vec3 scale;
        const char* what;
    };
    // These values fit an inner size of 1 and an outer size of 3: walls are (3 - 1) / 2 = 1 thick,
    // so the left one is centred at -0.5 - 0.5 = -1 and the ceiling at 1 + 0.5 = 1.5.
    for (const Expected& e : {
             Expected{walls.ground, {0, -0.5f, 0}, {3, 1, 3}, "floor"},
             Expected{walls.ceil, {0, 1.5f, 0}, {3, 1, 3}, "ceiling"},
             Expected{walls.left, {-1, 0.5f, 0}, {1, 3, 3}, "left"},
             Expected{walls.right, {1, 0.5f, 0}, {1, 3, 3}, "right"},
             Expected{walls.fore, {0, 0.5f, 1}, {3, 3, 1}, "front"},
             Expected{walls.back, {0, 0.5f, -1}, {3, 3, 1}, "back"},
         }) {
        ExpectVec(e.wall.WorldPosition(), e.position, e.what);
        ExpectVec(e.wall.LocalScale(), e.scale, e.what);
    }
}

TEST(CollidedWorld, WallsFollowTheNodeAndTheSizes) {
    engine::Scene scene;
    engine::Node& world = scene.CreateNode("world");
    world.SetLocalPosition({10, 2, -4});
    engine::Node& floor = scene.CreateNode("floor");
    engine::Node& back = scene.CreateNode("back");
    engine::Node& other = scene.CreateNode("other");  // the walls this test does not look at
    CollidedWorld& walls = world.AddBehaviour<CollidedWorld>(PlayAreaWalls{.left = other,
                                                                           .right = other,
                                                                           .fore = other,
                                                                           .back = back,
                                                                           .ceil = other,
                                                                           .ground = floor});
    walls.sizeI = {6, 4, 10};
    walls.sizeO = {8, 5, 14};
    walls.PlaceWalls();
    // The floor is (5 - 4) / 2 = 0.5 thick, so its centre lies 0.25 below the node.
    ExpectVec(floor.WorldPosition(), {10, 2 - 0.25f, -4}, "floor");
    ExpectVec(floor.LocalScale(), {8, 0.5f, 14}, "floor");
    // The back wall is (14 - 10) / 2 = 2 thick: half the inner depth, 5, plus half the thickness,
    // 1, behind the node. Its height is centred on the free space, at 2 + 4 / 2 = 4.
    ExpectVec(back.WorldPosition(), {10, 4, -4 - 5 - 1}, "back");
    ExpectVec(back.LocalScale(), {8, 5, 2}, "back");
}

}  // namespace
}  // namespace game
