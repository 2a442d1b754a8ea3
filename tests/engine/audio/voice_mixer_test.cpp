/*
 * Checks the mixing of voices without any audio device. Play hands out an id for a voice, Mix
 * writes the next block of output and moves each voice on, and Position, Seek, Change and Stop
 * address a voice by its id. Time passes only through Mix, so positions follow from the number of
 * frames asked for. Clips of one constant level make the expected output easy to work out.
 */
#include "engine/audio/voice_mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr int RATE = 1000;  // output samples per second: round numbers of frames per second
// A clip's level reaches the output to within a step of its 16-bit samples.
constexpr float QUANTUM = 1.0f / AudioClip::FULL_SCALE;

// The clip lasts samples / rate seconds, which is samples / 1000 when no rate is given.
std::shared_ptr<const AudioClip> Constant(float value, int samples, int rate = RATE) {
    return std::make_shared<AudioClip>(
        "tone", std::vector<float>(static_cast<std::size_t>(samples), value), rate);
}

std::vector<float> Mix(VoiceMixer& mixer, int frames, int channels = 1) {
    // The buffer starts out filled with 99, far outside the range of sound, so a sample that Mix
    // fails to write stands out in the checks.
    std::vector<float> out(static_cast<std::size_t>(frames * channels), 99.0f);
    mixer.Mix(out.data(), frames, channels);
    return out;
}

TEST(VoiceMixerTest, PositionsAdvanceByTheSamplesMixedAtTheVoicesPitch) {
    struct Case {
        float pitch;
        int clipRate;
        double expected;  // seconds into the clip after 0.25 s of output
    };
    // The last case plays a clip of 2000 samples per second into output of 1000. Its position must
    // still advance by 0.25 s, because positions count seconds and not samples.
    for (const Case c : {Case{1.0f, RATE, 0.25}, Case{2.0f, RATE, 0.5}, Case{0.5f, RATE, 0.125},
                         Case{1.0f, 2 * RATE, 0.25}}) {
        VoiceMixer mixer(RATE);
        // The clip is 4 s long, so even at pitch 2 it is far from its end when the position is
        // read.
        const auto voice =
            mixer.Play(Constant(0.1f, 4 * c.clipRate, c.clipRate), {1.0f, c.pitch, false}, 0.0);
        Mix(mixer, RATE / 4);
        ASSERT_TRUE(mixer.Position(voice).has_value());
        EXPECT_NEAR(*mixer.Position(voice), c.expected, 1e-6) << "pitch " << c.pitch;
    }
}

TEST(VoiceMixerTest, AFinishedVoiceIsDroppedAndSilenceFollowsIt) {
    VoiceMixer mixer(RATE);
    const auto voice = mixer.Play(Constant(0.5f, 100), {}, 0.0);
    // The clip fills the first 100 frames and the remaining 100 must be silence. Once it has ended
    // its id has no position any more.
    const std::vector<float> out = Mix(mixer, 200);
    EXPECT_NEAR(out[0], 0.5f, QUANTUM);
    EXPECT_NEAR(out[98], 0.5f, QUANTUM);
    EXPECT_FLOAT_EQ(out[150], 0.0f);
    EXPECT_FALSE(mixer.Position(voice).has_value());
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(VoiceMixerTest, ALoopingVoiceWrapsAndPlaysOn) {
    VoiceMixer mixer(RATE);
    // Starts at 0.05 s, which is frame 50. After 260 more it stands at frame 310, or frame 10 of
    // the fourth pass, so at 0.01 s.
    const auto voice = mixer.Play(Constant(0.2f, 100), {1.0f, 1.0f, true}, 0.05);
    const std::vector<float> out = Mix(mixer, 260);
    EXPECT_NEAR(out[259], 0.2f, QUANTUM);
    ASSERT_TRUE(mixer.Position(voice).has_value());
    EXPECT_NEAR(*mixer.Position(voice), (50 + 260) % 100 / double(RATE), 1e-6);
}

TEST(VoiceMixerTest, VoicesAddUpScaledByVolumeOnEveryChannelAndTheSumIsClamped) {
    VoiceMixer mixer(RATE);
    mixer.Play(Constant(0.5f, 100), {0.5f, 1.0f, false}, 0.0);
    mixer.Play(Constant(0.3f, 100), {1.0f, 1.0f, false}, 0.0);
    // 0.5 at volume 0.5 plus 0.3 at full volume gives 0.55. Channels are interleaved, so the first
    // two samples are the two channels of one frame.
    const std::vector<float> stereo = Mix(mixer, 10, 2);
    EXPECT_NEAR(stereo[0], 0.55f, QUANTUM);
    EXPECT_FLOAT_EQ(stereo[1], stereo[0]);

    // The two earlier voices still have 90 frames left, so the sum would be 0.55 + 0.9 + 0.9 =
    // 2.35 without the clamp.
    mixer.Play(Constant(0.9f, 100), {}, 0.0);
    mixer.Play(Constant(0.9f, 100), {}, 0.0);
    for (float sample : Mix(mixer, 10)) {
        EXPECT_LE(sample, 1.0f);
    }
}

TEST(VoiceMixerTest, StopSeekAndChangeActOnTheirVoiceOnly) {
    VoiceMixer mixer(RATE);
    const auto a = mixer.Play(Constant(0.1f, 1000), {}, 0.0);
    const auto b = mixer.Play(Constant(0.1f, 1000), {}, 0.0);
    // After 100 frames, or 0.1 s, voice a stands at 0.5 + 0.1 = 0.6. Voice b was not moved but
    // runs at pitch 2, so it stands at 0.2.
    mixer.Seek(a, 0.5);
    mixer.Change(b, {1.0f, 2.0f, false});
    Mix(mixer, 100);
    EXPECT_NEAR(*mixer.Position(a), 0.6, 1e-6);
    EXPECT_NEAR(*mixer.Position(b), 0.2, 1e-6);
    mixer.Stop(a);
    EXPECT_FALSE(mixer.Position(a).has_value());
    EXPECT_TRUE(mixer.Position(b).has_value());
    mixer.Stop(12345);  // unknown: ignored
    EXPECT_EQ(mixer.VoiceCount(), 1u);
}

}  // namespace
}  // namespace engine
