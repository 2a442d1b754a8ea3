#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/sim_options.h"
#include "game/ui/shared/screen_layout.h"

namespace desktop {

// A picture of the window to write as PNG: after frame `frame` (counted from 1), or after the
// last frame of the run when none is given.
struct Screenshot {
    std::optional<long long> frame;
    std::string file;
};

// The desktop game's flags: its own, and the headless runner's (--assets, --levels, --save,
// --today, --seed, --script, --bot, --frames, --trace, --replay). With --script, --bot or --replay
// the window shows a run that the script, the bot or the code plays, exactly as the headless
// runner would play it.
struct DesktopOptions {
    sim::SimOptions run;
    bool debug = false;                    // the developer panel
    std::optional<long long> benchFrames;  // measure this many frames, print the times, quit
    // Vehicles kept moving on the board while the frames are measured; 0 measures the home
    // screen alone. 40 unless given; only with benchFrames.
    int benchVehicles = 0;
    std::vector<Screenshot> screenshots;
    bool fullScreen = false;
    glm::ivec2 size{540, 960};  // window points
    // Pixels of the window kept clear as a phone's notch and system bars would be.
    game::ScreenInsets insets;
    bool vsync = true;
    // Every frame advances the game by 1/60 s of frame and real time, however long it took, so
    // a run that a test drives does not depend on how busy the machine is.
    bool fixedStep = false;
    // When the window is minimised or loses focus, Update waits for it to come back. A browser
    // page cannot wait (its thread is the page's); it says when it is hidden instead. A bench
    // run never waits.
    bool waitWhileAway = true;

    // Seconds of game time a watched script's action may wait before the run gives up (exit
    // status 3). The runner waits 10 minutes, but every frame here is drawn: a script waiting
    // for a button that never comes would keep the window busy for as many minutes.
    long long giveUpSeconds = 60;

    // A script or the bot plays; the person at the window watches.
    bool Watching() const { return !run.script.empty() || run.bot || !run.replay.empty(); }
};

// Reads the flags after the program name; throws sim::UsageError naming a bad flag.
DesktopOptions ParseDesktopOptions(const std::vector<std::string>& args,
                                   const std::string& defaultAssets);
std::string DesktopUsage();

}  // namespace desktop
