#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/sim/script.h"
#include "app/sim/session.h"
#include "app/sim/shot.h"

namespace sim {

// An action that could not run in time; the message names its line.
class ActionTimeout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays a script's actions in order, each once it can run.
class ScriptPlayer {
public:
    // Game time an action may wait before the run gives up: 10 minutes.
    static constexpr long long TIMEOUT_FRAMES = 10LL * 60 * 60;

    enum class Status { Running, Done, Quit };

    // timeoutFrames: frames of game time (60 a second) an action may wait for the game, at
    // least 1 (a wait for a number of frames takes as long as it says); source: the script's
    // file, named in messages.
    explicit ScriptPlayer(std::vector<ScriptLine> script, long long timeoutFrames = TIMEOUT_FRAMES,
                          std::string source = "")
        : script_(std::move(script)), timeoutFrames_(timeoutFrames), source_(std::move(source)) {}

    // Does what the current action does before the coming frame. Throws ActionTimeout.
    Status BeforeFrame(Session& session);

    // Adds an action at the end, for a driver that decides as it goes (the solver). Added in the
    // frame in which BeforeFrame first says Done, it runs as it would have run had the script
    // held it from the start.
    void Append(ScriptLine line) { script_.push_back(std::move(line)); }

private:
    // True when the action is done.
    bool Run(Session& session, const Action& action);
    void Next(Session& session);

    std::vector<ScriptLine> script_;
    long long timeoutFrames_;
    std::string source_;
    std::size_t index_ = 0;
    long long since_ = 0;  // frame at which the current action became current
    std::optional<Shot> shot_;
    bool quit_ = false;
};

}  // namespace sim
