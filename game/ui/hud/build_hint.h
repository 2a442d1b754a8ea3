#pragma once

#include "game/ui/shared/ui_build.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class HintView;

// The band of teaching words just under the goal card, on a frame of the heads-up display pinned
// to the top, clear of the launch area where the hand pulls; values: the "hint" object.
HintView& BuildHint(UiBuild& build, engine::Node& hudTop, const SceneValues& values);

}  // namespace game
