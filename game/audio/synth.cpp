#include "game/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::synth {
namespace {

constexpr double TAU = 2.0 * std::numbers::pi;

// The envelope stepped sample by sample: a linear rise, then a fall by a constant factor per
// sample (exp(-t / decay)), which is far cheaper than an exp per sample.
class Level {
public:
    explicit Level(const Envelope& envelope)
        : attackSamples_(envelope.attack * SAMPLE_RATE),
          fall_(std::exp(-1.0 / (envelope.decay * SAMPLE_RATE))) {}

    double Next() {
        const double level = count_ < attackSamples_ ? count_ / attackSamples_ : held_;
        if (count_ >= attackSamples_) {
            held_ *= fall_;
        }
        count_ += 1.0;
        return level;
    }

private:
    double attackSamples_;
    double fall_;
    double count_ = 0.0;
    double held_ = 1.0;
};

// A value sliding exponentially from `from` to `to` over `length` seconds, stepped per sample.
class Slide {
public:
    Slide(double from, double to, double length)
        : value_(from), factor_(std::exp(std::log(to / from) / (length * SAMPLE_RATE))) {}

    double Next() {
        const double value = value_;
        value_ *= factor_;
        return value;
    }

private:
    double value_;
    double factor_;
};

double Shape(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(phase);
        case Wave::Triangle: {
            const double cycle = phase / TAU - std::floor(phase / TAU);  // 0 … 1
            return 1.0 - 4.0 * std::abs(cycle - 0.5);                    // -1 at 0, 1 at half
        }
        case Wave::Chime: {
            // sin 2p and sin 3p from sin p and cos p.
            const double s = std::sin(phase);
            return 0.75 * s + 0.36 * s * std::cos(phase) + 0.07 * (3.0 * s - 4.0 * s * s * s);
        }
    }
    return 0.0;
}

// Sample range [first, last) of a part that starts at `start` and lasts `length` seconds.
std::pair<std::size_t, std::size_t> Span(const std::vector<float>& out, double start,
                                         double length) {
    const auto first = static_cast<std::size_t>(std::max(0.0, start) * SAMPLE_RATE);
    const auto last = static_cast<std::size_t>(std::max(0.0, start + length) * SAMPLE_RATE);
    return {std::min(first, out.size()), std::min(last, out.size())};
}

}  // namespace

double NoteHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * SAMPLE_RATE);
}

std::vector<float> Buffer(double seconds) {
    return std::vector<float>(SampleCount(seconds), 0.0f);
}

void Add(std::vector<float>& out, const Tone& tone) {
    const auto [first, last] = Span(out, tone.start, tone.length);
    Level level(tone.envelope);
    Slide hz(tone.from, tone.to, tone.length);
    double phase = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        phase += TAU * hz.Next() / SAMPLE_RATE;
        out[i] += static_cast<float>(tone.amplitude * level.Next() * Shape(tone.wave, phase));
    }
}

void Add(std::vector<float>& out, const Noise& noise, engine::Random& random) {
    const auto [first, last] = Span(out, noise.start, noise.length);
    Level level(noise.envelope);
    Slide cutoff(noise.from, noise.to, noise.length);
    double filtered = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        // One-pole low-pass: the share of the new sample grows with the cut-off.
        const double share = 1.0 - std::exp(-TAU * cutoff.Next() / SAMPLE_RATE);
        filtered += share * (random.Range(-1.0f, 1.0f) - filtered);
        out[i] += static_cast<float>(noise.amplitude * level.Next() * filtered);
    }
}

void Finish(std::vector<float>& out, float peak) {
    float loudest = 0.0f;
    for (float sample : out) {
        loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest > 0.0f) {
        const float gain = peak / loudest;
        for (float& sample : out) {
            sample *= gain;
        }
    }
    const std::size_t fade = std::min<std::size_t>(out.size(), SAMPLE_RATE / 200);  // 5 ms
    for (std::size_t i = 0; i < fade; ++i) {
        out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

}  // namespace game::synth
