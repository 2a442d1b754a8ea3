#pragma once

// game/ui/level_map/: The level map: its pages, the markers of the levels, and its builder.

#include "game/ui/shared/ui_build.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class LevelMapScreen;

// The level map screen, hidden; values: the interface's "levelMap".
LevelMapScreen& BuildLevelMap(UiBuild& build, engine::Node& column);

}  // namespace game
