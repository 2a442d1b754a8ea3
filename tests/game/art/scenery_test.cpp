/*
 * Plants the scenery twice around one play area and checks the result. The first planting is
 * walked plant by plant for height, distance from the middle, mesh flags and bodies, while the
 * plants on the two sides are tallied. The second, under another node of the same scene, must
 * repeat the first position by position.
 */
#include "game/art/scenery.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/scene/rigid_body.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

// The play area of the game's scene: its outer footprint and the land's top.
constexpr glm::vec3 CENTRE{0.0f, 0.0f, -2.75f};
constexpr glm::vec3 OUTER{8.4f, 5.0f, 19.5f};
constexpr float GROUND = -0.16f;

TEST(SceneryTest, TreesStandOnTheLandOutsideThePlayAreaAndAnUprightPhonesView) {
    engine::Scene scene;
    engine::Node& world = scene.CreateNode("world");
    PlantScenery(world, CENTRE, OUTER, GROUND);
    const engine::Node* scenery = world.Find("Scenery");
    // Fatal, because the lines below read through the pointer.
    ASSERT_NE(scenery, nullptr);
    ASSERT_GT(scenery->ChildCount(), 40u) << "a country, not a few trees";
    // The near end is the low z side: -2.75 - 19.5 / 2 = -12.5. The bound in the loop is 8.4 / 2 =
    // 4.2 there, and at z = 0 it has widened by 12.5 * 0.1 to 5.45.
    const float nearZ = CENTRE.z - OUTER.z * 0.5f;
    int left = 0;
    int right = 0;
    for (std::size_t i = 0; i < scenery->ChildCount(); ++i) {
        const engine::Node& plant = scenery->Child(i);
        const glm::vec3 at = plant.WorldPosition();
        EXPECT_FLOAT_EQ(at.y, GROUND);
        // An upright phone sees the play area's width at its near end, and a wedge beyond it.
        const float seen = OUTER.x * 0.5f + (at.z - nearZ) * 0.1f;
        EXPECT_GT(std::abs(at.x - CENTRE.x), seen)
            << "plant " << i << " at " << at.x << ", " << at.z;
        (at.x < CENTRE.x ? left : right) += 1;
        for (const engine::MeshRenderer* mesh :
             plant.GetBehavioursInChildren<engine::MeshRenderer>()) {
            EXPECT_TRUE(mesh->still) << "merged with the land, in its one draw";
            EXPECT_FALSE(mesh->blobShadow) << "no shadow quads: each would cost its pixels";
        }
        EXPECT_TRUE(plant.GetBehavioursInChildren<engine::RigidBody>().empty())
            << "scenery has no bodies: it changes nothing in play";
    }
    EXPECT_GT(left, 10);
    EXPECT_GT(right, 10);

    // The same country on every run.
    engine::Node& again = scene.CreateNode("again");
    PlantScenery(again, CENTRE, OUTER, GROUND);
    const engine::Node* second = again.Find("Scenery");
    // Equal counts keep the index below in range for both plantings.
    ASSERT_EQ(second->ChildCount(), scenery->ChildCount());
    for (std::size_t i = 0; i < scenery->ChildCount(); ++i) {
        // Compared without a tolerance, so a plant's place must not depend on a clock or on what
        // was planted before.
        EXPECT_EQ(second->Child(i).WorldPosition(), scenery->Child(i).WorldPosition());
    }
}

}  // namespace
}  // namespace game
