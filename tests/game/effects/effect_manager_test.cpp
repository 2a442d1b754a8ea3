/*
 * Exercises the effect manager without scene data: each test attaches the sounds, templates or
 * nodes it needs and calls the manager's Play and Show methods. Time is the main input. The null
 * device reads the fixture's real time, which moves only as frames run, so tests can tell exactly
 * when a sound began or where its playhead stands. The groups cover rate limits, merge chains with
 * their combo and pitch, vibration, short-lived effects, the music cycle, the drag sound with its
 * smoke, and the win and click sounds.
 */
#include "game/effects/effect_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/euler_angles.h"
#include "engine/audio/null_audio_device.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "game/effects/auto_destroy.h"
#include "game/effects/merge_moments.h"
#include "game/effects/play_on_show.h"
#include "tests/support/live.h"
#include "tests/support/scene_fixture.h"

namespace game {
namespace {

using testing_support::Live;

// An effect manager wired by hand with silent clips, on a null device that runs on the
// fixture's real time.
class EffectManagerTest : public testing_support::SceneFixture {
protected:
    using Audio = EffectManager::Audio;

    engine::NullAudioDevice device{[this] { return realTime_; }};
    engine::Node& managerNode = scene.CreateNode("EffectManager");
    EffectManager& manager = managerNode.AddBehaviour<EffectManager>();

