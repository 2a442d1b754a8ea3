/*
 * Builds sounds sample by sample in a float buffer. Buffer makes the silence, each Add mixes a
 * tone or filtered noise on top of what is there, and Finish scales the sum and fades its end.
 * Parts may overlap and be added in any order, but Finish comes last, as its gain depends on the
 * loudest sample of the whole mix.
 */
#include "game/effects/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::synth {
namespace {

constexpr double TAU = 2.0 * std::numbers::pi;

double Level(const Envelope& envelope, double t) {
    // With an attack of 0 this branch is never taken, so nothing divides by zero. After the attack
    // the level falls to about 0.37 in each further `decay` seconds.
    if (t < envelope.attack) {
        return t / envelope.attack;
    }
    return std::exp(-(t - envelope.attack) / envelope.decay);
}

double Shape(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(phase);
        case Wave::Triangle:
            // The arcsine runs between -π/2 and π/2, so the factor brings the triangle to -1 … 1.
            return 2.0 / std::numbers::pi * std::asin(std::sin(phase));
        case Wave::Chime:
            // The weights add up to 1, which keeps the sum within -1 … 1.
            return 0.75 * std::sin(phase) + 0.18 * std::sin(2.0 * phase) +
                   0.07 * std::sin(3.0 * phase);
    }
    return 0.0;
}

// Sample range [first, last) of a part that starts at `start` and lasts `length` seconds.
std::pair<std::size_t, std::size_t> Span(const std::vector<float>& out, double start,
                                         double length) {
    // Both ends are clipped to the buffer, so a part running past it is cut off. A start of -0.1
    // with length 0.3 fills the first 0.2 seconds.
    const auto first = static_cast<std::size_t>(std::max(0.0, start) * SAMPLE_RATE);
    const auto last = static_cast<std::size_t>(std::max(0.0, start + length) * SAMPLE_RATE);
    return {std::min(first, out.size()), std::min(last, out.size())};
}

}  // namespace

double NoteHz(double note) {
    // Note 69 is 440 Hz and each 12 notes double it, so 81 is 880 Hz.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

std::vector<float> Buffer(double seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * SAMPLE_RATE), 0.0f);
}

void Add(std::vector<float>& out, const Tone& tone) {
    const auto [first, last] = Span(out, tone.start, tone.length);
    // The pitch glides by equal ratios in equal times: from 400 to 800 Hz it passes about 566
    // halfway. Both ends must be above zero for the logarithm.
    const double ratio = std::log(tone.to / tone.from);
    double phase = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / SAMPLE_RATE;
        const double hz = tone.from * std::exp(ratio * t / tone.length);
        // Summing the phase step by step keeps the wave continuous while its frequency changes.
        phase += TAU * hz / SAMPLE_RATE;
        out[i] +=
            static_cast<float>(tone.amplitude * Level(tone.envelope, t) * Shape(tone.wave, phase));
    }
}

void Add(std::vector<float>& out, const Noise& noise, engine::Random& random) {
    const auto [first, last] = Span(out, noise.start, noise.length);
    const double ratio = std::log(noise.to / noise.from);
    double filtered = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / SAMPLE_RATE;
        const double cutoff = noise.from * std::exp(ratio * t / noise.length);
        // One-pole low-pass: the share of the new sample grows with the cut-off.
        const double share = 1.0 - std::exp(-TAU * cutoff / SAMPLE_RATE);
        // Takes one draw per sample written, so a part's clipped length decides how far the
        // generator moves on.
        filtered += share * (random.Range(-1.0f, 1.0f) - filtered);
        out[i] += static_cast<float>(noise.amplitude * Level(noise.envelope, t) * filtered);
    }
}

void Finish(std::vector<float>& out, float peak) {
    float loudest = 0.0f;
    for (float sample : out) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // A silent buffer has no peak to scale by and stays as it is.
    if (loudest > 0.0f) {
        const float gain = peak / loudest;
        for (float& sample : out) {
            sample *= gain;
        }
    }
    const std::size_t fade = std::min<std::size_t>(out.size(), SAMPLE_RATE / 200);  // 5 ms
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts back from the end: the last sample is multiplied by 0, so the sound ends at
        // silence without a click.
        out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

}  // namespace game::synth
