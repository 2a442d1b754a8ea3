#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "app/sim/session.h"
#include "app/sim/shot.h"
#include "app/sim/sim_options.h"
#include "game/replay/replay_code.h"

namespace sim {

// Plays a replay code in a session: presses play (DAILY for a daily level's code, on its date)
// with the code's seed set for the level's start,
// on a save that shows a one-time tip only if the code's run had one, confirms it at the frame
// the run did, takes each shot at its frame of play, and waits for the level to end, up to the
// frame of the win claimed. Then says whether the run reproduced the win
// the code claims: the game's own code of the run is the code played.
class ReplayPlayer {
public:
    // Frames of game time that play may take to open: 10 minutes. Once open, the replay ends
    // at the frame of play the code claims the win in.
    static constexpr long long TIMEOUT_FRAMES = 10LL * 60 * 60;

    explicit ReplayPlayer(game::ReplayCode code) : code_(std::move(code)) {}

    // The options of a run of code over these: its level and tier (a daily level's code: its date
    // as today), and a save in memory, so that nothing of the player's progress is read or
    // written.
    static SimOptions RunOptions(const game::ReplayCode& code, SimOptions options);

    // Sets the pointer and presses buttons for the coming frame; false once the replay is over.
    // Throws game::ReplayCodeError when the code's level is not in the level table, or its daily
    // level not among the days shipped.
    bool BeforeFrame(Session& session);

    // Whether the run made the code's win, shot for shot and frame for frame; valid once
    // BeforeFrame returned false.
    bool Reproduced(Session& session) const;
    // The claim and the verdict, a line each.
    void Report(Session& session, std::ostream& out) const;
    // What the code claims: "level 4 (tier 1, seed 5) won in 6 shots for 2 stars at frame 765 of
    // play".
    static std::string Claim(const game::ReplayCode& code);

private:
    game::ReplayCode code_;
    bool pressedPlay_ = false;
    std::size_t next_ = 0;  // the next shot to take
    int releasedAt_ = 0;    // the frame of play of the last release (0: play's opening)
    std::optional<Shot> shot_;
    long long endBy_ = 0;  // the runner's frame by which the win must have come
};

}  // namespace sim
