#include "engine/audio/audio_clip.h"

#include <cmath>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
    if (sampleRate_ <= 0) {
        throw std::invalid_argument("audio clip \"" + name_ +
                                    "\" needs a sample rate above 0, got " +
                                    std::to_string(sampleRate_));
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
