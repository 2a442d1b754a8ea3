#include "engine/audio/audio_clip.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/aside.h"

namespace engine {
namespace {

void CheckRate(const std::string& name, int sampleRate) {
    if (sampleRate <= 0) {
        throw std::invalid_argument("audio clip \"" + name +
                                    "\" needs a sample rate above 0, got " +
                                    std::to_string(sampleRate));
    }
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
    auto synthesise = [make = std::move(make), sampleCount] {
        std::vector<float> samples = make();
        samples.resize(sampleCount, 0.0f);
        return samples;
    };
    if (when == Synthesis::IN_BACKGROUND) {
        samples_ = RunAside(std::move(synthesise)).share();
    } else {
        samples_ = std::async(std::launch::deferred, std::move(synthesise)).share();
    }
}

AudioClip AudioClip::Silence(std::string name, double seconds, int sampleRate) {
    if (!(seconds >= 0.0) || !std::isfinite(seconds)) {
        throw std::invalid_argument("silent clip \"" + name + "\" needs a length of 0 s or more");
    }
    const auto count = static_cast<std::size_t>(std::llround(seconds * sampleRate));
    return AudioClip(std::move(name), std::vector<float>(count, 0.0f), sampleRate);
}

}  // namespace engine
