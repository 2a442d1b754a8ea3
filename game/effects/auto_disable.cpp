/*
 * Polls the clip player every frame; a missing player counts as an ended animation.
 */
#include "game/effects/auto_disable.h"

#include "engine/scene/node.h"

namespace game {

void AutoDisable::Update() {
    const engine::ClipPlayer* player = anim.Get();
    if (player == nullptr || !player->IsPlaying()) {
        node().SetActive(false);
    }
}

}  // namespace game
