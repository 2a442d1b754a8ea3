/*
 * Overlays the scene object's values on a copy of the fallback settings, so a field that no key
 * covers keeps the fallback's value too. Single numbers are read with their limits passed along,
 * while the min and max pairs go through a helper that also checks their order.
 */
#include "game/effects/particle_values.h"

namespace game {
namespace {

engine::FloatRange Range(const SceneValues& values, const std::string& key,
                         engine::FloatRange fallback) {
    // The pair travels as a vec2, x for min and y for max.
    const glm::vec2 range = values.Vec2(key, {fallback.min, fallback.max});
    // Equal ends pass: [2, 2] is accepted, while [3, 1] is reported under its key.
    if (range.x > range.y) {
        values.Fail(key, "[min, max] with min no greater than max", values.Find(key));
    }
    return {range.x, range.y};
}

}  // namespace

engine::ParticleSettings ReadParticleSettings(const SceneValues& values,
                                              const engine::ParticleSettings& fallback) {
    engine::ParticleSettings settings = fallback;
    settings.duration = values.Float("duration", fallback.duration, 0.0f, 60.0f);
    settings.loop = values.Bool("loop", fallback.loop);
    settings.rate = values.Float("rate", fallback.rate, 0.0f, 10000.0f);
    settings.burst = values.Int("burst", fallback.burst, 0, 10000);
    settings.startSpeed = Range(values, "startSpeed", fallback.startSpeed);
    settings.startSize = Range(values, "startSize", fallback.startSize);
    settings.startLifetime = Range(values, "startLifetime", fallback.startLifetime);
    settings.spread = values.Float("spread", fallback.spread, 0.0f, 180.0f);
    settings.colour = values.Colour("colour", fallback.colour);
    settings.gravity = values.Vec3("gravity", fallback.gravity);
    settings.maxParticles = values.Int("maxParticles", fallback.maxParticles, 1, 100000);
    return settings;
}

}  // namespace game
