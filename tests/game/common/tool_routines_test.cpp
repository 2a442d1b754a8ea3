/*
 * Exercises the Tool helpers that run over several frames on a host behaviour: curve animations,
 * moves, waits and finish callbacks. A test starts a routine, steps the fixture's frames and
 * checks when the callback fires and what state it leaves. Work that has nothing to wait for must
 * complete inside the starting call, so those tests run no frames. The end of the file covers
 * child clearing, log joining and random picks.
 */
#include "game/common/tool_routines.h"

#include <gtest/gtest.h>

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "game/common/playable.h"
#include "tests/support/scene_fixture.h"

namespace game {
namespace {

// Carries no behaviour of its own; it gives the routines something to run on, and deactivating its
// node ends them.
struct Host : engine::Behaviour {};

class ToolRoutinesTest : public testing_support::SceneFixture {
protected:
    // Must stay above host, whose initializer uses this node.
    engine::Node& hostNode = scene.CreateNode("host");
    Host& host = hostNode.AddBehaviour<Host>();
};

TEST_F(ToolRoutinesTest, GetMaxTimeIsTheLastKeyTime) {
    const engine::Curve curve({{0.0f, 0.0f, 0, 0}, {0.3f, 1.0f, 0, 0}, {0.5f, 0.2f, 0, 0}});
    EXPECT_FLOAT_EQ(Tool::GetMaxTime(curve), 0.5f);
}

TEST_F(ToolRoutinesTest, ACurveEndingAtZeroCallsBackOnceAndFinishesInsideTheStart) {
    std::vector<float> values;
    bool finished = false;
    Tool::StartAnimation(
        host, engine::Curve::Constant(7.0f), [&](float v) { values.push_back(v); },
        [&] { finished = true; });
    // The curve's last key is at time 0, so the single value and the finish callback both arrive
    // without a frame being run.
    EXPECT_EQ(values, (std::vector<float>{7.0f}));
    EXPECT_TRUE(finished);
}

TEST_F(ToolRoutinesTest, AHalfSecondCurveRunsAboutThirtyFramesThenLandsOnTheLastKey) {
    Frames(1);  // a frame time to start with
    std::vector<float> values;
    // Holds the number of value callbacks made when the finish callback ran; -1 means it has not
    // run. The last check compares it with the final count, so a value delivered after the finish
    // would show.
    int finishedAtCall = -1;
    const engine::Curve curve = engine::Curve::Linear(0.5f, 0.0f, 2.0f);
    Tool::StartAnimation(
        host, curve, [&](float v) { values.push_back(v); },
        [&] { finishedAtCall = static_cast<int>(values.size()); });
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], curve.Evaluate(kFrame), 1e-6f);  // first call uses this frame's time
    FramesUntil([&] { return finishedAtCall >= 0; });
    // Leaves out the closing call that lands on the last key. Half a second at 1/60 s a frame is
    // 30 calls, and the bounds allow one either way for rounding in the summed frame times.
    const int loopCalls = static_cast<int>(values.size()) - 1;
    EXPECT_GE(loopCalls, 29);
    EXPECT_LE(loopCalls, 31);
    EXPECT_FLOAT_EQ(values.back(), 2.0f);
    EXPECT_EQ(finishedAtCall, static_cast<int>(values.size()));
}

TEST_F(ToolRoutinesTest, MovesEndExactlyOnTheirTargets) {
    // An overshooting curve whose last value is not 1 still ends on the target.
    const engine::Curve overshoot({{0.0f, 0.0f, 0, 0}, {0.2f, 1.3f, 0, 0}, {0.4f, 0.9f, 0, 0}});
    engine::Node& single = scene.CreateNode("single");
    single.SetLocalPosition({1, 2, 3});
    bool done = false;
    Tool::StartMoveAnimation(host, overshoot, single, {4, 5, 6}, [&] { done = true; });
    engine::Node& a = scene.CreateNode("a");
    engine::Node& b = scene.CreateNode("b");
    engine::Node& targetA = scene.CreateNode("targetA");
    engine::Node& targetB = scene.CreateNode("targetB");
    targetA.SetLocalPosition({10, 0, 0});
    targetB.SetLocalPosition({0, 10, 0});
    Tool::StartMoveAnimation(host, overshoot, {&a, &b}, {&targetA, &targetB});
    // Six frames are 0.1 s, a quarter of the 0.4 s curve, so the target below moves in mid-flight.
    Frames(6);
    // A target that moves during the flight: its member is flying to the old place...
    targetB.SetLocalPosition({0, 20, 0});
    Frames(3);
    // The curve peaks at 1.3, so a flight to the old height of 10 cannot pass 13. One that
    // followed the target to 20 would be above 14 by now.
    EXPECT_LT(b.WorldPosition().y, 14.0f);
    FramesUntil([&] { return done; });
    // done belongs to the first move. The pair started after it and reports no finish, so it gets
    // one more frame to land.
    Frames(1);
    EXPECT_EQ(single.WorldPosition(), glm::vec3(4, 5, 6));
    EXPECT_EQ(a.WorldPosition(), glm::vec3(10, 0, 0));
    // ... and lands on where the target is at the end.
    EXPECT_EQ(b.WorldPosition(), glm::vec3(0, 20, 0));
}

