#pragma once

#include <ostream>

#include "app/sim/sim_options.h"

namespace sim {

// Exit statuses of the headless runner.
inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_START_FAILED =
    1;  // the game could not start (scene, level table) or stopped
inline constexpr int EXIT_BAD_SCRIPT = 2;      // a script line is not a known action
inline constexpr int EXIT_ACTION_TIMEOUT = 3;  // an action could not run in 10 minutes
inline constexpr int EXIT_NOT_REPRODUCED = 4;  // a replay did not make the win its code claims

// Runs the game as the options say: the script's actions, then the bot if asked, until the
// script is done, the script quits, or --frames frames have run. trace may be null. Messages go
// to errors. With --replay, plays the code instead and writes its claim and verdict to errors.
// Returns the exit status.
int RunSim(const SimOptions& options, std::ostream* trace, std::ostream& errors);

}  // namespace sim
