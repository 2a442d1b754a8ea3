#pragma once

#include <string>
#include <vector>

#include "app/solve/level_run.h"

namespace solve {

// How hard the solver looks.
struct SolveLimits {
    int beamWidth = 5;          // boards kept after each shot
    int aimedShots = 10;        // the best aimed shots tried from each board
    double budgetSeconds = 60;  // wall time, then the best found so far stands
    int maxShots = 40;          // on a level without a step limit
};

// A winning script, if one was found.
struct Solution {
    bool won = false;
    int par = 0;           // shots of the winning script
    std::string script;    // JSON lines for `sim --script` with the setup's flags
    int runs = 0;          // level runs played (each a replay from the start)
    double seconds = 0.0;  // wall time spent
};

// Looks for a short winning sequence of shots by beam search over the deterministic game: each
// board of the beam is replayed from the level's start by its script, every candidate next shot
// (the aimed shots of AimShots and a coarse spread of angles and pulls) is played on a replay of
// its own, and the boards after that shot that score best by the goals (GoalScore) form the next
// beam. From the start and from the best board after each shot the bot's own choices are
// played on to the end: a win so found is kept until the beam finds a shorter one. The fewest
// shots found are returned.
Solution Solve(const LevelSetup& setup, const SolveLimits& limits);

}  // namespace solve