    // Makes a child node with an audio source on a silent clip of the given length and returns a
    // handle to the source. Without a parent the node goes under the manager's own node.
    Audio Source(const std::string& name, double seconds, engine::Node* parent = nullptr) {
        engine::Node& node = (parent != nullptr ? *parent : managerNode).CreateChild(name);
        auto clip = std::make_shared<const engine::AudioClip>(
            engine::AudioClip::Silence(name, seconds, 1000));
        return engine::HandleTo(node.AddBehaviour<engine::AudioSource>(device, clip));
    }
    // A burst that sits half a unit above where it is played and removes itself when done.
    static engine::NodeTemplate Effect(const std::string& name) {
        return engine::NodeTemplate(name, [](engine::Node& root) {
            root.SetLocalPosition({0.0f, 0.5f, 0.0f});
            engine::ParticleSettings burst;
            // With a rate of 0 the particles come from the single burst, so the system runs dry
            // and AutoDestroy can remove the node.
            burst.rate = 0.0f;
            burst.burst = 5;
            burst.duration = 0.1f;
            auto& particles = root.AddBehaviour<engine::ParticleSystem>(burst);
            root.AddBehaviour<AutoDestroy>().particleSystem = engine::HandleTo(particles);
        });
    }
    // Runs frames until real time reaches `seconds`.
    void RunUntil(double seconds) {
        // Rounded, because real time is a sum of frame times and may sit a hair off: from 5.0 to
        // 5.5 s is 30 frames. The target must not lie in the past.
        Frames(static_cast<int>(std::lround((seconds - realTime_) / kFrame)));
    }
    // True when the source was started by the call just made (no real time has passed since).
    static bool JustStarted(const Audio& audio) {
        // Holds only until the next frame, as the playhead then leaves 0. Check it straight after
        // the call under test.
        return Live(audio).IsPlaying() && Live(audio).Time() == 0.0;
    }
    // Names of the root's children made from templates, in creation order.
    std::vector<std::string> Effects() {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < scene.Root().ChildCount(); ++i) {
            const std::string& name = scene.Root().Child(i).Name();
            // Matches the prefix at the start of the name only. Templates in these tests must be
            // named "effect." and so on to be counted; the manager's own node is not.
            if (name.rfind("effect.", 0) == 0) {
                names.push_back(name);
            }
        }
        return names;
    }
};

TEST_F(EffectManagerTest, CollisionsSoundAtMostOncePerIntervalOfRealTime) {
    manager.collidedAudio = Source("collided", 0.1);
    manager.collideInterval = 1.0f;
    // Starts well past one interval from time 0, so the first collision is free to sound.
    RunUntil(2.0);
    std::vector<double> sounded;
    for (int i = 0; i < 15; ++i) {  // a burst of collisions 0.2 s apart, for 3 s
        manager.PlayCollide();
        if (JustStarted(manager.collidedAudio)) {
            sounded.push_back(realTime_);
        }
        // Twelve frames are 0.2 s, longer than the 0.1 s clip, so the sound has ended before the
        // next call.
        Frames(12);
    }
    // The calls run from 2.0 to 4.8 s. A sound is allowed again after 1 s, which falls on a call
    // or, with rounding, just after one; the gap is then 1.0 or 1.2 s, and either way three sounds
    // fit.
    ASSERT_EQ(sounded.size(), 3u);
    EXPECT_NEAR(sounded[0], 2.0, 1e-6);
    for (std::size_t i = 1; i < sounded.size(); ++i) {
        EXPECT_GE(sounded[i] - sounded[i - 1], 1.0 - 1e-6);
        EXPECT_LT(sounded[i] - sounded[i - 1], 1.2 + 1e-6);
    }
}

TEST_F(EffectManagerTest, MergesInQuickSuccessionClimbTheSequenceAndAPauseStartsItOver) {
    for (int i = 0; i < 3; ++i) {
        manager.composeAudios.push_back(Source("compose" + std::to_string(i), 0.3));
    }
    // Fewer effects than sounds, so that each array wraps on its own.
    manager.composeTemplates = {Effect("effect.compose0"), Effect("effect.compose1")};
    manager.composeInterval = 1.0f;

    struct Merge {
        double time;  // seconds of real time
        int sound;
        const char* effect;
    };
    struct Case {
        const char* name;
        std::vector<Merge> merges;
    };
    // In the first run, 5.0 is far from the last merge time of 0, so the sequence starts at step
    // 0. Half-second gaps then give steps 1, 2 and 3. With three sounds and two effects, step 2
    // plays sound 2 and effect 0, and step 3 plays sound 0 and effect 1. The 1.5 s gap before 8.0
    // exceeds the interval and starts over.
    const std::vector<Case> cases = {
        {"a run long after start",
         {{5.0, 0, "effect.compose0"},
          {5.5, 1, "effect.compose1"},
          {6.0, 2, "effect.compose0"},
          {6.5, 0, "effect.compose1"},
          {8.0, 0, "effect.compose0"}}},
        // The last merge time starts at 0, so a first merge soon after start already continues.
        {"a run right after start", {{0.5, 1, "effect.compose1"}, {2.0, 0, "effect.compose0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Turns the clock back and clears the sequence, so that the second case begins like a
        // fresh start and doesn't continue from the merge at 8.0.
        realTime_ = 0.0;
        for (const Audio& audio : manager.composeAudios) {
            Live(audio).Stop();
        }
        manager.composeTime = 0.0f;
        manager.composeAudioCount = 0;
        manager.composeEffectCount = 0;
        for (const Merge& merge : c.merges) {
            RunUntil(merge.time);
            SCOPED_TRACE(merge.time);
            // Counted right before the call, because effects from earlier merges remove themselves
            // as time passes.
            const std::size_t before = Effects().size();
            manager.PlayCompose({1.0f, 0.0f, 2.0f});
            for (int i = 0; i < 3; ++i) {
                // Checks the other sounds too: a merge must start its own chime and no second one.
                EXPECT_EQ(JustStarted(manager.composeAudios[static_cast<std::size_t>(i)]),
                          i == merge.sound)
                    << "sound " << i;
            }
            ASSERT_EQ(Effects().size(), before + 1);
            EXPECT_EQ(Effects().back(), merge.effect);
        }
    }
}

TEST_F(EffectManagerTest, AChainOfMergesCountsItsComboAndItsChimesClimbOnPastTheLast) {
    for (int i = 0; i < 3; ++i) {
        manager.composeAudios.push_back(Source("compose" + std::to_string(i), 0.3));
    }
    manager.composeTemplates = {Effect("effect.compose0")};
    manager.composeInterval = 1.0f;
    struct Merge {
        double time;  // seconds of real time
        int combo;
        int sound;
        float pitch;
    };
    const float fourth = ChainPitch(3, 3);  // the chime of step 0, a fourth up: step 3's note
    ASSERT_GT(fourth, 1.0f);
    // Gaps of 0.5 and 0.9 s stay within the interval, so the combo climbs to 5; the 1.2 s before
    // 9.0 breaks the chain. The fourth merge is step 3, which wraps to sound 3 % 3 = 0 and is
    // raised in pitch so the tune keeps climbing. A new chain returns to normal pitch.
    const std::vector<Merge> merges{{5.0, 1, 0, 1.0f},
                                    {5.5, 2, 1, 1.0f},
                                    {6.0, 3, 2, 1.0f},
                                    {6.9, 4, 0, fourth},
                                    {7.8, 5, 1, ChainPitch(4, 3)},
                                    {9.0, 1, 0, 1.0f}};
    for (const Merge& merge : merges) {
        RunUntil(merge.time);
        SCOPED_TRACE(merge.time);
        manager.PlayCompose({0.0f, 0.0f, 0.0f});
        EXPECT_EQ(manager.combo.Count(), merge.combo);
        const Audio& chime = manager.composeAudios[static_cast<std::size_t>(merge.sound)];
        EXPECT_TRUE(JustStarted(chime));
        EXPECT_FLOAT_EQ(Live(chime).Pitch(), merge.pitch);
    }
}

// A motor that notes every pattern it is asked to play.
class RecordedVibration final : public engine::Vibration {
public:
    // Builds a vector from the pattern, since the list's elements don't outlive the call.
    void Vibrate(std::initializer_list<int> pattern) override { patterns.emplace_back(pattern); }
    std::vector<std::vector<int>> patterns;
};

TEST_F(EffectManagerTest, TheReleaseAMergeAndAWinBuzzWhileVibrationIsOnAndNeverWhenOff) {
    manager.composeAudios = {Source("compose0", 0.3)};
    manager.composeTemplates = {Effect("effect.compose0")};
    // Without a motor (the desktop) nothing asks for one.
    manager.PlayShoot();
    RecordedVibration motor;
    manager.vibration = &motor;
    ASSERT_TRUE(manager.VibrationOn()) << "on by default";

    // Five calls, one pattern each, in this order: the shot is pattern 0, the merges of grade 1, 6
    // and 7 are 1 to 3, and the win is 4. The last merge is flagged as the level's best.
    manager.PlayShoot();
    manager.PlayCompose({0.0f, 0.0f, 0.0f}, MergeMade{1, glm::vec4(1.0f), false});
    manager.PlayCompose({0.0f, 0.0f, 0.0f}, MergeMade{6, glm::vec4(1.0f), false});
    manager.PlayCompose({0.0f, 0.0f, 0.0f}, MergeMade{7, glm::vec4(1.0f), true});
    manager.PlayWin();
    ASSERT_EQ(motor.patterns.size(), 5u);
    EXPECT_EQ(motor.patterns[0].size(), 1u) << "a shot: one short buzz";
    ASSERT_EQ(motor.patterns[1].size(), 1u);
    ASSERT_EQ(motor.patterns[2].size(), 1u);
    EXPECT_GT(motor.patterns[1][0], motor.patterns[0][0]) << "a merge is felt more than a shot";
    EXPECT_GT(motor.patterns[2][0], motor.patterns[1][0]) << "and a higher grade more";
    EXPECT_GT(motor.patterns[3].size(), 1u) << "the level's best grade: a double buzz";
    EXPECT_GT(motor.patterns[4].size(), motor.patterns[3].size()) << "a win: a longer pattern";

    // The motor stays attached, so it is the switch alone that keeps the count at five.
    manager.SetVibration(false);
    manager.PlayShoot();
    manager.PlayCompose({0.0f, 0.0f, 0.0f}, MergeMade{2, glm::vec4(1.0f), true});
    manager.PlayWin();
    EXPECT_EQ(motor.patterns.size(), 5u) << "switched off: still";
}

TEST_F(EffectManagerTest,
       EffectsAppearAtTheTopOfTheSceneOffsetByTheirTemplateAndTurnedAsTheManager) {
    // The manager is turned so that an effect which ignored its rotation would be noticed. The
    // templates' offset points along y, which this turn leaves alone.
    managerNode.SetLocalRotation(engine::QuatFromEulerDegrees({0.0f, 90.0f, 0.0f}));
    manager.vehicleExplosionTemplate = Effect("effect.explosion");
    manager.goldExplosionTemplate = Effect("effect.gold");
    manager.goldAudio = Source("gold", 0.3);

    manager.PlayVehicleExplosion({1.0f, 0.0f, 2.0f});
    manager.PlayGoldExplosion({-3.0f, 1.0f, 0.0f});

    EXPECT_TRUE(JustStarted(manager.goldAudio));
    engine::Node* explosion = scene.Root().Find("effect.explosion");
    engine::Node* gold = scene.Root().Find("effect.gold");
    ASSERT_NE(explosion, nullptr);
    ASSERT_NE(gold, nullptr);
    // The parent is the scene's root, not the manager, so the effect stays where it was played.
    EXPECT_EQ(explosion->Parent(), &scene.Root());
    EXPECT_EQ(explosion->WorldPosition(), glm::vec3(1.0f, 0.5f, 2.0f));
    EXPECT_EQ(gold->WorldPosition(), glm::vec3(-3.0f, 1.5f, 0.0f));
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_LT(1.0f - std::abs(glm::dot(explosion->WorldRotation(), managerNode.WorldRotation())),
              1e-6f);

    // Nobody keeps them: they remove themselves once their burst is over.
    Frames(120);
    // Looked up by name, because the pointers found above are no longer valid once the nodes are
    // gone.
    EXPECT_EQ(scene.Root().Find("effect.explosion"), nullptr);
    EXPECT_EQ(scene.Root().Find("effect.gold"), nullptr);
}

TEST_F(EffectManagerTest, TheMusicMovesToTheNextTrackWhenOneEndsAndCyclesThroughAll) {
    manager.bgms = {Source("bgm0", 0.5), Source("bgm1", 0.3), Source("bgm2", 0.4)};
    manager.Init();
    // Finds out which track Init started; the test does not assume it is the first.
    int playing = -1;
    for (int i = 0; i < 3; ++i) {
        if (Live(manager.bgms[static_cast<std::size_t>(i)]).IsPlaying()) {
            EXPECT_EQ(playing, -1) << "only one track plays";
            playing = i;
        }
    }
    ASSERT_NE(playing, -1);
    // Seven steps go twice round the three tracks and one further, so the wrap from last to first
    // is covered.
    for (int step = 0; step < 7; ++step) {
        const int next = (playing + 1) % 3;
        const Audio& current = manager.bgms[static_cast<std::size_t>(playing)];
        // Worked out before the frames run, from the track that has just begun.
        const double ends = realTime_ + Live(current).Clip()->Duration();
        FramesUntil([&] { return !Live(current).IsPlaying(); });
        // The watcher sees the end in the same frame's routine phase.
        EXPECT_TRUE(Live(manager.bgms[static_cast<std::size_t>(next)]).IsPlaying())
            << "step " << step;
        // The end is noticed on a frame, so it may come up to one frame late.
        EXPECT_NEAR(realTime_, ends, kFrame + 1e-9);
        playing = next;
    }
}

TEST_F(EffectManagerTest, ASingleTrackPlaysAgainEachTimeItEnds) {
    manager.bgms = {Source("bgm", 0.25)};
    manager.Init();
    const Audio& track = manager.bgms[0];
    for (int round = 0; round < 4; ++round) {
        const double started = realTime_;
        // The track restarts in the frame where it ends, so waiting for IsPlaying to turn false
        // could wait forever. A restart shows instead as a playhead that lags behind the time
        // elapsed since the round began; the small margin absorbs rounding.
        FramesUntil([&] { return Live(track).Time() < realTime_ - started - 1e-9; });
        EXPECT_TRUE(Live(track).IsPlaying());
        EXPECT_NEAR(realTime_ - started, 0.25, kFrame + 1e-9);
    }
}

TEST_F(EffectManagerTest, ATrackThatCannotPlayMovesOnOncePerFrameNotInOneCall) {
    // Tracks of zero length are over as soon as they start.
    manager.bgms = {Source("silent", 0.0), Source("silent too", 0.0)};
    manager.Init();  // would never return if it chained the tracks within the call
    for (int frame = 0; frame < 4; ++frame) {
        const int next = manager.bgmIdx;
        Frames(1);
        // With two tracks the index must flip on each frame; two moves within one frame would
        // bring it back to where it was.
        EXPECT_EQ(manager.bgmIdx, (next + 1) % 2) << "one track a frame";
    }
}

// The drag smoke with the drag sound on it, as the scene sets it up.
class DragTest : public EffectManagerTest {
protected:
    void SetUp() override {
        engine::Node& smoke = managerNode.CreateChild("smoke");
        manager.smoke = engine::HandleTo(smoke);
        // Ten seconds outlast the eight steps of the longest drag test, so the sound does not stop
        // by itself. It sits on the smoke's node, where PlayOnShow starts it when the smoke is
        // shown.
        manager.dragAudio = Source("drag", 10.0, &smoke);
        smoke.AddBehaviour<PlayOnShow>().audio = manager.dragAudio;
        // Hidden at the start, so that the first PlayDrag shows the smoke and thereby starts the
        // sound.
        smoke.SetActive(false);
        manager.dragPlayReduce = 0.35f;
        manager.dragPlayInterval = 0.3f;
    }
};

TEST_F(DragTest, AQuickGrowthOfThePullSendsTheSoundBackAndOtherwiseTheSmokeFollows) {
    struct Step {
        float pull;
        bool jumps;   // the drag sound goes back to dragPlayReduce
        bool smokes;  // the smoke is put where the pull is
    };
    // Growth is measured from an anchor, not from the previous pull. 0.5 jumps because it is 0.5
    // above the anchor of 0, although just 0.25 above the step before. The anchor then becomes
    // 0.5, so 0.7 and 0.75 stay within 0.3 of it. Falling to 0.1 moves the anchor down without a
    // jump, and 0.65 is 0.55 above that, so it jumps again.
    const std::vector<Step> steps = {
        {0.1f, false, true},  {0.25f, false, true}, {0.5f, true, false}, {0.7f, false, true},
        {0.75f, false, true}, {0.1f, false, false},  // a quick release re-anchors quietly
        {0.3f, false, true},  {0.65f, true, false},
    };
    Frames(1);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        // Moves the playhead away from 0.35, so a jump there can be told from ordinary playing.
        Frames(30);  // half a second of sound between steps
        const double before = Live(manager.dragAudio).Time();
        // A different place for each step, so the smoke's position shows whether this step moved
        // it.
        const glm::vec3 pos(static_cast<float>(i), 0.0f, 1.0f);
        const glm::quat rot =
            engine::QuatFromEulerDegrees({0.0f, 10.0f * static_cast<float>(i), 0.0f});
        manager.PlayDrag(pos, rot, steps[i].pull);
        EXPECT_TRUE(Live(manager.smoke).ActiveSelf());
        EXPECT_TRUE(Live(manager.dragAudio).IsPlaying());
        if (steps[i].jumps) {
            EXPECT_NEAR(Live(manager.dragAudio).Time(), 0.35, 1e-6);
        } else {
            // No real time passes during the call, so an undisturbed sound stands exactly where it
            // was.
            EXPECT_NEAR(Live(manager.dragAudio).Time(), before, 1e-9);
        }
        // Checked both ways: on a jump or a quick release the smoke must stay where the previous
        // step left it.
        EXPECT_EQ(Live(manager.smoke).WorldPosition() == pos, steps[i].smokes);
    }
    manager.StopDrag();
    EXPECT_FALSE(Live(manager.smoke).ActiveSelf());
    EXPECT_FALSE(Live(manager.dragAudio).IsPlaying());
}

TEST_F(DragTest, WithTheDefaultIntervalEveryPullFromZeroToOneMovesTheSmoke) {
    manager.dragPlayInterval = 1.0f;
    // The largest change is exactly 1, and a change has to exceed the interval to count as quick,
    // so neither the rises nor the falls hold the smoke back.
    for (float pull : {0.0f, 1.0f, 0.0f, 0.9f, 0.05f, 1.0f}) {
        const glm::vec3 pos(pull, 2.0f, 0.0f);
        manager.PlayDrag(pos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), pull);
        EXPECT_EQ(Live(manager.smoke).WorldPosition(), pos) << pull;
        Frames(1);
    }
    // dragForce is the anchor: it has not moved from 0, since no pull was more than the interval
    // away.
    EXPECT_EQ(manager.dragForce, 0.0f);
}

TEST_F(EffectManagerTest, TheWinGoldSoundFollowsTheWinSoundAfterTheDelayInRealTime) {
    manager.winAudio = Source("win", 1.0);
    manager.winGoldAudio = Source("winGold", 1.0);
    manager.winPlayDelay = 0.5f;
    manager.PlayWin();
    EXPECT_TRUE(JustStarted(manager.winAudio));
    const double started = realTime_;
    const int frames = FramesUntil([&] { return Live(manager.winGoldAudio).IsPlaying(); });
    // The delay is checked frame by frame, so the sound may start up to one frame late.
    EXPECT_NEAR(realTime_ - started, 0.5, kFrame + 1e-9);
    // Rules out a gold sound that starts together with the win sound or on the very next frame.
    EXPECT_GT(frames, 1);
}

TEST_F(EffectManagerTest, TheClickPlaysFromItsPlayTimeEvenWhileItStillSounds) {
    manager.clickAudio = Source("click", 0.5);
    manager.clickPlayTime = 0.2f;
    manager.PlayClick();
    EXPECT_NEAR(Live(manager.clickAudio).Time(), 0.2, 1e-6);
    // Six frames are 0.1 s, so the playhead is at 0.3 of a 0.5 s clip and still sounding; the
    // second click must send it back to 0.2.
    Frames(6);
    manager.PlayClick();
    EXPECT_TRUE(Live(manager.clickAudio).IsPlaying());
    EXPECT_NEAR(Live(manager.clickAudio).Time(), 0.2, 1e-6);
}

TEST_F(EffectManagerTest, ResultEffectsShowAndHide) {
    manager.winEffect = engine::HandleTo(managerNode.CreateChild("winEffect"));
    manager.failEffect = engine::HandleTo(managerNode.CreateChild("failEffect"));
    // The two effects are set to opposite states and then swapped, which shows that each call
    // reaches its own node.
    manager.ShowWin(false);
    manager.ShowFail(true);
    EXPECT_FALSE(Live(manager.winEffect).ActiveSelf());
    EXPECT_TRUE(Live(manager.failEffect).ActiveSelf());
    manager.ShowWin(true);
    manager.ShowFail(false);
    EXPECT_TRUE(Live(manager.winEffect).ActiveSelf());
    EXPECT_FALSE(Live(manager.failEffect).ActiveSelf());
}

}  // namespace
}  // namespace game
