#pragma once

#include "engine/core/random.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class VehicleContainer;

// Dust kicked up behind every vehicle that slides fast over the ground, more the faster it goes:
// the shot's speed seen on the board. All of it comes from one particle system, so that dust
// behind any number of vehicles costs one system's drawing, and at most `mostPerFrame` puffs a
// frame, shared out in turn when many vehicles slide at once: a board in uproar costs no more
// than a few. It draws from a generator of its own: the game's rules never see it.
class VehicleDust : public engine::Behaviour {
public:
    VehicleDust(const VehicleContainer& container, engine::ParticleSystem& dust);

    float leastSpeed = 2.5f;  // world units per second: slower, no dust
    float perUnit = 6.0f;     // particles per world unit slid
    float mostRising = 1.0f;  // world units per second upward or downward: off the ground
    int mostPerFrame = 3;     // puffs a frame, for all the vehicles together

    void Update() override;

private:
    const VehicleContainer& container_;
    engine::Handle<engine::ParticleSystem> dust_;
    engine::Random random_{0xD057};
    float owed_ = 0.0f;            // share of a puff carried over to the next vehicle or frame
    std::size_t firstLooked_ = 0;  // where the last look along the vehicles began
    bool looking_ = false;         // this frame looks along the vehicles
    float sinceLooked_ = 0.0f;     // seconds of frame time since the last look
};

}  // namespace game
