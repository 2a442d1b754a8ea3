// The shake of the view at a merge: by the grade made, and none under reduced motion.
#include "game/effects/camera_shake.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/rendering/camera.h"
#include "engine/scene/node.h"
#include "tests/support/scene_fixture.h"

namespace game {
namespace {

// Walks up the grades and compares each kick with the one before. Up to grade 5 the strength must
// strictly grow; after that it may stay level, because it runs into the limit.
TEST(MergeShake, GrowsWithTheGradeUpToALimitAndTheLevelsBestShakesHarder) {
    ShakeKick last = MergeShake(0, false);
    EXPECT_GT(last.strength, 0.0f);
    EXPECT_GT(last.seconds, 0.0f);
    for (int grade = 1; grade < 30; ++grade) {
        SCOPED_TRACE(grade);
        const ShakeKick kick = MergeShake(grade, false);
        EXPECT_GE(kick.strength, last.strength);
        EXPECT_GE(kick.seconds, last.seconds);
        if (grade <= 5) {
            EXPECT_GT(kick.strength, last.strength) << "the first grades each shake harder";
        }
        // Strength counts in halves of the screen's width, so 0.04 is 0.04 / 2 = 0.02 of the
        // whole.
        EXPECT_LE(kick.strength, 0.04f) << "a fiftieth of the screen at most";
        EXPECT_LE(kick.seconds, 0.5f) << "never long enough to hide the board";
        const ShakeKick best = MergeShake(grade, true);
        EXPECT_GT(best.strength, kick.strength);
        EXPECT_GT(best.seconds, kick.seconds);
        last = kick;
    }
    // Both grades are past the point where the strength stops growing.
    EXPECT_EQ(MergeShake(40, false).strength, MergeShake(20, false).strength);
}

class CameraShakeTest : public testing_support::SceneFixture {
protected:
    engine::Node& node = scene.CreateNode("camera");
    engine::Camera& camera = node.AddBehaviour<engine::Camera>();
    CameraShake& shake = node.AddBehaviour<CameraShake>();

    CameraShakeTest() { shake.camera = engine::HandleTo(camera); }

    // The farthest the picture moved over `frames`, in halves of the screen's width.
    float Farthest(int frames) {
        // Takes the peak over the frames, because a swinging picture can be near the middle in any
        // single one.
        float farthest = 0.0f;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            farthest = std::max(farthest, std::abs(camera.pictureShake.x));
        }
        return farthest;
    }
};

TEST_F(CameraShakeTest, AKickShakesThePictureAndDiesDownWhileTheCameraStaysPut) {
    const glm::vec3 where = node.WorldPosition();
    // Both are taken before the kick, to compare with while the picture is shaking.
    const glm::mat4 projection = camera.ProjectionMatrix();
    const ShakeKick kick = MergeShake(4, false);
    shake.Kick(kick);
    // Six frames are 0.1 s, early enough for the shake to be still near its full strength.
    const float early = Farthest(6);
    EXPECT_GT(early, kick.strength * 0.3f);
    EXPECT_LE(early, kick.strength);
    EXPECT_EQ(node.WorldPosition(), where) << "only the picture moves";
    EXPECT_EQ(camera.ProjectionMatrix(), projection) << "what a touch aims at stays";
    EXPECT_NE(camera.DrawnProjectionMatrix(), projection);
    // Runs the kick's whole length on top of the six frames already spent, so the shake is over
    // even though the cast rounds down.
    Frames(static_cast<int>(kick.seconds * 60.0f));
    EXPECT_EQ(shake.Strength(), 0.0f);
    EXPECT_EQ(camera.pictureShake, glm::vec2(0.0f)) << "back at rest";
}

TEST_F(CameraShakeTest, AWeakerKickLeavesAHarderShakeBeAndAHarderOneTakesOver) {
    shake.Kick(MergeShake(6, false));
    Frames(2);
    // Read after two frames, so the weak kick is measured against what is left of the hard shake.
    // No frame passes between the calls below, which is why exact comparison works.
    const float before = shake.Strength();
    shake.Kick(MergeShake(1, false));
    EXPECT_EQ(shake.Strength(), before);
    shake.Kick(MergeShake(6, true));
    EXPECT_EQ(shake.Strength(), MergeShake(6, true).strength);
}

TEST_F(CameraShakeTest, ReducedMotionStopsAShakeAndTakesNoMore) {
    shake.Kick(MergeShake(6, true));
    Frames(3);
    // The sum of both axes is used because one of them may be passing through zero.
    ASSERT_GT(std::abs(camera.pictureShake.x) + std::abs(camera.pictureShake.y), 0.0f);
    shake.SetReducedMotion(true);
    // No frame has run since the switch, so SetReducedMotion itself must put the picture back.
    EXPECT_EQ(camera.pictureShake, glm::vec2(0.0f));
    shake.Kick(MergeShake(9, true));
    // The kick made under reduced motion is dropped, not kept for later.
    EXPECT_EQ(Farthest(30), 0.0f);
    shake.SetReducedMotion(false);
    shake.Kick(MergeShake(2, false));
    EXPECT_GT(Farthest(5), 0.0f) << "and shakes again once it is off";
}

}  // namespace
}  // namespace game
