#pragma once

#include <functional>
#include <string>

#include "game/player/game_settings.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class SettingsScreen;

// What each of the settings reaches in the game; an unset one is only saved.
struct SettingsTargets {
    std::function<void(bool on)> vibration;
    std::function<void(bool on)> reducedMotion;
    std::function<void(bool on)> colourBlind;
};

// The settings screen's switches for vibration, reduced motion and the colour-blind palette: a
// press turns the setting over, saves it and hands it to its target; each label shows its caption
// and the state ("VIBRATION ON", "REDUCED MOTION OFF"). Construction hands every saved setting to
// its target, so the game starts with them.
class SettingsControls {
public:
    // Everything given must outlive this object, which must outlive the buttons' listeners (the
    // scene).
    SettingsControls(GameSettings& settings, SettingsScreen& screen, SettingsTargets targets);
    SettingsControls(const SettingsControls&) = delete;
    SettingsControls& operator=(const SettingsControls&) = delete;

private:
    struct Switch {
        engine::Text* label = nullptr;  // null for a button without a label
        std::string caption;
        bool (GameSettings::*get)() const;
        void (GameSettings::*set)(bool);
        std::function<void(bool)> target;
    };

    void Wire(engine::Button& button, Switch change);
    void Apply(const Switch& change) const;

    GameSettings& settings_;
};

}  // namespace game
