/*
 * Puts two sprites on the tip's images, then switches its node on.
 */
#include "game/ui/hud/goal_tip.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace game {

void GoalTip::Show(const std::string& s1, const std::string& s2) {
    v1.sprite = s1;
    v2.sprite = s2;
    node().SetActive(true);
}

}  // namespace game
