#pragma once

#include <utility>
#include <vector>

#include "game/effects/effect_manager.h"

namespace game {

// Turns the effect manager's music and its sound effects up or down as a whole. Each source keeps
// the balance the scene gave it: its volume becomes the scene's volume times the percentage. The
// sounds of spawned effects (explosions, merges) follow the sound percentage too.
class EffectVolumes {
public:
    // Notes the scene's volume of every source of the manager, which must outlive this object.
    explicit EffectVolumes(EffectManager& effects);

    // Percentages, clamped to 0 … 100: music for the tracks, sound for every other source.
    void Apply(int musicPercent, int soundPercent);

private:
    using Source = std::pair<EffectManager::Audio, float>;  // with the scene's volume

    EffectManager& effects_;
    std::vector<Source> music_;
    std::vector<Source> sounds_;
};

}  // namespace game
