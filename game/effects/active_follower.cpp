#include "game/effects/active_follower.h"

#include "engine/scene/node.h"

namespace game {

void ActiveFollower::Update() {
    const engine::Node* followed = follow.Get();
    engine::Node* modified = modify.Get();
    if (followed == nullptr || modified == nullptr) {
        return;
    }
    // Active in the hierarchy: a follow node hidden through a parent counts as hidden.
    modified->SetActive(followed->ActiveInHierarchy() != isInvert);
}

}  // namespace game
