#pragma once

#include "engine/animation/clip_player.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace game {

// Hides its object once its animation has ended (a flash, a popping label). Whoever shows the
// object again must play the animation in the same frame, or it hides again in the next.
class AutoDisable : public engine::Behaviour {
public:
    engine::Handle<engine::ClipPlayer> anim;

    void Update() override;
};

}  // namespace game
