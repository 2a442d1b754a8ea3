#pragma once

#include <optional>
#include <string_view>

#include "engine/time/calendar_date.h"

namespace game {

// The stars of one won level.
struct StarAward {
    int level = 0;  // the level number won, from 0
    int shots = 0;  // shots taken in the run
    int par = 0;    // the level's par (StarRules::ParOf)
    int stars = 0;  // earned by this win, 1 to 3
    int best = 0;   // the level's best after this win
    // Set for a win of the daily level: its date (level is then its place in its own table).
    std::optional<engine::CalendarDate> daily;
};

// Told what the game flow does, for tools that watch a run (the headless runner's trace).
class GameFlowListener {
public:
    virtual ~GameFlowListener() = default;
    // A level start passed the power check; level is the number of the level played.
    virtual void OnLevelStart(int chapter, int stage, int level) = 0;
    // The daily level of `date` started, in place of OnLevelStart.
    virtual void OnDailyStart(const engine::CalendarDate& /*date*/) {}
    virtual void OnVictory(int reward) = 0;
    // Just after OnVictory: the stars the win earned.
    virtual void OnStars(const StarAward& award) = 0;
    // Just after OnStars: the win as a replay code, when the run can be shared as one.
    virtual void OnReplayCode(std::string_view /*code*/) {}
    virtual void OnFail() = 0;
    // The turn state changed; the new one runs from the next frame. Empty when play stopped.
    virtual void OnStateChange(std::string_view state) = 0;
};

}  // namespace game
