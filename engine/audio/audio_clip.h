#pragma once

#include <string>
#include <vector>

namespace engine {

// A sound: mono PCM samples in -1 … 1 at a sample rate. Sounds may be loaded or synthesised at
// start-up; a clip never changes once made.
class AudioClip {
public:
    // sampleRate in samples per second, above 0; throws std::invalid_argument otherwise.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    // A clip of silence lasting `seconds` (at least 0).
    static AudioClip Silence(std::string name, double seconds, int sampleRate = 44100);

    const std::string& Name() const { return name_; }
    const std::vector<float>& Samples() const { return samples_; }
    int SampleRate() const { return sampleRate_; }
    // Length in seconds at normal pitch.
    double Duration() const { return static_cast<double>(samples_.size()) / sampleRate_; }

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

}  // namespace engine
