#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings_(settings) {
    // Playing from construction, not from Start, so that nothing sees a fresh effect as stopped
    // before its first frame.
    if (settings_.playOnStart) {
        Play();
    }
}

void ParticleSystem::Play() {
    emitting_ = true;
    burstDue_ = true;
    time_ = 0.0f;
    owed_ = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    burstDue_ = false;
    if (clear) {
        particles_.clear();
    }
}

void ParticleSystem::Update() {
    const float dt = scene().DeltaTime();

    // Age and move the particles already alive; the dead ones go.
    std::erase_if(particles_, [dt](Particle& particle) {
        particle.age += dt;
        return particle.age >= particle.lifetime;
    });
    for (Particle& particle : particles_) {
        particle.velocity += settings_.gravity * dt;
        particle.position += particle.velocity * dt;
    }

    if (!emitting_) {
        return;
    }
    const float duration = std::max(settings_.duration, 0.0f);
    float remaining = dt;
    // A long frame may finish a cycle and, when looping, start the next ones.
    while (emitting_) {
        if (burstDue_) {
            Emit(settings_.burst);
            burstDue_ = false;
        }
        const float step = std::min(remaining, duration - time_);
        owed_ += std::max(settings_.rate, 0.0f) * step;
        const int count = static_cast<int>(owed_);
        owed_ -= static_cast<float>(count);
        Emit(count);
        time_ += step;
        remaining -= step;
        if (time_ < duration) {
            break;
        }
        if (!settings_.loop) {
            emitting_ = false;
            break;
        }
        time_ = 0.0f;
        burstDue_ = true;
        if (remaining <= 0.0f || duration <= 0.0f) {
            break;  // a zero-length cycle bursts once a frame
        }
    }
}

Random& ParticleSystem::RandomSource() {
    return random_ != nullptr ? *random_ : scene().random();
}

void ParticleSystem::Emit(int count) {
    EmitAt(node().WorldPosition(), count);
}

void ParticleSystem::EmitAt(glm::vec3 origin, int count) {
    Random& random = RandomSource();
    const glm::quat orientation = node().WorldRotation();
    const float cosSpread = std::cos(glm::radians(std::clamp(settings_.spread, 0.0f, 180.0f)));
    const int room = std::max(settings_.maxParticles - static_cast<int>(particles_.size()), 0);
    for (int i = 0; i < std::min(count, room); ++i) {
        // Uniform over the spherical cap about +y: cos of the polar angle uniform in its range.
        const float cosPolar = random.Range(cosSpread, 1.0f);
        const float sinPolar = std::sqrt(std::max(0.0f, 1.0f - cosPolar * cosPolar));
        const float azimuth = random.Range(0.0f, glm::two_pi<float>());
        const glm::vec3 local(sinPolar * std::cos(azimuth), cosPolar, sinPolar * std::sin(azimuth));
        Particle particle;
        particle.position = origin;
        particle.velocity =
            orientation * local * random.Range(settings_.startSpeed.min, settings_.startSpeed.max);
        particle.size = random.Range(settings_.startSize.min, settings_.startSize.max);
        particle.colour = settings_.colour;
        particle.lifetime = random.Range(settings_.startLifetime.min, settings_.startLifetime.max);
        particles_.push_back(particle);
    }
}

}  // namespace engine
