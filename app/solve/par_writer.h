#pragma once

#include <string>
#include <vector>

#include "app/solve/balance.h"

namespace solve {

// Writes each measured level's par into its row of the level table at `path` as the key "Par"
// (a row the solver did not win loses its "Par"); the other rows and keys stay as they are.
// The table is written one row a line.
void WritePars(const std::string& path, const std::vector<LevelMeasure>& levels);

}  // namespace solve
