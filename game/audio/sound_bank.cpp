#include "game/audio/sound_bank.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "game/audio/synth.h"

namespace game {
namespace {

using synth::Envelope;
using synth::Noise;
using synth::NoteHz;
using synth::Tone;
using synth::Wave;

// A clip of `seconds` whose samples `fill` adds up on the background worker (on first use without
// one), normalised to `peak`.
template <typename Fill>
ClipPtr MakeClip(std::string name, double seconds, float peak, engine::OneWorker* background,
                 Fill fill) {
    return std::make_shared<const engine::AudioClip>(
        std::move(name), synth::SampleCount(seconds), synth::SAMPLE_RATE,
        [seconds, peak, fill] {
            std::vector<float> out = synth::Buffer(seconds);
            fill(out);
            synth::Finish(out, peak);
            return out;
        },
        background);
}

// A struck note: quick attack, ringing decay.
Tone Pluck(double start, double note, double length, double amplitude, Wave wave = Wave::Chime) {
    const double hz = NoteHz(note);
    return Tone{start, length, hz, hz, amplitude, wave, Envelope{0.004, length / 3.0}};
}

// A held note that fades only a little over its length (melody and bass of the music).
Tone Held(double start, double note, double length, double amplitude, Wave wave) {
    const double hz = NoteHz(note);
    return Tone{start, length, hz, hz, amplitude, wave, Envelope{0.02, length * 1.5}};
}

using engine::OneWorker;

ClipPtr Compose(int step, OneWorker* background) {
    const double note = ComposeNote(step);
    return MakeClip("compose" + std::to_string(step), 0.6, 0.8f, background, [note](auto& out) {
        synth::Add(out, Pluck(0.0, note, 0.6, 0.6));
        synth::Add(out, Pluck(0.06, note + 7.0, 0.5, 0.3));  // a fifth above, just after
    });
}

// The sounds with noise or chance in them draw from a generator of their own, so that each is
// the same whenever and in whatever order the clips are made.
ClipPtr Collided(std::uint64_t seed, OneWorker* background) {
    return MakeClip("collided", 0.18, 0.8f, background, [seed](auto& out) {
        engine::Random random(seed);
        synth::Add(out, Tone{0.0, 0.18, 150.0, 55.0, 0.8, Wave::Sine, Envelope{0.002, 0.05}});
        synth::Add(out, Noise{0.0, 0.03, 2500.0, 600.0, 0.4, Envelope{0.001, 0.01}}, random);
    });
}

ClipPtr Drag(OneWorker* background) {
    return MakeClip("drag", 1.6, 0.6f, background, [](auto& out) {
        synth::Add(out, Tone{0.0, 1.6, 180.0, 720.0, 0.5, Wave::Triangle, Envelope{0.05, 4.0}});
        synth::Add(out, Tone{0.0, 1.6, 181.5, 726.0, 0.25, Wave::Sine, Envelope{0.05, 4.0}});
    });
}

ClipPtr Shoot(std::uint64_t seed, OneWorker* background) {
    return MakeClip("shoot", 0.4, 0.7f, background, [seed](auto& out) {
        engine::Random random(seed);
        synth::Add(out, Noise{0.0, 0.4, 600.0, 5000.0, 1.0, Envelope{0.12, 0.1}}, random);
    });
}

// Rounded rather than sharp: a press is heard dozens of times a session. A falling sine gives
// the body, a short bell on E6 the brightness.
ClipPtr Click(OneWorker* background) {
    return MakeClip("click", 0.09, 0.6f, background, [](auto& out) {
        synth::Add(out, Tone{0.0, 0.06, 900.0, 520.0, 0.6, Wave::Sine, Envelope{0.002, 0.014}});
        synth::Add(out, Pluck(0.0, 88.0, 0.09, 0.25));
    });
}

// G major run up to a G–B chord that rings on: the level is on.
ClipPtr LevelStart(OneWorker* background) {
    return MakeClip("levelStart", 0.8, 0.75f, background, [](auto& out) {
        const std::array<double, 3> run{67.0, 71.0, 74.0};
        for (std::size_t i = 0; i < run.size(); ++i) {
            synth::Add(out, Pluck(0.07 * static_cast<double>(i), run[i], 0.2, 0.4, Wave::Triangle));
        }
        synth::Add(out, Pluck(0.21, 79.0, 0.58, 0.45));
        synth::Add(out, Pluck(0.22, 83.0, 0.5, 0.25));
    });
}

ClipPtr VehicleExplosion(std::uint64_t seed, OneWorker* background) {
    return MakeClip("vehicleExplosion", 0.9, 0.9f, background, [seed](auto& out) {
        engine::Random random(seed);
        synth::Add(out, Noise{0.0, 0.9, 3000.0, 300.0, 1.0, Envelope{0.003, 0.22}}, random);
        synth::Add(out, Tone{0.0, 0.6, 90.0, 40.0, 0.7, Wave::Sine, Envelope{0.003, 0.18}});
    });
}

ClipPtr Gold(OneWorker* background) {
    return MakeClip("gold", 0.45, 0.7f, background, [](auto& out) {
        const std::array<double, 4> notes{88.0, 91.0, 95.0, 100.0};
        for (std::size_t i = 0; i < notes.size(); ++i) {
            synth::Add(out, Pluck(0.045 * static_cast<double>(i), notes[i], 0.3, 0.4));
        }
    });
}

ClipPtr Get(OneWorker* background) {
    return MakeClip("get", 0.5, 0.75f, background, [](auto& out) {
        synth::Add(out, Pluck(0.0, 79.0, 0.3, 0.5));
        synth::Add(out, Pluck(0.12, 84.0, 0.38, 0.5));
    });
}

ClipPtr Win(OneWorker* background) {
    return MakeClip("win", 1.4, 0.8f, background, [](auto& out) {
        const std::array<double, 4> arpeggio{72.0, 76.0, 79.0, 84.0};
        for (std::size_t i = 0; i < arpeggio.size(); ++i) {
            synth::Add(out, Pluck(0.13 * static_cast<double>(i), arpeggio[i], 0.4, 0.5));
        }
        for (double note : {72.0, 76.0, 79.0, 84.0}) {  // the closing chord
            synth::Add(out, Pluck(0.55, note, 0.85, 0.3));
        }
    });
}

ClipPtr WinGold(std::uint64_t seed, OneWorker* background) {
    return MakeClip("winGold", 1.0, 0.7f, background, [seed](auto& out) {
        engine::Random random(seed);
        for (int i = 0; i < 12; ++i) {
            const double start = 0.06 * i + random.Range(0.0f, 0.03f);
            const double note = 93.0 + random.Range(0, 8);
            synth::Add(out, Pluck(start, note, 0.2, 0.35));
            synth::Add(out, Pluck(start + 0.01, note + 12.03, 0.12, 0.12, Wave::Sine));  // shine
        }
    });
}

ClipPtr Fail(OneWorker* background) {
    return MakeClip("fail", 1.3, 0.7f, background, [](auto& out) {
        const std::array<double, 4> notes{67.0, 66.0, 65.0, 64.0};
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const double start = 0.25 * static_cast<double>(i);
            const double length = i + 1 == notes.size() ? 0.55 : 0.28;
            synth::Add(out, Held(start, notes[i], length, 0.5, Wave::Triangle));
        }
    });
}

// The ping of star `index` of a win (0 to 2): a bell up the C major chord from C6, with a
// shimmer an octave above.
ClipPtr Star(int index, OneWorker* background) {
    static constexpr std::array<double, 3> NOTES{84.0, 88.0, 91.0};
    const double note = NOTES[static_cast<std::size_t>(index) % NOTES.size()];
    return MakeClip("star" + std::to_string(index), 0.55, 0.75f, background, [note](auto& out) {
        synth::Add(out, Pluck(0.0, note, 0.55, 0.55));
        synth::Add(out, Pluck(0.02, note + 12.0, 0.3, 0.18, Wave::Sine));
    });
}

// The level's best grade so far: a run up the C major chord from C6 into a chord an octave up
// that rings, bright over the merge chime it comes with.
ClipPtr Best(OneWorker* background) {
    return MakeClip("best", 1.0, 0.75f, background, [](auto& out) {
        const std::array<double, 4> run{84.0, 88.0, 91.0, 96.0};
        for (std::size_t i = 0; i < run.size(); ++i) {
            synth::Add(out, Pluck(0.06 * static_cast<double>(i), run[i], 0.25, 0.4));
        }
        for (double note : {96.0, 100.0, 103.0}) {
            synth::Add(out, Pluck(0.26, note, 0.72, 0.25));
        }
    });
}

// A band let go: a short crack of bright noise over a quick fall of pitch.
ClipPtr Snap(std::uint64_t seed, OneWorker* background) {
    return MakeClip("snap", 0.12, 0.8f, background, [seed](auto& out) {
        engine::Random random(seed);
        synth::Add(out, Noise{0.0, 0.05, 7000.0, 2500.0, 0.8, Envelope{0.001, 0.012}}, random);
        synth::Add(out, Tone{0.0, 0.1, 1400.0, 260.0, 0.6, Wave::Sine, Envelope{0.001, 0.03}});
    });
}

// Dry and short, so that ticks a tenth of a second apart stay apart.
ClipPtr Tick(OneWorker* background) {
    return MakeClip("tick", 0.06, 0.7f, background, [](auto& out) {
        synth::Add(out,
                   Tone{0.0, 0.06, 1900.0, 1500.0, 0.6, Wave::Triangle, Envelope{0.001, 0.012}});
        synth::Add(out, Pluck(0.0, 91.0, 0.05, 0.3));
    });
}

// A loop of four bars of 4/4 at 110 beats per minute: a melody of eighth notes over a bass on
// the beats. Each entry of `melody` is a note number, or 0 for a rest.
ClipPtr Music(std::string name, const std::array<int, 32>& melody,
              const std::array<int, 4>& bassPerBar, OneWorker* background) {
    constexpr double BEAT = 60.0 / 110.0;
    constexpr double EIGHTH = BEAT / 2.0;
    return MakeClip(std::move(name), 16 * BEAT, 0.5f, background, [melody, bassPerBar](auto& out) {
        for (std::size_t i = 0; i < melody.size(); ++i) {
            if (melody[i] != 0) {
                synth::Add(out, Pluck(EIGHTH * static_cast<double>(i), melody[i], EIGHTH * 1.8,
                                      0.35, Wave::Triangle));
            }
        }
        for (std::size_t bar = 0; bar < bassPerBar.size(); ++bar) {
            for (int beat = 0; beat < 4; ++beat) {
                const double start =
                    BEAT * static_cast<double>(bar * 4 + static_cast<std::size_t>(beat));
                const int note = bassPerBar[bar] + (beat % 2 == 1 ? 7 : 0);  // root and fifth
                synth::Add(out, Held(start, note, BEAT * 0.9, 0.3, Wave::Sine));
            }
        }
    });
}

}  // namespace

