/*
 * Checks that an audio source follows the clock of its device and not the frames of the scene.
 * Each test sets the time by hand, calls Play, SetTime, Stop or a setter, and reads IsPlaying and
 * Time, so the sums come out exactly and nothing waits. The clip is 0.5 s of silence, since only
 * timing matters. No frame is run in these tests, so a sound must be found finished by asking, and
 * its voice must then be gone from the device.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/audio/null_audio_device.h"
#include "engine/scene/node.h"
#include "tests/support/scene_fixture.h"

namespace engine {
namespace {

// A source of a 0.5 s clip on a null device whose clock the test sets by hand.
class AudioSourceTest : public testing_support::SceneFixture {
protected:
    // Declared ahead of the device, whose clock reads it. A start other than 0 exposes a position
    // taken from the clock itself and not from the moment of Play.
    double now = 10.0;  // seconds of real time
    NullAudioDevice device{[this] { return now; }};
    std::shared_ptr<const AudioClip> clip =
        std::make_shared<const AudioClip>(AudioClip::Silence("click", 0.5, 1000));
    AudioSource& source = scene.CreateNode("speaker").AddBehaviour<AudioSource>(device, clip);
};

TEST_F(AudioSourceTest, ASoundEndsAfterItsDurationOfRealTimeWithoutFrames) {
    source.Play();
    now = 10.3;
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.3, 1e-9);
    now = 10.4999;
    EXPECT_TRUE(source.IsPlaying());
    // The end does not belong to the sound: at exactly 0.5 s it is over, Time is back at 0 and the
    // device holds no voice.
    now = 10.5;
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    EXPECT_EQ(device.VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PitchShortensTheSoundInRealTime) {
    // At pitch 2 each real second covers two seconds of clip: 0.2 s reaches 0.4, and the 0.5 s
    // clip is over after 0.25 s.
    source.SetPitch(2.0f);
    source.Play();
    now = 10.2;
    EXPECT_NEAR(source.Time(), 0.4, 1e-9);
    now = 10.25;
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THROW(source.SetPitch(0.0f), std::invalid_argument);
}

TEST_F(AudioSourceTest, SetTimeMovesAPlayingSoundAndSetsWhereTheNextPlayStarts) {
    source.Play();
    now = 10.1;
    // Moves the sound from 0.1 to 0.4 while it plays. Time runs on from there, so 0.05 s later it
    // is 0.45.
    source.SetTime(0.4);
    now = 10.15;
    EXPECT_NEAR(source.Time(), 0.45, 1e-9);
    now = 10.21;
    EXPECT_FALSE(source.IsPlaying());  // 0.4 + 0.11 is past the end

    source.SetTime(0.3);  // stopped: the next Play starts there
    EXPECT_DOUBLE_EQ(source.Time(), 0.3);
    // Starts at clock 10.21 from 0.3, so 0.1 s later the position is 0.4.
    source.Play();
    now = 10.31;
    EXPECT_NEAR(source.Time(), 0.4, 1e-9);

    source.SetTime(5.0);  // beyond the end: the sound is over
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, StopEndsTheSoundAndPlayStartsOverFromTheBeginning) {
    source.Play();
    now = 10.2;
    // A second Play starts the sound over. At 10.3 the position counts from 10.2 and is 0.1, not
    // 0.3.
    source.Play();
    now = 10.3;
    EXPECT_NEAR(source.Time(), 0.1, 1e-9);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    now = 11.0;
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
}

TEST_F(AudioSourceTest, ALoopingSoundWrapsAndPlaysOn) {
    source.SetLoop(true);
    source.Play();
    // 1.3 s of a 0.5 s clip are two full passes and 0.3 s of the third.
    now = 11.3;  // 2.6 clip lengths
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.3, 1e-9);
    // The current pass began at 11.0, so without the loop the sound ends at 11.5.
    source.SetLoop(false);  // finishes the current pass, then stops
    now = 11.49;
    EXPECT_TRUE(source.IsPlaying());
    now = 11.5;
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheNodeSilencesIt) {
    source.Play();
    // Takes effect at once: the voice is gone before any frame has run.
    source.node().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(device.VoiceCount(), 0u);

    source.node().SetActive(true);
    // Played again so that there is a live voice for the destruction below to end.
    source.Play();
    source.node().Destroy();
    // Destroy only marks the node, and the flush carries it out, so the voices are counted after
    // it.
    scene.FlushDestroyed();
    EXPECT_EQ(device.VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayWithoutAClipSaysSo) {
    source.SetClip(nullptr);
    EXPECT_THROW(source.Play(), std::logic_error);
}

}  // namespace
}  // namespace engine
