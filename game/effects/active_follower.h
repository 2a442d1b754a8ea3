#pragma once

// game/effects/: Effects: the effect manager that plays every sound and particle effect, its
// builder, particle settings, the effects' volumes and the small behaviours that show, hide, spin
// and remove things.

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine {
class Node;
}

namespace game {

// Shows or hides one node with another, every frame (a glow that goes with its panel, a shadow
// that goes with its object). It must sit on a node that stays active, usually neither of the two.
class ActiveFollower : public engine::Behaviour {
public:
    bool isInvert = false;  // show `modify` while `follow` is hidden instead
    engine::Handle<engine::Node> follow;
    engine::Handle<engine::Node> modify;

    void Update() override;
};

}  // namespace game
