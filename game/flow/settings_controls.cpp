/*
 * Binds three buttons to settings through one shared path, using pointers to the getter and setter
 * of each. Wire completes a Switch, applies the saved state and adds the press handler. Apply
 * serves both start-up and presses, so label and target follow the same value.
 */
#include "game/flow/settings_controls.h"

#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/settings/settings_screen.h"
#include "game/ui/shared/ui_parts.h"

namespace game {

SettingsControls::SettingsControls(GameSettings& settings, SettingsScreen& screen,
                                   SettingsTargets targets)
    : settings_(settings) {
    // The first two fields, label and caption, are placeholders that Wire fills from the button.
    Wire(screen.vibrationBtn, {nullptr,
                               {},
                               &GameSettings::Vibration,
                               &GameSettings::SetVibration,
                               std::move(targets.vibration)});
    Wire(screen.motionBtn, {nullptr,
                            {},
                            &GameSettings::ReducedMotion,
                            &GameSettings::SetReducedMotion,
                            std::move(targets.reducedMotion)});
    Wire(screen.paletteBtn, {nullptr,
                             {},
                             &GameSettings::ColourBlind,
                             &GameSettings::SetColourBlind,
                             std::move(targets.colourBlind)});
}

void SettingsControls::Wire(engine::Button& button, Switch change) {
    change.label = UiParts::LabelOf(button);
    // Must be read before Apply adds the state: "VIBRATION" becomes "VIBRATION ON", and wiring the
    // button twice would take that as the caption.
    change.caption = change.label != nullptr ? change.label->text : std::string();
    Apply(change);
    // The switch is captured by copy because the parameter is gone when the press comes.
    button.AddListener([this, change] {
        (settings_.*change.set)(!(settings_.*change.get)());
        Apply(change);
    });
}

void SettingsControls::Apply(const Switch& change) const {
    const bool on = (settings_.*change.get)();
    if (change.label != nullptr) {
        change.label->text = change.caption + (on ? " ON" : " OFF");
        UiParts::ShowSwitched(*change.label, on);
    }
    // An unset target is skipped, since calling an empty std::function throws.
    if (change.target) {
        change.target(on);
    }
}

}  // namespace game
