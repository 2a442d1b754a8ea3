/*
 * Steps the music and sound volumes on button presses and shows them in the labels. Each press
 * changes the settings, then runs the one shared refresh, which hands both volumes to the effects
 * and rewrites the labels of every registered button pair, so that all pairs agree.
 */
#include "game/flow/volume_controls.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/shared/ui_parts.h"

namespace game {

VolumeControls::VolumeControls(AudioSettings& settings, EffectManager& effects,
                               engine::Button& musicBtn, engine::Button& soundBtn)
    : settings_(settings), volumes_(effects) {
    AlsoOn(musicBtn, soundBtn);
}

void VolumeControls::AlsoOn(engine::Button& musicBtn, engine::Button& soundBtn) {
    for (auto [button, labels] : {std::pair{&musicBtn, &music_}, {&soundBtn, &sound_}}) {
        Label label{UiParts::LabelOf(*button), std::string()};
        // The caption is copied before Apply writes to the text. Taken afterwards it would already
        // hold a volume, and "MUSIC 50%" would grow into "MUSIC 50% 50%".
        label.caption = label.text != nullptr ? label.text->text : std::string();
        labels->push_back(label);
    }
    musicBtn.AddListener([this] {
        settings_.SetMusic(AudioSettings::NextStep(settings_.Music()));
        Apply();
    });
    soundBtn.AddListener([this] {
        settings_.SetSound(AudioSettings::NextStep(settings_.Sound()));
        Apply();
    });
    Apply();
}

void VolumeControls::Label::Show(int percent) const {
    if (text != nullptr) {
        // 0 reads "MUSIC OFF", 50 reads "MUSIC 50%".
        text->text = caption + (percent == 0 ? " OFF" : " " + std::to_string(percent) + "%");
        UiParts::ShowSwitched(*text, percent != 0);
    }
}

void VolumeControls::Apply() {
    volumes_.Apply(settings_.Music(), settings_.Sound());
    for (const Label& label : music_) {
        label.Show(settings_.Music());
    }
    for (const Label& label : sound_) {
        label.Show(settings_.Sound());
    }
}

}  // namespace game
