#include "game/effects/auto_destroy.h"

#include "engine/scene/node.h"

namespace game {

void AutoDestroy::Update() {
    // A particle system destroyed along another path counts as stopped.
    const engine::ParticleSystem* effect = particleSystem.Get();
    if (effect == nullptr || effect->IsStopped()) {
        node().Destroy();
    }
}

}  // namespace game
