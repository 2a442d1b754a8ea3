#include "engine/audio/audio_clip.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

void CheckRate(const std::string& name, int sampleRate) {
    if (sampleRate <= 0) {
        throw std::invalid_argument("audio clip \"" + name +
                                    "\" needs a sample rate above 0, got " +
                                    std::to_string(sampleRate));
    }
}

std::launch LaunchFor(Synthesis when) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // Without threads a background synthesis would fail to start: it runs on first use.
    static_cast<void>(when);
    return std::launch::deferred;
#else
    return when == Synthesis::IN_BACKGROUND ? std::launch::async : std::launch::deferred;
#endif
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), sampleCount_(samples.size()), sampleRate_(sampleRate) {
    CheckRate(name_, sampleRate_);
    std::promise<std::vector<float>> made;
    made.set_value(std::move(samples));
    samples_ = made.get_future().share();
}

AudioClip::AudioClip(std::string name, std::size_t sampleCount, int sampleRate,
                     std::function<std::vector<float>()> make, Synthesis when)
    : name_(std::move(name)), sampleCount_(sampleCount), sampleRate_(sampleRate) {
    CheckRate(name_, sampleRate_);
    samples_ = std::async(LaunchFor(when), [make = std::move(make), sampleCount] {
                   std::vector<float> samples = make();
                   samples.resize(sampleCount, 0.0f);
                   return samples;
               }).share();
}

AudioClip AudioClip::Silence(std::string name, double seconds, int sampleRate) {
    if (!(seconds >= 0.0) || !std::isfinite(seconds)) {
        throw std::invalid_argument("silent clip \"" + name + "\" needs a length of 0 s or more");
    }
    const auto count = static_cast<std::size_t>(std::llround(seconds * sampleRate));
    return AudioClip(std::move(name), std::vector<float>(count, 0.0f), sampleRate);
}

}  // namespace engine
