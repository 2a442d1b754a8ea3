#pragma once

#include "engine/particles/particle_system.h"
#include "game/scene_data/scene_values.h"

namespace game {

// Reads a particle effect's settings from its scene object; absent keys keep the fallback's.
// Keys: duration, loop, rate, burst, startSpeed [min, max], startSize [min, max],
// startLifetime [min, max], spread, colour, gravity, maxParticles.
engine::ParticleSettings ReadParticleSettings(const SceneValues& values,
                                              const engine::ParticleSettings& fallback);

}  // namespace game
