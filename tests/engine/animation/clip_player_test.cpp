/*
 * Runs a clip player inside a live scene and checks what it writes to nodes and to the floats of
 * their behaviours. SetUp adds two clips before each test; a test then calls Play, which finds the
 * targets and applies time 0, lets the scene advance in steps of 1/60 s, and reads the values
 * back. Play, Stop and Finish act at once, while progress through a clip needs frames to run.
 * Tests that need deeper targets, other properties or missing targets add their own clips before
 * playing them.
 */
#include "engine/animation/clip_player.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/animation/euler_angles.h"
#include "engine/scene/node.h"
#include "tests/support/scene_fixture.h"

namespace engine {
namespace {

// A behaviour with one animatable float, as a UI image has its alpha.
class Fader : public Behaviour, public FloatPropertyTarget {
public:
    // Only "alpha" is claimed here, which is why SetFloatProperty can ignore the name it is given.
    // A second float would need both methods to tell the names apart.
    bool HasFloatProperty(std::string_view name) const override { return name == "alpha"; }
    void SetFloatProperty(std::string_view, float value) override { alpha = value; }
    float alpha = 1.0f;
};

// The float name is left empty, which suits transform channels; a Float channel must have its
// floatName set afterwards. The path starts at the player's node, with "/" between levels, and an
// empty path means that node itself.
ClipChannel Channel(ClipProperty property, Curve curve, std::string path = "") {
    return {std::move(path), property, "", std::move(curve)};
}

// A clip player on a node, with a 0.5 s "Grow" clip (scale.x 1 -> 2) and a looping 1 s "Bob"
// clip (position.y 0 -> 1).
class ClipPlayerTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        player.AddClip(Clip("Grow", 0.5f, false,
                            {Channel(ClipProperty::ScaleX, Curve::Linear(0.5f, 1.0f, 2.0f))}));
        player.AddClip(
            Clip("Bob", 1.0f, true, {Channel(ClipProperty::PositionY, Curve::Linear(1.0f))}));
    }

    // Must stay declared before player, whose initialiser uses it: members are initialised in the
    // order of declaration.
    Node& node = scene.CreateNode("popup");
    ClipPlayer& player = node.AddBehaviour<ClipPlayer>();
};

TEST_F(ClipPlayerTest, ANonLoopingClipStopsAfterItsLengthLeavingItsFinalValues) {
    node.SetLocalPosition({3.0f, 4.0f, 5.0f});
    player.Play("Grow");
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(player.IsPlaying("Grow"));
    EXPECT_FALSE(player.IsPlaying("Bob"));
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);  // time 0 applies at once

    Frames(15);  // 0.25 s
    EXPECT_NEAR(node.LocalScale().x, 1.5f, 1e-4f);
    EXPECT_TRUE(player.IsPlaying("Grow"));

    const int frames = FramesUntil([&] { return !player.IsPlaying(); });
    EXPECT_GE(frames, 14);  // 15 more frames reach 0.5 s, give or take rounding
    EXPECT_LE(frames, 16);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 2.0f);
    EXPECT_FALSE(player.IsPlaying("Grow"));
    // Properties the clip does not drive are left alone.
    EXPECT_EQ(node.LocalPosition(), glm::vec3(3.0f, 4.0f, 5.0f));
    EXPECT_FLOAT_EQ(node.LocalScale().y, 1.0f);

    Frames(10);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 2.0f);
}

TEST_F(ClipPlayerTest, ALongFrameStillEndsOnTheFinalValues) {
    player.Play("Grow");
    // One frame six times as long as the clip. Carrying the line on to 3 s would give a scale of
    // 7, so the last value has to be held at the clip's length.
    scene.RunFrame(3.0f, 3.0);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(node.LocalScale().x, 2.0f);
}

TEST_F(ClipPlayerTest, ALoopingClipWrapsAndPlaysOnUntilStopped) {
    player.Play("Bob");
    // The time wraps by the length of 1 s, so 1.5 s leaves 0.5 s, where the line from 0 to 1 gives
    // y = 0.5.
    Frames(90);  // 1.5 s
    EXPECT_TRUE(player.IsPlaying("Bob"));
    EXPECT_NEAR(player.Time(), 0.5f, 1e-3f);
    EXPECT_NEAR(node.LocalPosition().y, 0.5f, 1e-3f);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    const float y = node.LocalPosition().y;
    Frames(10);
    EXPECT_FLOAT_EQ(node.LocalPosition().y, y);
}

TEST_F(ClipPlayerTest, PlayRestartsAndReplacesTheClipThatPlays) {
    player.Play("Grow");
    Frames(20);
    // 20 frames have brought the scale to about 1.67. Playing the same clip again must put it back
    // to 1 without waiting for a frame.
    player.Play("Grow");
    EXPECT_FLOAT_EQ(player.Time(), 0.0f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);

    player.Play("Bob");
    EXPECT_FALSE(player.IsPlaying("Grow"));
    // 40 frames are about 0.67 s, longer than Grow lasts; had it kept running beside Bob, the
    // scale would now be 2.
    Frames(40);
    EXPECT_TRUE(player.IsPlaying("Bob"));
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);  // Grow no longer advances
}

