/*
 * Synthesises the game's sounds and measures the samples, since no one listens during a test.
 * Small helpers turn a clip into levels, loudness, peak and a rough pitch, and the tests compare
 * these between clips or with fixed numbers. The first argument of SynthesiseSoundBank sets how
 * many merge chimes are made, and the second seeds the noise. Each test makes its own bank.
 */
#include "game/audio/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

using engine::AudioClip;

// The clip's levels, -1 … 1.
std::vector<float> Levels(const AudioClip& clip) {
    std::vector<float> levels;
    for (const AudioClip::Sample sample : clip.Samples()) {
        levels.push_back(AudioClip::Level(sample));
    }
    return levels;
}

// Root mean square, the average loudness. A clip without samples gives 0 / 0, which is not a
// number and fails every greater-than check.
double Rms(const AudioClip& clip) {
    double sum = 0.0;
    for (float level : Levels(clip)) {
        sum += static_cast<double>(level) * level;
    }
    return std::sqrt(sum / static_cast<double>(clip.Samples().size()));
}

float Peak(const AudioClip& clip) {
    float peak = 0.0f;
    for (float level : Levels(clip)) {
        // The absolute value lets a downward swing count as much as an upward one.
        peak = std::max(peak, std::abs(level));
    }
    return peak;
}

// Sign changes per second over the first `seconds`: a measure of pitch for a plain tone.
double ZeroCrossingRate(const AudioClip& clip, double seconds) {
    // A plain tone crosses zero twice a cycle, so 440 Hz reads as about 880. The clip should last
    // at least the given seconds, because the count stops at its end while the divisor stays the
    // same.
    const auto& samples = clip.Samples();
    const auto count =
        std::min(samples.size(), static_cast<std::size_t>(seconds * clip.SampleRate()));
    int crossings = 0;
    for (std::size_t i = 1; i < count; ++i) {
        // Zero counts as positive, so a wave that touches zero from above and turns back adds no
        // crossing.
        if ((samples[i - 1] < 0) != (samples[i] < 0)) {
            ++crossings;
        }
    }
    return crossings / seconds;
}

// Gathers the lists first, then the single sounds. The single ones are named by hand, so a new
// sound in the bank is checked only once it is added here.
std::vector<ClipPtr> AllClips(const SoundBank& bank) {
    std::vector<ClipPtr> clips = bank.bgms;
    clips.insert(clips.end(), bank.composes.begin(), bank.composes.end());
    clips.insert(clips.end(), bank.stars.begin(), bank.stars.end());
    for (const ClipPtr& clip : {bank.collided, bank.drag, bank.shoot, bank.click,
                                bank.vehicleExplosion, bank.gold, bank.get, bank.win, bank.winGold,
                                bank.fail, bank.levelStart, bank.best, bank.snap, bank.tick}) {
        clips.push_back(clip);
    }
    return clips;
}

TEST(SoundBank, EverySoundIsAudibleWithinRangeAndDifferentFromTheOthers) {
    const SoundBank bank = SynthesiseSoundBank(5);
    const std::vector<ClipPtr> clips = AllClips(bank);
    // Two music tracks, the five chimes asked for, three stars and fourteen single sounds: 24 in
    // all.
    ASSERT_EQ(clips.size(), 2u + 5u + 3u + 14u);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        ASSERT_NE(clips[i], nullptr) << i;
        const AudioClip& clip = *clips[i];
        SCOPED_TRACE(clip.Name());
        EXPECT_GT(Rms(clip), 0.02);
        EXPECT_LT(std::abs(AudioClip::Level(clip.Samples().back())), 1e-3f)
            << "ends without a click";
        // Comparing with earlier clips only meets each pair once, 276 pairs for 24 clips.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(clip.Samples(), clips[j]->Samples()) << "same as " << clips[j]->Name();
            EXPECT_NE(clip.Name(), clips[j]->Name());
        }
    }
}

