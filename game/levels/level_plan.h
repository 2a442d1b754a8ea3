#pragma once

#include <span>
#include <vector>

#include "engine/core/random.h"

namespace game {

// What one level run plays with, set up from a row of the level table by LevelManager::Build.
// Every grade, map, column position and column type counts from 0 here. A plain value: the run
// keeps its own copy, so a later Build (the next level, a changed tier) never changes it.

// A moving column: its place among the scene's column positions and its template (column type).
struct ColumnPlacement {
    int position = 0;
    int type = 0;

    bool operator==(const ColumnPlacement&) const = default;
};

// What the board of a level is built from: variant `map` of map group `mapGroup`, and its
// columns.
struct BoardPlan {
    int mapGroup = 0;
    int map = 0;
    std::vector<ColumnPlacement> columns;

    bool operator==(const BoardPlan&) const = default;
};

// Vehicles of one grade placed on free cells at level start.
struct StartingVehicles {
    int grade = 0;
    int count = 0;

    bool operator==(const StartingVehicles&) const = default;
};

// A launch grade with its cumulative weight in 100: the running sum of the weights of the tier's
// list up to and including this grade.
struct LaunchWeight {
    int grade = 0;
    int cumulativeWeight = 0;

    bool operator==(const LaunchWeight&) const = default;
};

// One goal check of a level: every make target is met, or no grade to clear is on the board.
enum class GoalCheck { Make, Clear };

// The goals of a level. The count arrays that the checks take hold one entry per vehicle grade:
// merges made in this run by produced grade, and vehicles now on the board by grade.
struct LevelGoals {
    std::vector<int> make;   // per grade: merges needed that produce it (0 or less: no goal)
    std::vector<int> clear;  // per grade: 1 means none of it may remain (0: no goal)
    bool gold = false;       // the gold goal shows (gold pickups or the gold carrier run)
    // The checks of the level, in the order of the row's mechanism codes.
    std::vector<GoalCheck> checks;

    // Every grade has at least the merges its make target needs.
    bool MakeMet(std::span<const int> composes) const;
    // No grade with a clear goal has a vehicle on the board.
    bool ClearMet(std::span<const int> remains) const;
    // Are all checks met? A level without checks is never won by its goals. Throws
    // std::invalid_argument when a count array does not have one entry per vehicle grade.
    bool Met(std::span<const int> composes, std::span<const int> remains) const;

    bool operator==(const LevelGoals&) const = default;
};

struct LevelPlan {
    BoardPlan board;
    std::vector<StartingVehicles> startingVehicles;  // in the row's order
    LevelGoals goals;

    int stepLimit = 0;          // start value of the step counter
    bool limitedSteps = false;  // vehicles come only while the step counter is above 0
    // Gold levels: won, not lost, when the steps are used up.
    bool wonWhenStepsRunOut = false;

    int power = 0;        // power that starting the level costs
    int gold = 0;         // gold a victory pays before the pickup bonuses
    int goldPrice = 0;    // gold paid per gold pickup taken
    int golderPrice = 0;  // gold paid per hit on the gold carrier

    bool hasGold = false;     // gold pickups appear
    bool hasGolder = false;   // the gold carrier runs
    bool hasCart = false;     // the cart runs
    bool hasColumns = false;  // moving columns stand on the board

    // The launch list of the tier current at Build, in the row's order.
    std::vector<LaunchWeight> launchWeights;

    // May another vehicle come with the step counter at `step`?
    bool CanSpawn(int step) const { return !limitedSteps || step > 0; }

    // Starting vehicles of all grades together (none for counts below 0).
    int StartingVehicleCount() const;

    // What a victory pays with this many gold pickups taken and gold carrier hits.
    int RewardFor(int goldCount, int golderCount) const;

    // The grade for draw `draw` (0 to 99): the first launch grade whose cumulative weight is
    // above the draw, else the first grade, so chance left under 100 goes to the first grade.
    // Throws std::logic_error without launch weights.
    int LaunchGrade(int draw) const;

    // The grade of the next vehicle to shoot: one draw of `random` in [0, 100) mapped by
    // LaunchGrade. The generator is passed in so that the scene's one seeded generator decides
    // every draw.
    int DrawLaunchGrade(engine::Random& random) const;

    bool operator==(const LevelPlan&) const = default;
};

}  // namespace game
