#pragma once

// engine/particles/: Particles: the particle system behaviour.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {

class Random;

// A range a value is drawn from, uniformly, for each new particle.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

// What a particle system emits. Distances in world units, times in seconds of frame time.
struct ParticleSettings {
    float duration = 1.0f;                 // seconds of emission per cycle
    bool loop = false;                     // start a new cycle after each one, never stopping
    float rate = 10.0f;                    // particles per second while emitting
    int burst = 0;                         // particles emitted at once at the start of each cycle
    FloatRange startSpeed{1.0f, 2.0f};     // world units per second
    FloatRange startSize{0.1f, 0.2f};      // world units across
    FloatRange startLifetime{0.5f, 1.0f};  // seconds
    float spread = 25.0f;     // half-angle in degrees of the cone of directions about the
                              // node's up axis; 180 emits in every direction
    glm::vec4 colour{1.0f};   // linear RGBA
    glm::vec3 gravity{0.0f};  // acceleration, world units per second squared
    int maxParticles = 1000;  // emission pauses while this many are alive
    bool playOnStart = true;  // plays from creation (effect templates)
};

// One live particle, in world space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};  // world units per second
    float size = 0.0f;
    glm::vec4 colour{1.0f};
    float age = 0.0f;       // seconds since it was emitted
    float lifetime = 0.0f;  // seconds it lives
};

// A simple particle effect: emits from its node's world position, moves its particles in Update
// by the frame time and draws from the scene's random generator, or from one of its own
// (SetRandom): effects added for looks alone keep off the generator the game's rules draw from.
// It is stopped once it emits no more and its last particle has died; a non-looping system gets
// there by itself after its duration.
class ParticleSystem : public Behaviour {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    const ParticleSettings& Settings() const { return settings_; }
    void SetSettings(const ParticleSettings& settings) { settings_ = settings; }

    // Starts a cycle from the beginning; particles already alive live on.
    void Play();
    // Ends emission; with `clear` the live particles vanish too, so it is stopped at once.
    void Stop(bool clear = false);
    bool IsEmitting() const { return emitting_; }
    bool IsStopped() const { return !emitting_ && particles_.empty(); }
    bool IsPlaying() const { return !IsStopped(); }
    // count particles of the settings as they are now, from `origin` (world) instead of the
    // node: one system serves bursts all over the board.
    void EmitAt(glm::vec3 origin, int count);
    // The generator new particles draw from; null (the default) is the scene's. It must outlive
    // the system.
    void SetRandom(Random* random) { random_ = random; }

    // Seconds of frame time into the current cycle.
    float Time() const { return time_; }

    // The live particles, for a renderer.
    const std::vector<Particle>& Particles() const { return particles_; }

    void Update() override;

private:
    void Emit(int count);
    Random& RandomSource();

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burstDue_ = false;  // the burst of the current cycle is still to come
    float time_ = 0.0f;
    float owed_ = 0.0f;  // fraction of a particle carried over between frames
    Random* random_ = nullptr;
};

}  // namespace engine
