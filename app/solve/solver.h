#pragma once

#include <string>
#include <vector>

#include "app/solve/level_run.h"

namespace solve {

// How hard the solver looks.
struct SolveLimits {
    int beamWidth = 5;    // boards kept after each shot
    int aimedShots = 10;  // the best aimed shots tried from each board
    // Frames the game may step in all the solve's runs, then the best found so far stands: the
    // same on any machine, however loaded.
    long long budgetFrames = 20'000'000;
    int maxShots = 40;  // on a level without a step limit
};

// A winning script, if one was found.
struct Solution {
    bool won = false;
    int par = 0;           // shots of the winning script
    std::string script;    // JSON lines for `sim --script` with the setup's flags
    int runs = 0;          // runs played: the level's start, each candidate shot and play-on
    long long frames = 0;  // frames the game stepped in them
    double seconds = 0.0;  // wall time spent
    int beam = 0;          // the beam width of the search that gave it
};

// Looks for a short winning sequence of shots by beam search over the deterministic game: each
// board of the beam is held as it stands (BoardSnapshot), every candidate next shot (the aimed
// shots of AimShots and a coarse spread of angles and pulls) is played on a copy of it, and the
// boards after that shot that score best by the goals (GoalScore) form the next beam, each
// shot once more from its board and held in turn. From the start and from the best board after each
// shot the bot's own choices are played on to the end: a win so found is kept until the beam finds
// a shorter one. The fewest shots found are returned.
Solution Solve(const LevelSetup& setup, const SolveLimits& limits);

// Solves with the limits' beam and, while no win is found, again with a beam twice as wide, up
// to `widestBeam`: a level that a narrow beam misses on some seeds still gets a par from each.
// The runs, frames and time count every search; `beam` is the width of the last.
Solution SolveWidening(const LevelSetup& setup, SolveLimits limits, int widestBeam);

}  // namespace solve
