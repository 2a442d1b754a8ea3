#pragma once

// app/sim/: The headless runner (sim): a session of the real game at a fixed 60 frames per second,
// the script reader and player, the bot and its shots, options, the trace and the throwaway save.

#include <vector>

#include "app/sim/board_view.h"

namespace sim {

// A shot worth trying, with how much it promises toward the level's goals (higher is better;
// only the order means something).
struct AimedShot {
    float angle = 0.0f;  // degrees, positive toward +x, within the cone
    float pull = 0.5f;   // 0 the shortest pull, 1 the longest
    float value = 0.0f;
};

// The shots a player would think of for the vehicle on the launch area, best first:
// - straight into a vehicle of its own grade (a merge);
// - into a vehicle so that it rolls into another of its grade (a merge without the launched
//   vehicle: how vehicles of a grade to clear go);
// - a short shot that leaves a vehicle of a grade to clear in the explosion area before the
//   board, when nothing on the board within the cone's reach can take it.
// A merge counts for more when it makes a grade the goals need, or one on the way to it, or
// takes away a grade to clear; a shot through other vehicles or blocked cells counts for less.
std::vector<AimedShot> AimShots(const BoardView& board);

// The pull that sends a vehicle `distance` world units over open ground before it stops.
float PullForTravel(float distance);

}  // namespace sim
