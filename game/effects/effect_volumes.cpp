/*
 * Scales every sound of the effect manager from volumes noted once, at construction. Since Apply
 * multiplies those notes and not the current volume, repeated calls don't compound: a source noted
 * at 0.8 goes to 0.4 at 50 percent and back to 0.8 at 100. So construct this after the manager's
 * handles are set and before anything else changes their volumes.
 */
#include "game/effects/effect_volumes.h"

#include <algorithm>

namespace game {
namespace {

void Note(std::vector<std::pair<EffectManager::Audio, float>>& sources,
          const EffectManager::Audio& audio) {
    // An empty handle is left out, so a sound the scene lacks needs no entry.
    if (audio) {
        sources.emplace_back(audio, audio->Volume());
    }
}

float Share(int percent) {
    return static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
}

void Scale(const std::vector<std::pair<EffectManager::Audio, float>>& sources, int percent) {
    const float share = Share(percent);
    for (const auto& [audio, sceneVolume] : sources) {
        // Checked again because the handle was noted earlier, at construction.
        if (audio) {
            audio->SetVolume(sceneVolume * share);
        }
    }
}

}  // namespace

EffectVolumes::EffectVolumes(EffectManager& effects) : effects_(effects) {
    for (const EffectManager::Audio& track : effects.bgms) {
        Note(music_, track);
    }
    for (const EffectManager::Audio& compose : effects.composeAudios) {
        Note(sounds_, compose);
    }
    for (const EffectManager::Audio& star : effects.starAudios) {
        Note(sounds_, star);
    }
    for (const EffectManager::Audio* sound :
         {&effects.collidedAudio, &effects.dragAudio, &effects.shootAudio, &effects.clickAudio,
          &effects.goldAudio, &effects.getAudio, &effects.winAudio, &effects.winGoldAudio,
          &effects.failAudio, &effects.levelStartAudio, &effects.bestAudio, &effects.snapAudio,
          &effects.tickAudio}) {
        Note(sounds_, *sound);
    }
}

void EffectVolumes::Apply(int musicPercent, int soundPercent) {
    Scale(music_, musicPercent);
    Scale(sounds_, soundPercent);
    effects_.effectSoundShare = Share(soundPercent);
}

}  // namespace game