TEST_F(ToolRoutinesTest, WaitEndsInRealTimeUnlessTheHostIsDeactivated) {
    bool fired = false;
    Tool::Wait(host, 0.25f, [&] { fired = true; });
    // 14 frames are about 0.233 s, just short of the 0.25 s wait; the two after them bring it to
    // about 0.267 s.
    Frames(14);
    EXPECT_FALSE(fired);
    Frames(2);
    EXPECT_TRUE(fired);

    bool never = false;
    Tool::Wait(host, 0.25f, [&] { never = true; });
    // Deactivating the host drops the pending wait instead of pausing it: a full second after
    // reactivation the action still has not run.
    hostNode.SetActive(false);
    Frames(60);
    hostNode.SetActive(true);
    Frames(60);
    EXPECT_FALSE(never);
}

// Stands in for an animation whose end the test decides by setting the flag.
struct FakePlayable : IPlayable {
    bool playing = false;
    bool IsPlaying() const override { return playing; }
};

TEST_F(ToolRoutinesTest, WaitsForPlayablesClipsAndSounds) {
    // Nothing playing: the action runs inside the call.
    int ran = 0;
    Tool::OnAnimationFinish(
        host, [&] { ++ran; }, std::vector<const IPlayable*>{});
    FakePlayable idle;
    Tool::OnAnimationFinish(
        host, [&] { ++ran; }, std::vector<const IPlayable*>{&idle});
    EXPECT_EQ(ran, 2);

    FakePlayable first, second;
    first.playing = second.playing = true;
    bool allDone = false;
    Tool::OnAnimationFinish(
        host, [&] { allDone = true; }, std::vector<const IPlayable*>{&first, &second});
    // One of the two still plays, so the action must hold back until the second stops as well.
    first.playing = false;
    Frames(2);
    EXPECT_FALSE(allDone);
    second.playing = false;
    Frames(1);
    EXPECT_TRUE(allDone);

    engine::ClipPlayer& player = scene.CreateNode("clip").AddBehaviour<engine::ClipPlayer>();
    player.AddClip(engine::Clip("Jelly", 0.2f, false, {}));
    player.Play("Jelly");
    bool clipDone = false;
    Tool::OnAnimationFinish(
        host, [&] { clipDone = true; }, std::vector<const engine::ClipPlayer*>{&player});
    EXPECT_FALSE(clipDone);
    FramesUntil([&] { return clipDone; });
    EXPECT_FALSE(player.IsPlaying());

    // The device reads the fixture's clock, so sound positions advance with the frames that are
    // run.
    engine::NullAudioDevice device([this] { return realTime_; });
    auto clip = std::make_shared<engine::AudioClip>(engine::AudioClip::Silence("beep", 0.3, 8000));
    engine::Node& audioNode = scene.CreateNode("audio");
    engine::AudioSource& source = audioNode.AddBehaviour<engine::AudioSource>(device, clip);
    source.Play();
    const double startedAt = realTime_;
    bool soundDone = false;
    Tool::OnAudioFinish(host, source, [&] { soundDone = true; });
    FramesUntil([&] { return soundDone; });
    // The end is noticed on a frame, not at the exact moment, hence the tolerance of two frames.
    EXPECT_NEAR(realTime_ - startedAt, 0.3, 2.0 * kFrame);
    audioNode.Destroy();  // the source goes before the device it plays on
    Frames(1);
}

TEST_F(ToolRoutinesTest, ClearChildrenDestroysEveryChildAtTheEndOfTheFrame) {
    engine::Node& parent = scene.CreateNode("parent");
    for (int i = 0; i < 4; ++i) {
        parent.CreateChild("child").CreateChild("grandchild");
    }
    Tool::ClearChildren(parent);
    // Destruction is deferred, so the four direct children still count until the frame has run.
    EXPECT_EQ(parent.ChildCount(), 4u);
    Frames(1);
    EXPECT_EQ(parent.ChildCount(), 0u);
}

TEST(ToolLog, JoinsWithSingleCommas) {
    EXPECT_EQ(Tool::JoinForLog({"1", "2", "3"}), "1,2,3");
    EXPECT_EQ(Tool::JoinForLog({}), "");
}

TEST(ToolRandomChild, DrawsEveryElement) {
    engine::Random random(7);
    const std::vector<int> arr{10, 20, 30};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The set drops repeats, so equality means that each element came up at least once and
        // nothing else did.
        seen.insert(Tool::RandomChild(random, arr));
    }
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
}

}  // namespace
}  // namespace game
