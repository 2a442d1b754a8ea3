#pragma once

#include <utility>
#include <vector>

#include "game/levels/level.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_plan.h"

namespace game::testing {

// Vehicle grades in the test levels.
inline constexpr int GRADES = 5;

// A row that the table's rules accept, with every list present so that any mechanism code can
// be added. Each launch tier has its own first grade (1, 2, 3) so the tier in use is visible.
inline Level PlayableRow(std::vector<int> mechanism = {}) {
    Level row;
    row.Chapter = 1;
    row.Map = std::vector<int>{2, 3};
    row.StepLimit = 20;
    row.Mechanism = std::move(mechanism);
    row.InitialScene = std::vector<int>{};
    row.LaunchCar_1 = std::vector<int>{1, 100};
    row.LaunchCar_2 = std::vector<int>{2, 100};
    row.LaunchCar_3 = std::vector<int>{3, 100};
    row.Target1 = std::vector<int>{};
    row.Target2 = std::vector<int>{};
    row.Gold = 30;
    row.Food = 5;
    row.Column = std::vector<int>{};
    return row;
}

// A manager over these rows (one chapter), the first row current, at tier 1.
inline LevelManager ManagerOf(std::vector<Level> rows) {
    LevelManager manager;
    manager.Init(GRADES, 0, std::move(rows));
    return manager;
}

// The plan of a run of this row, at tier 1.
inline LevelPlan PlanOf(Level row) {
    return ManagerOf({std::move(row)}).Build();
}

}  // namespace game::testing
