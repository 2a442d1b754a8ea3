#pragma once

#include <string>
#include <vector>

#include "game/effects/effect_volumes.h"
#include "game/player/audio_settings.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The music and sound buttons (the home screen's, the pause menu's): a press steps the volume (100
// % → 50 % → off), saves it and applies it to the effect manager's sources; each label shows its
// caption and the volume
// ("MUSIC 50%", "SOUND OFF"). Construction applies the saved volumes, so the game starts with
// them.
class VolumeControls {
public:
    // The buttons' labels (a child "label" text, as UiParts::PushButton makes it) hold their
    // captions. Everything given must outlive this object, which must outlive the buttons'
    // listeners (the scene).
    VolumeControls(AudioSettings& settings, EffectManager& effects, engine::Button& musicBtn,
                   engine::Button& soundBtn);
    // Another pair of buttons (the pause menu's) that step and show the same volumes.
    void AlsoOn(engine::Button& musicBtn, engine::Button& soundBtn);
    VolumeControls(const VolumeControls&) = delete;
    VolumeControls& operator=(const VolumeControls&) = delete;

private:
    struct Label {
        engine::Text* text = nullptr;  // optional: null for a button without a label
        std::string caption;
        void Show(int percent) const;
    };

    void Apply();

    AudioSettings& settings_;
    EffectVolumes volumes_;
    std::vector<Label> music_;
    std::vector<Label> sound_;
};

}  // namespace game
