#pragma once

#include "game/ui/shared/ui_build.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class WinStars;

// The stars and level number of a won level on a result panel; values: the popups' "stars".
WinStars& BuildWinStars(UiBuild& build, engine::Node& panel, const SceneValues& values);

}  // namespace game