TEST_F(ClipPlayerTest, FinishLeavesTheEndAtOnceAndALoopWhereItIs) {
    player.Finish();  // nothing plays: nothing changes
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);
    player.Play("Grow");
    Frames(5);
    // Five frames in, the scale is only about 1.17, so the 2 below comes from Finish and not from
    // time passing.
    player.Finish();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(node.LocalScale().x, 2.0f);

    player.Play("Bob");
    Frames(30);
    // A loop has no final value to jump to, so the y read before Finish is the one expected after
    // it.
    const float y = node.LocalPosition().y;
    player.Finish();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(node.LocalPosition().y, y);
}

TEST_F(ClipPlayerTest, AnInactiveNodeHoldsItsClip) {
    player.Play("Grow");
    node.SetActive(false);
    // A second of frames is twice the length of Grow: it would have ended if its time ran while
    // the node is inactive.
    Frames(60);
    EXPECT_TRUE(player.IsPlaying("Grow"));
    EXPECT_FLOAT_EQ(player.Time(), 0.0f);
}

TEST_F(ClipPlayerTest, AnUnknownClipNamesItselfAndTheClipsThePlayerHas) {
    try {
        player.Play("Jelly");
        FAIL() << "an unknown clip must raise";
    } catch (const std::invalid_argument& error) {
        // The clips are listed in the order SetUp added them, not by the alphabet.
        EXPECT_STREQ(error.what(),
                     "clip player on node \"popup\" has no clip \"Jelly\"; its clips are \"Grow\", "
                     "\"Bob\"");
    }
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipPlayerTest, ChannelsReachNodesBelowAndFloatsOfTheirBehaviours) {
    Node& icon = node.CreateChild("Icon");
    Node& count = icon.CreateChild("Count");
    Fader& fader = count.AddBehaviour<Fader>();
    // The float starts at 1 and the curve at 0, so the 0 read right after Play shows that time 0
    // reached the behaviour two levels down.
    ClipChannel alpha = Channel(ClipProperty::Float, Curve::Linear(1.0f, 0.0f, 1.0f), "Icon/Count");
    alpha.floatName = "alpha";
    player.AddClip(Clip("Show", 1.0f, false,
                        {alpha, Channel(ClipProperty::PositionZ, Curve::Constant(7.0f), "Icon")}));
    player.Play("Show");
    EXPECT_FLOAT_EQ(fader.alpha, 0.0f);
    EXPECT_FLOAT_EQ(icon.LocalPosition().z, 7.0f);
    EXPECT_FLOAT_EQ(node.LocalPosition().z, 0.0f);
    Frames(30);
    EXPECT_NEAR(fader.alpha, 0.5f, 1e-3f);
}

TEST_F(ClipPlayerTest, AChannelWithoutItsTargetFailsAtPlay) {
    node.CreateChild("Icon");
    ClipChannel glow = Channel(ClipProperty::Float, Curve::Constant(1.0f), "Icon");
    glow.floatName = "glow";
    // Neither clip is refused when added, though its target is missing; the lookup happens in
    // Play. Glow finds the node but no behaviour with that float, while Lost finds Icon but no
    // child below it.
    player.AddClip(Clip("Glow", 1.0f, false, {glow}));
    player.AddClip(Clip("Lost", 1.0f, false,
                        {Channel(ClipProperty::ScaleX, Curve::Constant(1.0f), "Icon/Badge")}));
    EXPECT_THROW(player.Play("Glow"), std::invalid_argument);
    try {
        player.Play("Lost");
        FAIL() << "a missing node must raise";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("no child \"Badge\""), std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipPlayerTest, RotationChannelsKeepTheAxesTheyDoNotDrive) {
    // Set before Play, since the x and y angles of this pose are what the clip must preserve. A
    // quaternion mixes all three axes, so writing z alone means composing it anew with the other
    // two. Halfway through, z is 45.
    node.SetLocalRotation(QuatFromEulerDegrees({20.0f, 30.0f, 0.0f}));
    player.AddClip(Clip("Spin", 1.0f, false,
                        {Channel(ClipProperty::RotationZ, Curve::Linear(1.0f, 0.0f, 90.0f))}));
    player.Play("Spin");
    Frames(30);
    const glm::vec3 degrees = EulerDegreesFromQuat(node.LocalRotation());
    EXPECT_NEAR(degrees.x, 20.0f, 1e-3f);
    EXPECT_NEAR(degrees.y, 30.0f, 1e-3f);
    EXPECT_NEAR(degrees.z, 45.0f, 1e-2f);
}

}  // namespace
}  // namespace engine
