/*
 * Counts a group's active direct children and moves the group to the offset stored for that count.
 */
#include "game/ui/shared/group_adjust.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace game {

void GroupAdjust::Adjust() {
    std::size_t shown = 0;
    for (std::size_t i = 0; i < node().ChildCount(); ++i) {
        if (node().Child(i).ActiveInHierarchy()) {
            ++shown;
        }
    }
    // The count is unsigned, so at zero shown - 1 would wrap and at() would throw.
    if (shown >= 1) {
        node().GetBehaviour<engine::RectTransform>()->SetAnchoredPosition(offsets.at(shown - 1));
    }
}

}  // namespace game
