/*
 * Start and OnEnable both call Play, so a source already playing is left alone.
 */
#include "game/effects/play_on_show.h"

namespace game {

void PlayOnShow::Play() {
    engine::AudioSource* source = audio.Get();
    if (source != nullptr && source->Clip() && !source->IsPlaying()) {
        source->Play();
    }
}

}  // namespace game
