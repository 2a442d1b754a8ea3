#pragma once

// game/audio/: Sound synthesis: the notes and noise the sounds are made of, and the sound bank that
// makes every sound of the game at start-up.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace game {

using ClipPtr = std::shared_ptr<const engine::AudioClip>;

// Every sound of the game, synthesised as `when` says (about 15 ms of work in all): 16-bit mono PCM
// at 22050 Hz, each normalised to a comfortable peak so that the scene's volumes alone balance
// them.
struct SoundBank {
    std::vector<ClipPtr> bgms;      // short melodic loops, about 8.7 s each, played in turn
    std::vector<ClipPtr> composes;  // merge chimes, one scale step higher per entry
    ClipPtr collided;               // soft thump
    ClipPtr drag;                // stretch: a tone rising over 1.6 s, so its position is its pull
    ClipPtr shoot;               // whoosh
    ClipPtr click;               // soft pop of a button press
    ClipPtr levelStart;          // quick rising run into a ringing chord
    ClipPtr vehicleExplosion;    // noise burst with a low boom
    ClipPtr gold;                // sparkle of high pings
    ClipPtr get;                 // two rising notes
    ClipPtr win;                 // rising jingle
    ClipPtr winGold;             // shower of coins
    ClipPtr fail;                // falling tones
    std::vector<ClipPtr> stars;  // one bright ping per star of a win, each a third higher
    ClipPtr best;                // fanfare: a quick rising run into a bright, ringing chord
    ClipPtr snap;                // the crack of a band let go
    ClipPtr tick;                // a short, dry tick of a countdown
};

// The note (MIDI number) of merge chime `step` (from 0): up the major scale from C5, an octave per
// seven steps.
double ComposeNote(int step);

// composeSteps: number of merge chimes, at least 1. The seed drives the noise and the coins. The
// clips are made on the background worker, in turn; without one, each on its first use.
SoundBank SynthesiseSoundBank(int composeSteps, std::uint64_t seed = 0x50D,
                              engine::OneWorker* background = nullptr);

}  // namespace game
