/*
 * Volumes pass through Percent both when loaded and when set, so music_ and sound_ stay within 0
 * and FULL, and the setters save the clamped value.
 */
#include "game/player/audio_settings.h"

#include <algorithm>

namespace game {
namespace {

int Percent(int value) {
    return std::clamp(value, 0, AudioSettings::FULL);
}

}  // namespace

AudioSettings::AudioSettings(engine::KeyValueStore& store)
    : store_(store),
      music_(Percent(store.GetInt(MUSIC_VOLUME_KEY, FULL))),
      sound_(Percent(store.GetInt(SOUND_VOLUME_KEY, FULL))) {}

void AudioSettings::SetMusic(int percent) {
    music_ = Percent(percent);
    store_.SetInt(MUSIC_VOLUME_KEY, music_);
}

void AudioSettings::SetSound(int percent) {
    sound_ = Percent(percent);
    store_.SetInt(SOUND_VOLUME_KEY, sound_);
}

// Tested from the top down: 70 goes to 50, 50 to 0, and 0 to 100.
int AudioSettings::NextStep(int percent) {
    constexpr int HALF = FULL / 2;
    if (percent > HALF) {
        return HALF;
    }
    if (percent > 0) {
        return 0;
    }
    return FULL;
}

}  // namespace game
