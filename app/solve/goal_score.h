#pragma once

#include <vector>

namespace solve {

// What a board holds toward the level's goals, as counted by the game.
struct GoalCounts {
    std::vector<int> composeGoals;  // per grade: merges into it that the level needs
    std::vector<bool> clearGoals;   // per grade: none of it may stay on the board
    std::vector<int> composed;      // per grade: merges into it made so far
    std::vector<int> remaining;     // per grade: vehicles of it on the board
    int gold = 0;                   // gold pickups taken and gold-carrier hits
    // Per grade: world units between the two closest resting vehicles of it on the board;
    // below 0 when fewer than two stand there.
    std::vector<float> closestPair;
};

// How close a board is to meeting its goals; higher is closer, only the order means something.
// A merge a compose goal still needs counts most, then vehicles of lower grades that could still
// make it (a vehicle k grades below a goal counts as half as much per grade); every vehicle of a
// grade to clear counts against, less so when two of them stand close together (about to
// merge), and so do two vehicles close together below a compose goal; gold taken counts a
// little.
double GoalScore(const GoalCounts& counts);

}  // namespace solve
