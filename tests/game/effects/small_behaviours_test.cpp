/*
 * Runs six small node behaviours' tests by attaching each behaviour to a fresh scene, stepping a
 * number of frames and then looking at the nodes. Time moves at 60 frames a second, so durations
 * in the behaviours' settings turn directly into frame counts. Settings are filled in after
 * AddBehaviour but before the first frame, which is when the behaviours first act on them. Where a
 * node may be destroyed, the tests hold a handle or look it up by name again instead of keeping a
 * reference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/animation/euler_angles.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "game/effects/active_follower.h"
#include "game/effects/auto_destroy.h"
#include "game/effects/auto_disable.h"
#include "game/effects/auto_rotation.h"
#include "game/effects/auto_spawn.h"
#include "tests/support/scene_fixture.h"

namespace game {
namespace {

using Behaviours = testing_support::SceneFixture;

// Same rotation, whatever the sign of the quaternion.
void ExpectSameRotation(const glm::quat& a, const glm::quat& b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // limit lets through a difference of about half a degree.
    EXPECT_GT(std::abs(glm::dot(a, b)), 1.0f - 1e-5f) << "rotations differ";
}

TEST_F(Behaviours, AutoRotationTurnsAboutTheParentsAxesAtItsRate) {
    engine::Node& node = scene.CreateNode("wheel");
    // The wheel starts tipped by 90 degrees about x so that the order of rotations matters: a turn
    // about its own y axis would end in a different pose from one about the parent's.
    const glm::quat start = engine::QuatFromEulerDegrees({90.0f, 0.0f, 0.0f});
    node.SetLocalRotation(start);
    // 45 degrees a second for 2 s gives the 90 degrees expected below.
    node.AddBehaviour<AutoRotation>().EulerAngleSpeed = {0.0f, 45.0f, 0.0f};
    Frames(120);  // 2 s
    // 90 degrees about the parent's y, after the old rotation.
    ExpectSameRotation(node.LocalRotation(),
                       engine::QuatFromEulerDegrees({0.0f, 90.0f, 0.0f}) * start);
}

TEST_F(Behaviours, AutoRotationStoppedOrWithoutSpeedLeavesTheRotationAlone) {
    engine::Node& stopped = scene.CreateNode("stopped");
    engine::Node& still = scene.CreateNode("still");
    const glm::quat start = engine::QuatFromEulerDegrees({10.0f, 20.0f, 30.0f});
    stopped.SetLocalRotation(start);
    still.SetLocalRotation(start);
    auto& spin = stopped.AddBehaviour<AutoRotation>();
    spin.EulerAngleSpeed = {0.0f, 90.0f, 0.0f};
    spin.running = false;
    // Left with its default speed, which therefore has to be zero for the last check to hold.
    still.AddBehaviour<AutoRotation>();
    Frames(30);
    // Exact equality, not the tolerant helper: even a rounding change from writing the rotation
    // back would fail.
    EXPECT_EQ(stopped.LocalRotation(), start);
    EXPECT_EQ(still.LocalRotation(), start);
}

TEST_F(Behaviours, AutoSpawnMakesOneCopyAfterItsDelayAtItsOwnPositionWithTheTemplatesRotation) {
    const glm::quat templateRotation = engine::QuatFromEulerDegrees({0.0f, 30.0f, 0.0f});
    engine::Node& parent = scene.CreateNode("parent");
    parent.SetLocalPosition({1.0f, 0.0f, 0.0f});
    engine::Node& spawner = parent.CreateChild("spawner");
    // Parent and spawner offsets add up to the world position (1, 2, 0), where the copy must
    // appear.
    spawner.SetLocalPosition({0.0f, 2.0f, 0.0f});
    auto& spawn = spawner.AddBehaviour<AutoSpawn>();
    spawn.delay = 0.5f;
    spawn.spawnTemplate = engine::NodeTemplate("sparks", [templateRotation](engine::Node& root) {
        // A position unlike the spawner's, so the test can tell that the spawn replaces the
        // template's position but keeps its rotation.
        root.SetLocalPosition({5.0f, 5.0f, 5.0f});
        root.SetLocalRotation(templateRotation);
    });

    Frames(30);  // Start runs in frame 1, so the copy is due in frame 31
    EXPECT_EQ(scene.Root().Find("sparks"), nullptr);
    Frames(1);
    engine::Node* copy = scene.Root().Find("sparks");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), &scene.Root());
    EXPECT_EQ(copy->WorldPosition(), glm::vec3(1.0f, 2.0f, 0.0f));
    ExpectSameRotation(copy->WorldRotation(), templateRotation);
    Frames(120);
    // The two children are "parent" and the copy; the spawner sits below "parent" and isn't
    // counted. After 120 more frames, four times the delay, a repeating spawner would have added
    // more.
    EXPECT_EQ(scene.Root().ChildCount(), 2u) << "one copy only";
}

TEST_F(Behaviours, AutoDestroyRemovesTheEffectOnceItsParticlesAreGone) {
    engine::ParticleSettings burst;
    burst.rate = 0.0f;
    burst.burst = 10;
    burst.duration = 0.1f;
    // Both ends of the range are equal, so the particles live exactly 0.5 s, about 30 frames. That
    // puts the check after 20 frames inside their life and the wait of 60 more well past it.
    burst.startLifetime = {0.5f, 0.5f};
    engine::Node& effect = scene.CreateNode("burst");
    effect.CreateChild("glow");
    auto& particles = effect.AddBehaviour<engine::ParticleSystem>(burst);
    effect.AddBehaviour<AutoDestroy>().particleSystem = engine::HandleTo(particles);
    // The node is destroyed during the test, so it is watched through a handle, which turns false
    // once the node is gone; a reference would dangle.
    const engine::Handle<engine::Node> handle = engine::HandleTo(effect);

    // Copied from the burst with just the loop flag changed, so looping alone explains why this
    // node stays.
    engine::ParticleSettings stream = burst;
    stream.loop = true;
    engine::Node& looping = scene.CreateNode("looping");
    auto& endless = looping.AddBehaviour<engine::ParticleSystem>(stream);
    looping.AddBehaviour<AutoDestroy>().particleSystem = engine::HandleTo(endless);

    Frames(20);
    EXPECT_TRUE(handle) << "still showing its particles";
    FramesUntil([&] { return !handle; }, 60);
    EXPECT_EQ(scene.Root().Find("glow"), nullptr) << "children go with it";
    EXPECT_NE(scene.Root().Find("looping"), nullptr) << "a looping effect never ends";
}

TEST_F(Behaviours, AutoDisableHidesItsObjectWheneverItsAnimationIsNotPlaying) {
    engine::Node& flash = scene.CreateNode("flash");
    auto& player = flash.AddBehaviour<engine::ClipPlayer>();
    // Half a second is about 30 frames: still playing after the 20 frames below, and over within
    // the 30 allowed after them.
    player.AddClip(engine::Clip("Flash", 0.5f, false, {}));
    flash.AddBehaviour<AutoDisable>().anim = engine::HandleTo(player);

    Frames(1);
    EXPECT_FALSE(flash.ActiveSelf()) << "nothing played in its first frame";

    flash.SetActive(true);
    Frames(1);
    EXPECT_FALSE(flash.ActiveSelf()) << "shown again without its animation";

    flash.SetActive(true);
    // Must come before the next frame. Without it that frame would hide the node again, as in the
    // step above.
    player.Play("Flash");
    Frames(20);
    EXPECT_TRUE(flash.ActiveSelf()) << "while the animation plays";
    FramesUntil([&] { return !flash.ActiveSelf(); }, 30);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Behaviours, ActiveFollowerShowsItsNodeWithTheFollowedOneCountingParents) {
    engine::Node& panel = scene.CreateNode("panel");
    engine::Node& followed = panel.CreateChild("followed");
    engine::Node& same = scene.CreateNode("same");
    engine::Node& opposite = scene.CreateNode("opposite");
    // The followers sit on a node of their own, which stays active while the nodes they watch and
    // change are switched on and off.
    engine::Node& watcher = scene.CreateNode("watcher");
    auto& withIt = watcher.AddBehaviour<ActiveFollower>();
    withIt.follow = engine::HandleTo(followed);
    withIt.modify = engine::HandleTo(same);
    auto& against = watcher.AddBehaviour<ActiveFollower>();
    against.isInvert = true;
    against.follow = engine::HandleTo(followed);
    against.modify = engine::HandleTo(opposite);

    struct Case {
        bool panelActive;
        bool followedActive;
        bool shown;  // whether the followed node is active in the hierarchy
    };
    // The third case is the one that counts parents: the followed node's own flag is true, but its
    // hidden panel makes it inactive. The last repeats the first to show that both nodes come back
    // after being switched. The cases share their nodes, so each starts from the state the one
    // before left.
    const std::vector<Case> cases = {
        {true, true, true}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const Case& c : cases) {
        panel.SetActive(c.panelActive);
        followed.SetActive(c.followedActive);
        Frames(1);
        EXPECT_EQ(same.ActiveSelf(), c.shown) << c.panelActive << c.followedActive;
        EXPECT_EQ(opposite.ActiveSelf(), !c.shown) << c.panelActive << c.followedActive;
    }
}

}  // namespace
}  // namespace game
