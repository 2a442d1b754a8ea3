#pragma once

#include "game/ui/shared/ui_build.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class SettingsScreen;

// The settings screen over everything under root (build it last), from the "settings" object of
// the interface's data: its texts, "backColour", and "creditsLines" (the lines of a credits
// page) and "creditsWidth" (characters of a line).
SettingsScreen& BuildSettings(UiBuild& build, engine::Node& root);

}  // namespace game
