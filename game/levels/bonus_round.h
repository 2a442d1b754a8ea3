#pragma once

#include "game/levels/level.h"

namespace game {

// A bonus round is a level that cannot be lost: gold pickups (code 4) or the gold carrier
// (code 7) make a run that uses up its steps a win, and a run ends in a loss only that way. It
// pays, it teaches nothing hard, so the map marks it and the difficulty curve leaves it out.
bool IsBonusRound(const Level& row);

}  // namespace game
