/*
 * Holds three on/off choices in memory and mirrors each as 0 or 1 in the store: read once on
 * construction, written by every setter.
 */
#include "game/player/game_settings.h"

namespace game {
namespace {

// A missing key yields the fallback; so does a saved value such as 2, rather than counting as
// true.
bool Read(const engine::KeyValueStore& store, std::string_view key, bool fallback) {
    const int saved = store.GetInt(key, fallback ? 1 : 0);
    return saved == 0 || saved == 1 ? saved == 1 : fallback;
}

}  // namespace

GameSettings::GameSettings(engine::KeyValueStore& store)
    : store_(store),
      vibration_(Read(store, VIBRATION_KEY, true)),
      reducedMotion_(Read(store, REDUCED_MOTION_KEY, false)),
      colourBlind_(Read(store, COLOUR_BLIND_KEY, false)) {}

void GameSettings::SetVibration(bool on) {
    vibration_ = on;
    store_.SetInt(VIBRATION_KEY, on ? 1 : 0);
}

void GameSettings::SetReducedMotion(bool on) {
    reducedMotion_ = on;
    store_.SetInt(REDUCED_MOTION_KEY, on ? 1 : 0);
}

void GameSettings::SetColourBlind(bool on) {
    colourBlind_ = on;
    store_.SetInt(COLOUR_BLIND_KEY, on ? 1 : 0);
}

}  // namespace game
