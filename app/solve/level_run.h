#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/sim/script_player.h"
#include "app/sim/session.h"
#include "app/sim/sim_options.h"

namespace solve {

// Which level a run plays: a row of a level table (its level number, from 0), a difficulty tier
// and the seed of the game's generator.
struct LevelSetup {
    std::string assets;  // the assets folder
    std::string levels;  // a level table; empty: the assets' own
    int level = 0;
    int tier = 1;
    std::uint64_t seed = 0;

    // The headless runner's options for a fresh game at this level (a save in memory).
    sim::SimOptions Options() const;
    // The runner's flags that replay a script of this setup: "--level 3 --tier 1 --seed 7 ...".
    std::string SimFlags() const;
};

// How a run stands after its last action.
enum class Outcome { Playing, Won, Lost };

// One level played from its start by a script that grows one shot at a time. The script is kept
// as JSON lines that `sim --script` plays with the setup's flags to the same frames: every
// press waits for its button, and after each shot a wait of exactly the frames the board took
// to come to rest.
class LevelRun {
public:
    // Frames a shot may take to come to rest before the next one is aimed anyway (a cart or
    // columns can keep a board moving): 5 seconds.
    static constexpr long long SETTLE_FRAMES = 5 * 60;

    // Presses play, confirms the level's tips and stops where the first shot can be aimed.
    explicit LevelRun(const LevelSetup& setup);
    // The same on a session not yet run, built for the setup (LevelTemplates::Take).
    explicit LevelRun(std::unique_ptr<sim::Session> session);
    // Replays lines that an earlier run of the same setup wrote (Lines()).
    LevelRun(const LevelSetup& setup, const std::vector<std::string>& lines);
    ~LevelRun();
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    // Plays one shot (degrees, pull 0..1), then waits until the board is at rest, the level has
    // ended, or SETTLE_FRAMES have passed (a minute once no step is left). Only while CanShoot.
    void Shoot(float angle, float pull);

    Outcome Result() const;
    // Whether the level goes on and waits for a shot (not so once the steps are used up).
    bool CanShoot();
    int Shots() const { return shots_; }
    sim::Session& GameSession() { return *session_; }

    // The script so far, one action a line.
    const std::vector<std::string>& Lines() const { return lines_; }
    // The whole script: the lines and a last wait for the level's end.
    std::string Script() const;

private:
    void Append(const std::string& line);
    // Plays the pending actions; stops before the frame in which none is left.
    void RunPending();
    // Confirms tips until a shot can be aimed or the level is over.
    void PlayStart();
    bool CanAim();

    std::unique_ptr<sim::Session> session_;
    sim::ScriptPlayer player_{{}};
    std::vector<std::string> lines_;
    int shots_ = 0;
};

}  // namespace solve