TEST(SoundBank, EverySoundPeaksAtItsOwnLoudnessInItsSixteenBitSamples) {
    const SoundBank bank = SynthesiseSoundBank(2);
    // With two chimes asked for, these 21 entries cover the whole bank. A change of a sound's
    // loudness has to be repeated here.
    const std::vector<std::pair<ClipPtr, float>> peaks{
        {bank.bgms[0], 0.5f},     {bank.bgms[1], 0.5f},   {bank.composes[0], 0.8f},
        {bank.composes[1], 0.8f}, {bank.collided, 0.8f},  {bank.drag, 0.6f},
        {bank.shoot, 0.7f},       {bank.click, 0.6f},     {bank.vehicleExplosion, 0.9f},
        {bank.gold, 0.7f},        {bank.get, 0.75f},      {bank.win, 0.8f},
        {bank.winGold, 0.7f},     {bank.fail, 0.7f},      {bank.stars[0], 0.75f},
        {bank.stars[1], 0.75f},   {bank.stars[2], 0.75f}, {bank.levelStart, 0.75f},
        {bank.best, 0.75f},       {bank.snap, 0.8f},      {bank.tick, 0.7f},
    };
    for (const auto& [clip, peak] : peaks) {
        // The tolerance is one step of the sample scale, enough for rounding to whole samples.
        EXPECT_NEAR(Peak(*clip), peak, 1.0f / AudioClip::FULL_SCALE) << clip->Name();
    }
}

TEST(SoundBank, MergeChimesRiseInPitchAlongTheSequence) {
    const SoundBank bank = SynthesiseSoundBank(9);
    ASSERT_EQ(bank.composes.size(), 9u);
    // Starting from zero also makes the first chime prove that it oscillates.
    double last = 0.0;
    for (const ClipPtr& chime : bank.composes) {
        // One crossing in 0.05 seconds counts as 20 a second, so neighbouring chimes must differ
        // by at least that much to pass.
        const double rate = ZeroCrossingRate(*chime, 0.05);  // before the second note comes in
        EXPECT_GT(rate, last) << chime->Name();
        last = rate;
    }
}

TEST(SoundBank, EachStarOfAWinRingsHigherThanTheOneBefore) {
    const SoundBank bank = SynthesiseSoundBank(1);
    ASSERT_EQ(bank.stars.size(), 3u);
    double last = 0.0;
    for (const ClipPtr& star : bank.stars) {
        // The window is shorter than for the chimes, so the steps are coarser: one crossing is
        // worth about 67 a second.
        const double rate = ZeroCrossingRate(*star, 0.015);  // before the shimmer comes in
        EXPECT_GT(rate, last) << star->Name();
        last = rate;
    }
}

TEST(SoundBank, TheDragSoundRisesSoItsPlayPositionIsHeard) {
    const SoundBank bank = SynthesiseSoundBank(1);
    const std::vector<float> levels = Levels(*bank.drag);
    // With an odd number of samples the later half gets the extra one.
    const std::size_t half = levels.size() / 2;
    const AudioClip early("early", {levels.begin(), levels.begin() + half},
                          bank.drag->SampleRate());
    const AudioClip late("late", {levels.begin() + half, levels.end()}, bank.drag->SampleRate());
    // Both rates are divided by the same 0.5, so this compares counts: 300 crossings early on call
    // for more than 450 later.
    EXPECT_GT(ZeroCrossingRate(late, 0.5), 1.5 * ZeroCrossingRate(early, 0.5));
}

TEST(SoundBank, MusicIsAtLeastTwoTracksOfSeveralSeconds) {
    const SoundBank bank = SynthesiseSoundBank(1);
    ASSERT_GE(bank.bgms.size(), 2u);
    for (const ClipPtr& track : bank.bgms) {
        // Bounded on both sides: under 4 seconds a track is too short, over 20 too long.
        EXPECT_GE(track->Duration(), 4.0) << track->Name();
        EXPECT_LE(track->Duration(), 20.0) << track->Name();
    }
}

TEST(SoundBank, TheSameSeedMakesTheSameNoiseAndAnotherSeedOther) {
    // Only the seed differs between the three banks. The explosion is compared because its samples
    // depend on the noise.
    const SoundBank a = SynthesiseSoundBank(1, 7);
    const SoundBank b = SynthesiseSoundBank(1, 7);
    const SoundBank c = SynthesiseSoundBank(1, 8);
    EXPECT_EQ(a.vehicleExplosion->Samples(), b.vehicleExplosion->Samples());
    EXPECT_NE(a.vehicleExplosion->Samples(), c.vehicleExplosion->Samples());
}

TEST(SoundBank, AMergeSequenceNeedsASound) {
    // Zero chimes is refused with an exception instead of giving a bank with an empty list.
    EXPECT_THROW(SynthesiseSoundBank(0), std::invalid_argument);
}

}  // namespace
}  // namespace game
