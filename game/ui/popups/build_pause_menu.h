#pragma once

// game/ui/popups/: The popups and their builders: the popup layer with its panels, the stars of a
// won level and the pause menu.

#include "game/ui/shared/ui_build.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class PauseMenu;

// The pause button at the HUD's top (hudTop) and the pause menu over everything under root.
PauseMenu& BuildPauseMenu(UiBuild& build, engine::Node& root, engine::Node& hudTop);

}  // namespace game
