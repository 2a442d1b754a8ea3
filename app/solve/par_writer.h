#pragma once

#include <string>
#include <vector>

#include "app/solve/balance.h"

namespace solve {

// Writes each measured level's par into its row of the level table at `path` as the key "Par"
// (a row the solver played and did not win loses its "Par"); the other rows (warm-up rows and
// rows measured without the solver among them) and keys stay as they are.
// The table is written one row a line.
void WritePars(const std::string& path, const std::vector<LevelMeasure>& levels);

// Writes every bot run and solver par, one JSON line each, for a designer's own sums:
// {"level": 3, "tier": 1, "seed": 2, "won": true, "ended": true, "shots": 7, "seconds": 21.5}
// {"level": 3, "solverSeed": 1, "par": 5} and {"level": 3, "blind": "random", "seed": 2, "won":
// false, "shots": 40}, with the seeds of the options' ranges.
void WriteRuns(const std::string& path, const std::vector<LevelMeasure>& levels,
               const BalanceOptions& options);

}  // namespace solve
