#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace game {

// Removes a one-shot effect, with its children, once its particle system has stopped; the
// effect manager never tracks the effects it creates, so each template carries one of these.
class AutoDestroy : public engine::Behaviour {
public:
    engine::Handle<engine::ParticleSystem> particleSystem;

    void Update() override;
};

}  // namespace game
