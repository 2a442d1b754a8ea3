#pragma once

#include <memory>
#include <optional>

#include "app/solve/level_run.h"

namespace sim {
class Session;
}

namespace solve {

// The game built once for a level, copied for each run of it. The runs of a level differ only
// in the seed and the tier, which a session takes before its first frame (Session::StartAs), so
// the copy in a forked process plays as a session built for the run would, without reading the
// scene and the level table and building the game again.
class LevelTemplates {
public:
    LevelTemplates();
    ~LevelTemplates();
    LevelTemplates(const LevelTemplates&) = delete;
    LevelTemplates& operator=(const LevelTemplates&) = delete;

    // Builds the game for the setup's level (any seed and tier), unless it holds that one
    // already; the one held before is dropped. In the process that forks the runs, before it
    // forks them. A level whose game cannot be built is not held.
    void Prepare(const LevelSetup& setup);

    // A session for the setup: the one held, when it is of the setup's level, started with the
    // setup's seed and tier (it is given away: in a forked copy, once per copy), otherwise one
    // built for it.
    std::unique_ptr<sim::Session> Take(const LevelSetup& setup);

private:
    std::optional<LevelSetup> held_;  // the setup the session was built for
    std::unique_ptr<sim::Session> session_;
};

}  // namespace solve
