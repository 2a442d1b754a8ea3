/*
 * Drives one headless run from its options to an exit status, playing either a replay code or a
 * script with an optional bot. Both paths read their input first, then make the session, then
 * alternate a player's BeforeFrame with Session::Frame until something ends the loop, and last end
 * the session and check the trace. Input comes before the session so that a script or code that
 * cannot be read is refused without starting the game. The failures caught on the way become one
 * message on errors and a status.
 */
#include "app/sim/run_sim.h"

#include <exception>
#include <optional>

#include "app/sim/bot.h"
#include "app/sim/replay_player.h"
#include "app/sim/script_player.h"
#include "app/sim/session.h"
#include "engine/core/input_file.h"
#include "engine/storage/save_path.h"

namespace sim {

namespace {

// Makes the session; a status when it cannot start.
std::optional<int> StartSession(std::optional<Session>& session, const SimOptions& options,
                                std::ostream* trace, std::ostream& errors) {
    // Catch clauses are tried in order, so the two refusals must stay ahead of std::exception to
    // give the status of bad input rather than that of a failed start.
    try {
        session.emplace(options, trace);
    } catch (const engine::SaveFileRefused& e) {
        errors << "sim: " << e.what() << '\n';
        return EXIT_BAD_SCRIPT;
    } catch (const engine::InputFileRefused& e) {
        errors << "sim: " << e.what() << '\n';
        return EXIT_BAD_SCRIPT;
    } catch (const std::exception& e) {
        errors << "sim: the game could not start: " << e.what() << '\n';
        return EXIT_START_FAILED;
    }
    // Nothing returned means that session holds a value, which both callers rely on when they
    // dereference it.
    return std::nullopt;
}

// A trace that could not be written (a full disk, /dev/full) is no run to trust.
int CheckTrace(int status, const SimOptions& options, std::ostream* trace, std::ostream& errors) {
    // Writes are buffered, so a full disk may show only at the flush. flush() returns the stream,
    // which also tests false when an earlier write failed.
    if (trace != nullptr && !trace->flush()) {
        errors << "sim: writing the trace to \""
               << (options.trace == "-" ? "standard output" : options.trace) << "\" failed\n";
        // Only a run that was good so far changes its status: EXIT_OK becomes EXIT_BAD_SCRIPT,
        // while a timeout or a replay that did not reproduce keeps its own.
        return status == EXIT_OK ? EXIT_BAD_SCRIPT : status;
    }
    return status;
}

int RunReplay(const SimOptions& options, std::ostream* trace, std::ostream& errors) {
    std::optional<ReplayPlayer> player;
    SimOptions run;
    try {
        const game::ReplayCode code = game::DecodeReplayCode(options.replay);
        run = ReplayPlayer::RunOptions(code, options);
        player.emplace(code);
    } catch (const game::ReplayCodeError& e) {
        errors << "sim: " << e.what() << '\n';
        return EXIT_BAD_SCRIPT;
    }
    std::optional<Session> session;
    if (const std::optional<int> refused = StartSession(session, run, trace, errors)) {
        return *refused;
    }
    try {
        // The limit is tested first, so no input is given for a frame that will not run: with a
        // limit of 100 the last pass starts at a count of 99.
        while ((!run.frames || session->FrameCount() < *run.frames) &&
               player->BeforeFrame(*session)) {
            session->Frame();
        }
    } catch (const game::ReplayCodeError& e) {
        // A code that decoded well can still be refused here, since the player looks up its level
        // only once it plays.
        errors << "sim: " << e.what() << '\n';
        return EXIT_BAD_SCRIPT;
    } catch (const std::exception& e) {
        errors << "sim: the game stopped: " << e.what() << '\n';
        return EXIT_START_FAILED;
    }
    session->End();
    player->Report(*session, errors);
    return CheckTrace(player->Reproduced(*session) ? EXIT_OK : EXIT_NOT_REPRODUCED, options, trace,
                      errors);
}

}  // namespace

int RunSim(const SimOptions& options, std::ostream* trace, std::ostream& errors) {
    // A replay code wins over a script or a bot given with it: RunReplay loads no script and makes
    // no Bot.
    if (!options.replay.empty()) {
        return RunReplay(options, trace, errors);
    }
    std::vector<ScriptLine> script;
    try {
        if (!options.script.empty()) {
            script = LoadScript(options.script);
        }
    } catch (const ScriptError& e) {
        errors << "sim: " << e.what() << '\n';
        return EXIT_BAD_SCRIPT;
    }
    // Taken before the script is moved into the player, after which the vector's content is
    // unspecified. A file of blank lines alone counts as no script.
    const bool hasScript = !script.empty();

    std::optional<Session> session;
    if (const std::optional<int> refused = StartSession(session, options, trace, errors)) {
        return *refused;
    }
    ScriptPlayer player(std::move(script), ScriptPlayer::TIMEOUT_FRAMES, options.script);
    std::optional<Bot> bot;
    if (options.bot) {
        bot.emplace(options.seed);
    }
    // Without a script or a bot the game only starts up, or idles for --frames frames.
    const long long limit = options.frames ? *options.frames : (hasScript || bot ? -1 : 1);
    int status = EXIT_OK;
    try {
        for (;;) {
            // A limit of -1 means none, for runs that the script or the bot ends.
            if (limit >= 0 && session->FrameCount() >= limit) {
                break;
            }
            if (hasScript) {
                const ScriptPlayer::Status played = player.BeforeFrame(*session);
                if (played == ScriptPlayer::Status::Quit ||
                    (played == ScriptPlayer::Status::Done && !bot)) {
                    break;
                }
                // Reached only with a bot, since Done without one has left the loop. The bot acts
                // in the same pass in which the script turns out to be over, so no idle frame lies
                // between them.
                if (played == ScriptPlayer::Status::Done) {
                    bot->BeforeFrame(*session);
                }
            } else if (bot) {
                bot->BeforeFrame(*session);
            }
            // Without a frame limit the bot's run ends once it has won the last level.
            if (bot && !options.frames && bot->ClosedTheFinish()) {
                break;
            }
            session->Frame();
        }
    } catch (const ActionTimeout& e) {
        errors << "sim: " << e.what() << '\n';
        // Unlike the catches below, a timeout does not return at once: the session is still ended
        // and the trace checked.
        status = EXIT_ACTION_TIMEOUT;
    } catch (const engine::InputFileRefused& e) {
        // The level table is read in the first frame.
        errors << "sim: " << e.what() << '\n';
        return EXIT_BAD_SCRIPT;
    } catch (const std::exception& e) {
        // Start-up runs in the first frame: a level table that cannot be played stops it here.
        errors << "sim: the game " << (session->FrameCount() <= 1 ? "could not start" : "stopped")
               << ": " << e.what() << '\n';
        return EXIT_START_FAILED;
    }
    session->End();
    return CheckTrace(status, options, trace, errors);
}

}  // namespace sim