double ComposeNote(int step) {
    static constexpr std::array<int, 7> MAJOR{0, 2, 4, 5, 7, 9, 11};
    return 72.0 + 12.0 * (step / 7) + MAJOR[static_cast<std::size_t>(step % 7)];
}

SoundBank SynthesiseSoundBank(int composeSteps, std::uint64_t seed, OneWorker* background) {
    if (composeSteps < 1) {
        throw std::invalid_argument("the merge sequence needs at least 1 sound, got " +
                                    std::to_string(composeSteps));
    }
    SoundBank bank;
    // C major: C - Am - F - G.
    bank.bgms.push_back(Music("bgm0",
                              {72, 0,  76, 79, 76, 0,  72, 74, 69, 0,  72, 76, 74, 72, 69, 0,
                               65, 69, 72, 0,  77, 76, 74, 72, 67, 71, 74, 0,  79, 77, 74, 71},
                              {48, 45, 41, 43}, background));
    // A minor, slower steps: Am - F - C - E.
    bank.bgms.push_back(Music("bgm1", {69, 0, 0,  72, 76, 0, 74, 72, 65, 0, 69, 0, 72, 74, 72, 69,
                                       67, 0, 72, 0,  76, 0, 79, 76, 68, 0, 71, 0, 76, 74, 71, 68},
                              {45, 41, 48, 40}, background));
    for (int step = 0; step < composeSteps; ++step) {
        bank.composes.push_back(Compose(step, background));
    }
    bank.collided = Collided(seed, background);
    bank.drag = Drag(background);
    bank.shoot = Shoot(seed + 1, background);
    bank.click = Click(background);
    bank.levelStart = LevelStart(background);
    bank.vehicleExplosion = VehicleExplosion(seed + 2, background);
    bank.gold = Gold(background);
    bank.get = Get(background);
    bank.win = Win(background);
    bank.winGold = WinGold(seed + 3, background);
    bank.fail = Fail(background);
    for (int index = 0; index < 3; ++index) {
        bank.stars.push_back(Star(index, background));
    }
    bank.best = Best(background);
    bank.snap = Snap(seed + 4, background);
    bank.tick = Tick(background);
    return bank;
}

}  // namespace game
