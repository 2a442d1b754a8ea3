#pragma once

#include "game/ui/shared/ui_build.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class GoalsLeftView;

// The row of what was left of each goal on the fail panel, its heading at headingY and its
// places at rowY (canvas units from the panel's centre); values: the popups' "goalsLeft".
GoalsLeftView& BuildGoalsLeft(UiBuild& build, engine::Node& panel, const SceneValues& values,
                              float headingY, float rowY);

}  // namespace game
