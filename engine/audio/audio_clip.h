#pragma once

// engine/audio/: Sound: clips, the audio device interface, sources on nodes, the voice mixer and
// the silent null device; the SDL speaker is in audio/sdl.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace engine {

class OneWorker;

// A sound: mono PCM at a sample rate, made from levels in -1 … 1 (beyond them clipped). Sounds
// may be loaded or synthesised at start-up; a clip never changes once made. A synthesised clip
// knows its length before its samples exist, so timing by its duration never waits for the
// synthesis. The samples are kept as 16 bits, as fine as a CD's and half the room of floats.
class AudioClip {
public:
    using Sample = std::int16_t;
    static constexpr float FULL_SCALE = 32767.0f;  // the sample of level 1
    // The level, -1 … 1, of a sample.
    static constexpr float Level(Sample sample) { return static_cast<float>(sample) / FULL_SCALE; }

    // sampleRate in samples per second, above 0; throws std::invalid_argument otherwise.
    AudioClip(std::string name, const std::vector<float>& levels, int sampleRate);
    // A clip of sampleCount samples whose levels `make` synthesises; what it returns is cut or
    // padded with silence to sampleCount. With a background worker they are made there, in turn
    // with its other jobs, so that start-up need not wait (the worker must outlive the job, which
    // its destructor sees to); without one, by the first call of Samples(): never, when no device
    // mixes the clip.
    AudioClip(std::string name, std::size_t sampleCount, int sampleRate,
              std::function<std::vector<float>()> make, OneWorker* background);

    // A clip of silence lasting `seconds` (at least 0).
    static AudioClip Silence(std::string name, double seconds, int sampleRate = 44100);

    const std::string& Name() const { return name_; }
    // Waits for a synthesis in the background, or runs it on first use.
    const std::vector<Sample>& Samples() const { return samples_.get(); }
    std::size_t SampleCount() const { return sampleCount_; }
    int SampleRate() const { return sampleRate_; }
    // Length in seconds at normal pitch.
    double Duration() const { return static_cast<double>(sampleCount_) / sampleRate_; }

private:
    std::string name_;
    std::size_t sampleCount_;
    int sampleRate_;
    std::shared_future<std::vector<Sample>> samples_;
};

}  // namespace engine
