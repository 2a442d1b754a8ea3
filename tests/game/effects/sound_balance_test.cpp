// The mix as the shipped scene sets it: each clip's synthesised samples at its source's volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/null_audio_device.h"
#include "game/effects/build_effects.h"
#include "game/effects/effect_manager.h"
#include "tests/support/live.h"
#include "tests/support/scene_fixture.h"

namespace game {
namespace {

using testing_support::Live;

// Music is a bed under the play: heard, but never over what the player did.
constexpr double MUSIC_UNDER_EFFECTS_DB = 7.0;
constexpr double TOLERANCE_DB = 2.0;
constexpr double WINDOW_SECONDS = 0.4;  // loudness as ears take a short sound in

double Decibels(double level) {
    return 20.0 * std::log10(std::max(level, 1e-9));
}

// Root mean square of the samples' levels over [first, first + count).
double Rms(const std::vector<engine::AudioClip::Sample>& samples, std::size_t first,
           std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = first; i < first + count; ++i) {
        const double level = engine::AudioClip::Level(samples[i]);
        sum += level * level;
    }
    return std::sqrt(sum / static_cast<double>(count));
}

// A sound effect's loudness: its loudest window's RMS, in dB of full scale at its volume.
double EffectLoudness(const EffectManager::Audio& audio) {
    const engine::AudioClip& clip = *Live(audio).Clip();
    const auto& samples = clip.Samples();
    const std::size_t window =
        std::min(samples.size(), static_cast<std::size_t>(WINDOW_SECONDS * clip.SampleRate()));
    double loudest = 0.0;
    for (std::size_t first = 0; first + window <= samples.size(); first += window / 8) {
        loudest = std::max(loudest, Rms(samples, first, window));
    }
    return Decibels(loudest * Live(audio).Volume());
}

// A music track's loudness: its RMS over the whole loop, in dB of full scale at its volume.
double MusicLoudness(const EffectManager::Audio& audio) {
    const auto& samples = Live(audio).Clip()->Samples();
    return Decibels(Rms(samples, 0, samples.size()) * Live(audio).Volume());
}

// The loudest sample at the source's volume, 0 … 1.
double Peak(const EffectManager::Audio& audio) {
    float peak = 0.0f;
    for (const engine::AudioClip::Sample sample : Live(audio).Clip()->Samples()) {
        peak = std::max(peak, std::abs(engine::AudioClip::Level(sample)));
    }
    return peak * Live(audio).Volume();
}

class SoundBalanceTest : public testing_support::SceneFixture {
protected:
    engine::NullAudioDevice device{[this] { return realTime_; }};
    engine::TemplateLibrary templates;
    const nlohmann::json data = LoadSceneJson(std::string(ASSETS_DIR) + "/scene.json");
    EffectManager& manager =
        BuildEffects(scene, device, templates, SceneValues(data, "scene.json").Child("effects"));

    // The sounds a level is played with, from a merge to its result.
    std::vector<EffectManager::Audio> Effects() const {
        return {manager.composeAudios.front(),
                manager.collidedAudio,
                manager.shootAudio,
                manager.goldAudio,
                manager.getAudio,
                manager.winAudio,
                manager.failAudio,
                manager.starAudios.front()};
    }
};

TEST_F(SoundBalanceTest, MusicSitsAFewDecibelsUnderTheEffects) {
    std::vector<double> effects;
    for (const EffectManager::Audio& audio : Effects()) {
        effects.push_back(EffectLoudness(audio));
    }
    std::sort(effects.begin(), effects.end());
    const double typicalEffect = effects[effects.size() / 2];
    for (const EffectManager::Audio& track : manager.bgms) {
        SCOPED_TRACE(Live(track).Clip()->Name());
        EXPECT_NEAR(typicalEffect - MusicLoudness(track), MUSIC_UNDER_EFFECTS_DB, TOLERANCE_DB);
    }
}

// The mixer clips what goes beyond full scale: the music's loudest moment under the loudest
// effect must still fit.
TEST_F(SoundBalanceTest, MusicAndTheLoudestEffectTogetherStayUnderFullScale) {
    double loudestEffect = 0.0;
    for (const EffectManager::Audio& audio : Effects()) {
        loudestEffect = std::max(loudestEffect, Peak(audio));
    }
    for (const EffectManager::Audio& track : manager.bgms) {
        EXPECT_LE(Peak(track) + loudestEffect, 1.0) << Live(track).Clip()->Name();
    }
}

}  // namespace
}  // namespace game
