#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/random.h"

namespace game::synth {

// Building blocks for the sounds made at start-up: notes and noise mixed into a mono buffer of
// samples. Times are seconds into the buffer, frequencies in hertz.

constexpr int SAMPLE_RATE = 22050;  // samples per second; plenty for these short, soft sounds

enum class Wave { Sine, Triangle, Chime };  // Chime: sine with soft 2nd and 3rd harmonics

// Attack rises linearly; afterwards the level falls as exp(-t / decay) and ends at release.
struct Envelope {
    double attack = 0.005;  // seconds
    double decay = 0.2;     // seconds for the level to fall to 1/e
};

// A tone whose frequency slides exponentially from `from` to `to` over its length.
struct Tone {
    double start = 0.0;   // seconds
    double length = 0.2;  // seconds
    double from = 440.0;  // hertz
    double to = 440.0;    // hertz
    double amplitude = 0.5;
    Wave wave = Wave::Sine;
    Envelope envelope;
};

// Low-passed white noise; the cut-off slides from `from` to `to` hertz over its length.
struct Noise {
    double start = 0.0;
    double length = 0.2;
    double from = 4000.0;
    double to = 4000.0;
    double amplitude = 0.5;
    Envelope envelope;
};

// Frequency of a MIDI note number (69 is A4, 440 Hz).
double NoteHz(double note);

// An empty buffer `seconds` long.
std::vector<float> Buffer(double seconds);
// The length of Buffer(seconds), in samples.
std::size_t SampleCount(double seconds);
// Mixes into the buffer; parts beyond its end are cut.
void Add(std::vector<float>& out, const Tone& tone);
void Add(std::vector<float>& out, const Noise& noise, engine::Random& random);
// Scales the buffer so that its loudest sample is `peak`, and fades the last few milliseconds
// so that no sound ends in a click.
void Finish(std::vector<float>& out, float peak);

}  // namespace game::synth
