#include "game/flow/volume_controls.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {
namespace {

engine::Text* LabelOf(engine::Button& button) {
    engine::Node* label = button.node().Find("label");
    return label != nullptr ? label->GetBehaviour<engine::Text>() : nullptr;
}

}  // namespace

VolumeControls::VolumeControls(AudioSettings& settings, EffectManager& effects,
                               engine::Button& musicBtn, engine::Button& soundBtn)
    : settings_(settings), volumes_(effects) {
    for (auto [button, label] : {std::pair{&musicBtn, &music_}, {&soundBtn, &sound_}}) {
        label->text = LabelOf(*button);
        label->caption = label->text != nullptr ? label->text->text : std::string();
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
        text->text = caption + (percent == 0 ? " OFF" : " " + std::to_string(percent) + "%");
    }
}

void VolumeControls::Apply() {
    volumes_.Apply(settings_.Music(), settings_.Sound());
    music_.Show(settings_.Music());
    sound_.Show(settings_.Sound());
}

}  // namespace game
