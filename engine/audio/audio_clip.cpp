#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/one_worker.h"

namespace engine {
namespace {

void CheckRate(const std::string& name, int sampleRate) {
    if (sampleRate <= 0) {
        throw std::invalid_argument("audio clip \"" + name +
                                    "\" needs a sample rate above 0, got " +
                                    std::to_string(sampleRate));
    }
}

// The levels as samples, rounded to the nearest; `count` of them, cut or padded with silence.
std::vector<AudioClip::Sample> Quantise(const std::vector<float>& levels, std::size_t count) {
    std::vector<AudioClip::Sample> samples(count, 0);
    const std::size_t made = std::min(count, levels.size());
    for (std::size_t i = 0; i < made; ++i) {
        samples[i] = static_cast<AudioClip::Sample>(
            std::lround(std::clamp(levels[i], -1.0f, 1.0f) * AudioClip::FULL_SCALE));
    }
    return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, const std::vector<float>& levels, int sampleRate)
    : name_(std::move(name)), sampleCount_(levels.size()), sampleRate_(sampleRate) {
    CheckRate(name_, sampleRate_);
    std::promise<std::vector<Sample>> made;
    made.set_value(Quantise(levels, sampleCount_));
    samples_ = made.get_future().share();
}

AudioClip::AudioClip(std::string name, std::size_t sampleCount, int sampleRate,
                     std::function<std::vector<float>()> make, OneWorker* background)
    : name_(std::move(name)), sampleCount_(sampleCount), sampleRate_(sampleRate) {
    CheckRate(name_, sampleRate_);
    auto synthesise = [make = std::move(make), sampleCount] {
        return Quantise(make(), sampleCount);
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // Without threads there is no background: the samples are made on first use.
    static_cast<void>(background);
#else
    if (background != nullptr) {
        // The clips made in the background take turns on one worker, so that only one of
        // them holds its levels as floats at a time.
        auto made = std::make_shared<std::promise<std::vector<Sample>>>();
        samples_ = made->get_future().share();
        background->Run([made, synthesise = std::move(synthesise)] {
            try {
                made->set_value(synthesise());
            } catch (...) {
                made->set_exception(std::current_exception());
            }
        });
        return;
    }
#endif
    samples_ = std::async(std::launch::deferred, std::move(synthesise)).share();
}

AudioClip AudioClip::Silence(std::string name, double seconds, int sampleRate) {
    if (!(seconds >= 0.0) || !std::isfinite(seconds)) {
        throw std::invalid_argument("silent clip \"" + name + "\" needs a length of 0 s or more");
    }
    const auto count = static_cast<std::size_t>(std::llround(seconds * sampleRate));
    return AudioClip(std::move(name), std::vector<float>(count, 0.0f), sampleRate);
}

}  // namespace engine
