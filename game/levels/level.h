#pragma once

// game/levels/: Levels: the level table and its errors, a level's rules, the plan of a run (its
// set-up and goal checks), the difficulty record, stars, the daily level.

#include <optional>
#include <vector>

namespace game {

// A list of integers from the level table. std::nullopt means the row does not have the key at
// all, which is not the same as an empty list: an empty `Mechanism` is a level without
// mechanisms, a missing one is a broken row.
using LevelList = std::optional<std::vector<int>>;

// One row of the level table, exactly as the table's authors wrote it: grades, maps, column
// positions and column templates count from 1 here (LevelManager::Build turns a row into the
// LevelPlan of a run, which counts from 0). A key missing from the row leaves an int at 0 and a
// list absent. No behaviour; rows are never changed after they are read.
struct Level {
    int Chapter = 0;         // chapter of the row, from 1; the rows of one chapter stand together
    int Stage = 0;           // the authors' stage number; ignored: the stage is the row's position
    LevelList Map;           // [map group, map in that group], both from 1
    int StepLimit = 0;       // start value of the step counter (limits shots only with code 2)
    LevelList Mechanism;     // mechanism codes, applied in this order
    LevelList InitialScene;  // [grade, count, ...]: vehicles placed at level start
    LevelList LaunchCar_1;   // [grade, weight in 100, ...] of the easiest difficulty tier
    LevelList LaunchCar_2;   // the same for the middle tier, where every game run starts
    LevelList LaunchCar_3;   // the same for the hardest tier
    LevelList Target1;       // [grade, count, ...]: merges needed that produce each grade (code 1)
    LevelList Target2;       // [grade, ...]: grades that must be cleared off the board (code 3)
    int Gold = 0;            // gold a victory pays before the pickup bonuses
    int Food = 0;            // power that starting the level costs
    LevelList Column;        // [position, template, ...]: moving columns (code 5)
    // The fewest shots known to win the level (from the solver); stars are earned against it.
    // Optional: a row without it gets a par from its step limit (StarRules::ParOf).
    std::optional<int> Par;

    bool operator==(const Level&) const = default;
};

}  // namespace game
