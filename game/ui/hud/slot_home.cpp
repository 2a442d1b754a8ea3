/*
 * Resets the node's anchored position to home on enabling, if it has a RectTransform.
 */
#include "game/ui/hud/slot_home.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace game {

void SlotHome::OnEnable() {
    if (auto* rect = node().GetBehaviour<engine::RectTransform>()) {
        rect->SetAnchoredPosition(home);
    }
}

}  // namespace game
