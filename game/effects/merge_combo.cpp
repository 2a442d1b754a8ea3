/*
 * Computes the playback speed that lifts a reused merge sound to a higher note; two semitones up,
 * for example, gives about 1.12.
 */
#include "game/effects/merge_combo.h"

#include <algorithm>
#include <cmath>

#include "game/audio/sound_bank.h"

namespace game {

float ChainPitch(int step, int soundCount) {
    // Also keeps the modulo below from dividing by zero.
    if (soundCount < 1 || step < soundCount) {
        return 1.0f;
    }
    const double top = ComposeNote(soundCount - 1) + 12.0;
    const double semitones = std::min(ComposeNote(step), top) - ComposeNote(step % soundCount);
    return static_cast<float>(std::exp2(semitones / 12.0));
}

}  // namespace game
