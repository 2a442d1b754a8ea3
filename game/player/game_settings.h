#pragma once

#include <string_view>

#include "engine/storage/key_value_store.h"

namespace game {

// The player's choices of how the game feels and looks, beside the volumes (AudioSettings):
// vibration, reduced motion and the colour-blind palette, kept in the key-value store under keys
// of their own. A save from before them has none of the keys and reads the defaults: vibration on,
// full motion, the usual palette. Each value is 0 or 1; any other saved value reads as the
// default. Every change is written at once.
class GameSettings {
public:
    static constexpr std::string_view VIBRATION_KEY = "vibration";
    static constexpr std::string_view REDUCED_MOTION_KEY = "reduced motion";
    static constexpr std::string_view COLOUR_BLIND_KEY = "colour-blind palette";

    // The store must outlive the settings. Reads the saved choices.
    explicit GameSettings(engine::KeyValueStore& store);

    bool Vibration() const { return vibration_; }
    bool ReducedMotion() const { return reducedMotion_; }
    bool ColourBlind() const { return colourBlind_; }
    void SetVibration(bool on);
    void SetReducedMotion(bool on);
    void SetColourBlind(bool on);

private:
    engine::KeyValueStore& store_;
    bool vibration_ = true;
    bool reducedMotion_ = false;
    bool colourBlind_ = false;
};

}  // namespace game
