#pragma once

// game/player/: The player's saved progress: level, power, gold, stars, daily reward and sound
// settings.

#include <string_view>

#include "engine/storage/key_value_store.h"

namespace game {

// The player's music and sound volumes, in percent (0 … 100, 100 when never set), kept in the
// key-value store so that they hold from one run of the game to the next. Every change is written
// at once; a saved value out of range reads as the nearest bound.
class AudioSettings {
public:
    static constexpr std::string_view MUSIC_VOLUME_KEY = "music volume";
    static constexpr std::string_view SOUND_VOLUME_KEY = "sound volume";
    static constexpr int FULL = 100;

    // The store must outlive the settings. Reads the saved volumes.
    explicit AudioSettings(engine::KeyValueStore& store);

    int Music() const { return music_; }
    int Sound() const { return sound_; }
    // Clamped to 0 … 100, then saved.
    void SetMusic(int percent);
    void SetSound(int percent);

    // The step that a press on a volume control goes to: 100 → 50 → off → 100; a value between
    // steps goes to the next lower step.
    static int NextStep(int percent);

private:
    engine::KeyValueStore& store_;
    int music_ = FULL;
    int sound_ = FULL;
};

}  // namespace game
