#pragma once

#include "game/scene_data/scene_context.h"

namespace game {

class Test;
struct DebugPanelTargets;
struct UiObjects;

// The debug panel `Test` in the top left corner, over the rest of the interface `ui` (built
// before it): the chapter and stage lists and the reset, add-gold and add-power buttons, whose
// amounts come from the "debug" object of the interface's data ("ui.debug"). It changes the
// targets' player data and level table.
Test& BuildDebugPanel(SceneContext& ctx, const UiObjects& ui, const DebugPanelTargets& targets);

}  // namespace game
