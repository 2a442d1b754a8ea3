#pragma once

#include "game/ui/shared/ui_build.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class HintView;

// The band of teaching words along the bottom edge, below the launch area and clear of the
// board, on a frame of the heads-up display pinned to the bottom; values: the "hint" object.
HintView& BuildHint(UiBuild& build, engine::Node& hudBottom, const SceneValues& values);

}  // namespace game
