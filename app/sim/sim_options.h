#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time/calendar_date.h"

namespace sim {

// A command line the runner cannot use; the message says which flag and what it takes.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The headless runner's flags (see the README, "Headless runner").
struct SimOptions {
    std::string assets;                         // the assets folder
    std::string levels;                         // a level table instead of the assets' levels.json
    std::string save;                           // the save file; empty: a fresh temporary file
    bool saveInMemory = false;                  // no save file at all (the level tools' runs)
    std::optional<engine::CalendarDate> today;  // the local date of the daily refill
    std::uint64_t seed = 0;
    // The seed the first level start sets the generator to, in place of one drawn from it.
    std::optional<std::uint64_t> levelSeed;
    std::string script;  // JSON lines of actions
    bool bot = false;
    std::optional<long long> frames;  // stop after this many frames
    std::string trace;                // JSON lines of what happens; "-" for standard output
    glm::ivec2 screen{540, 960};      // pixels of the screen the game lays itself out for
    std::optional<int> level;         // the saved level to start at, counted from 0
    std::optional<int> tier;          // the difficulty tier to start at, 0 to 2
    std::string replay;               // a replay code to play, on a throwaway save

    std::string LevelsPath() const { return levels.empty() ? assets + "/levels.json" : levels; }
    std::string ScenePath() const { return assets + "/scene.json"; }
};

// Reads the flags after the program name; defaultAssets is the installed assets folder.
SimOptions ParseSimOptions(const std::vector<std::string>& args, const std::string& defaultAssets);

// One paragraph for --help and usage errors.
std::string SimUsage();

// Whether the command line asks for the usage (--help or -h anywhere in it): the tools then print
// it and exit with status 0, whatever else the line holds.
bool AsksForHelp(const std::vector<std::string>& args);

}  // namespace sim
