#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace game {

// Plays a sound from its start whenever its node is shown (and when it starts shown); the sound
// stops by itself when the node is hidden. The drag smoke carries the drag sound this way, so
// the sound runs exactly while the smoke shows.
class PlayOnShow : public engine::Behaviour {
public:
    engine::Handle<engine::AudioSource> audio;

    void Start() override { Play(); }
    void OnEnable() override { Play(); }

private:
    void Play();
};

}  // namespace game
