#pragma once

// game/debug/: The developer panel and its builder.

#include "game/scene_data/scene_context.h"

namespace game {

class DebugPanel;
struct DebugPanelTargets;
struct UiObjects;

// The debug panel `DebugPanel` in the top left corner, over the rest of the interface `ui` (built
// before it): the chapter and stage lists and the reset, add-gold and add-power buttons, whose
// amounts come from the "debug" object of the interface's data ("ui.debug"). It changes the
// targets' player data and level table.
DebugPanel& BuildDebugPanel(SceneContext& ctx, const UiObjects& ui,
                            const DebugPanelTargets& targets);

}  // namespace game
