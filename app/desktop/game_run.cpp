#include "app/desktop/game_run.h"

#include <chrono>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/desktop/save_store.h"
#include "app/sim/bot.h"
#include "app/sim/replay_player.h"
#include "app/sim/run_sim.h"
#include "app/sim/script_player.h"
#include "app/sim/session.h"
#include "engine/analytics/json_lines_analytics_sink.h"
#include "engine/rendering/camera.h"
#include "engine/scene/scene.h"
#include "engine/storage/user_data_folder.h"
#include "engine/time/frame_clock.h"
#include "engine/time/local_date_source.h"
#include "engine/time/tick_pacer.h"
#include "engine/ui/ui_input.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/common/ui_camera.h"
#include "game/flow/analytics.h"
#include "game/flow/game_controller.h"

namespace desktop {
namespace {

std::unique_ptr<engine::LocalDateSource> DateOf(const sim::SimOptions& options) {
    if (options.today) {
        return std::make_unique<engine::FixedLocalDate>(*options.today);
    }
    return std::make_unique<engine::SystemLocalDate>();
}

class PlayRun : public GameRun {
public:
    PlayRun(const DesktopOptions& options, engine::AudioDevice& audio)
        : store_(OpenSaveStore(options.run.save)),
          date_(DateOf(options.run)),
          frameLimit_(options.run.frames) {
        // A test's fixed step and a bench run a tick each frame drawn, whatever time it took.
        if (!options.fixedStep && !options.benchFrames) {
            pacer_.emplace();
        }
        try {
            analytics_ = std::make_unique<engine::JsonLinesAnalyticsSink>(
                engine::UserDataFolder() / engine::ANALYTICS_FILE_NAME);
        } catch (const std::exception& e) {
            std::cerr << "merge-cars: analytics are off: " << e.what() << '\n';
        }
        game_ = std::make_unique<game::Game>(options.run.ScenePath(), options.run.LevelsPath(),
                                             *store_, *date_, audio, options.debug);
        game_->Events().SetSink(analytics_.get());
        // Every game differs unless a seed is asked for.
        const auto seed = options.run.seed != 0
                              ? options.run.seed
                              : static_cast<std::uint64_t>(
                                    std::chrono::steady_clock::now().time_since_epoch().count());
        game_->Assembly().Scene().random().Seed(seed);
        ui_ = std::make_unique<engine::UiInput>(game_->Assembly().Interface().canvas,
                                                game_->Assembly().Common().uiCamera.Camera());
    }

    game::Game& GameOf() override { return *game_; }
    engine::Pointer& WindowPointer() override { return game_->Assembly().Scene().pointer(); }

    // The game advances in the headless runner's ticks, as many as the time since the last frame
    // asks for: the same touches at the same ticks play the same game as in the runner, and a
    // win's code replays exactly. Touches reach the game at the next tick; each tick sees them
    // once.
    bool Frame() override {
        engine::Scene& scene = game_->Assembly().Scene();
        const int ticks = pacer_ ? pacer_->TicksDue() : 1;
        for (int tick = 0; tick < ticks; ++tick) {
            ui_->Process(scene.pointer());
            const engine::FrameTiming timing = clock_.NextFrame();
            scene.RunFrame(timing.deltaTime, timing.realTime);
            scene.pointer().NextFrame();
            if (frameLimit_ && static_cast<long long>(scene.FrameCount()) >= *frameLimit_) {
                return false;
            }
        }
        return true;
    }

    // While the window is away the game stands still, and the time away counts for nothing in it.
    void Pause(bool paused) override {
        away_ = paused ? engine::PauseHold(game_->Assembly().Scene()) : engine::PauseHold();
        game_->Controller().OnApplicationPause(paused);
        if (!paused && pacer_) {
            pacer_->Restart();
        }
    }
    void Quit() override { game_->Controller().OnApplicationQuit(); }

private:
    std::unique_ptr<engine::KeyValueStore> store_;
    std::unique_ptr<engine::LocalDateSource> date_;
    std::unique_ptr<engine::JsonLinesAnalyticsSink> analytics_;
    std::unique_ptr<game::Game> game_;
    std::unique_ptr<engine::UiInput> ui_;
    engine::FixedStepClock clock_;            // a tick's time
    std::optional<engine::TickPacer> pacer_;  // the system clock's ticks; none: one each frame
    std::optional<long long> frameLimit_;
    engine::PauseHold away_;  // while the window is away; goes before the game
};

// The headless runner's loop (run_sim.cpp), one frame at a time.
class WatchRun : public GameRun {
public:
    WatchRun(const DesktopOptions& options, std::vector<sim::ScriptLine> script,
             std::ostream* trace)
        : session_(options.run, trace),
          hasScript_(!script.empty()),
          player_(std::move(script), options.giveUpSeconds * 60, options.run.script),
          frameLimit_(options.run.frames) {
        if (options.run.bot) {
            bot_.emplace(options.run.seed);
        }
    }
    ~WatchRun() override { session_.End(); }

    game::Game& GameOf() override { return session_.GameRun(); }
    engine::Pointer& WindowPointer() override { return ignored_; }

    bool Frame() override {
        if (frameLimit_ && session_.FrameCount() >= *frameLimit_) {
            return false;
        }
        try {
            if (hasScript_) {
                // The script leads and is asked every frame. Quit ends the run even with a bot;
                // Done ends it only without one, otherwise the bot plays from this same frame on.
                const sim::ScriptPlayer::Status played = player_.BeforeFrame(session_);
                if (played == sim::ScriptPlayer::Status::Quit ||
                    (played == sim::ScriptPlayer::Status::Done && !bot_)) {
                    return false;
                }
                if (played == sim::ScriptPlayer::Status::Done) {
                    bot_->BeforeFrame(session_);
                }
            } else if (bot_) {
                bot_->BeforeFrame(session_);
            }
        } catch (const sim::ActionTimeout& e) {
            std::cerr << "merge-cars: " << e.what() << '\n';
            // The run ends with its own status; if the exception reached DesktopSession::Update,
            // it would count as a failed start.
            status_ = sim::EXIT_ACTION_TIMEOUT;
            return false;
        }
        session_.Frame();
        return true;
    }

    void Pause(bool /*paused*/) override {}  // the script says when the game pauses
    void Quit() override { session_.GameRun().Controller().OnApplicationQuit(); }
    int ExitStatus() const override { return status_; }

private:
    sim::Session session_;
    bool hasScript_;
    sim::ScriptPlayer player_;
    std::optional<sim::Bot> bot_;
    std::optional<long long> frameLimit_;
    engine::Pointer ignored_;  // the person's touches do not reach a watched run
    int status_ = sim::EXIT_OK;
};

// A replay code plays in a headless runner's session on a throwaway save; the window shows it and
// the result a few seconds more.
class ReplayRun : public GameRun {
public:
    ReplayRun(const DesktopOptions& options, const game::ReplayCode& code, std::ostream* trace)
        : session_(sim::ReplayPlayer::RunOptions(code, options.run), trace),
          player_(code),
          frameLimit_(options.run.frames) {}
    ~ReplayRun() override { session_.End(); }

    // Frames the result stays shown once the replay is over: 3 seconds.
    static constexpr int SHOWN_AFTER = 3 * 60;

    game::Game& GameOf() override { return session_.GameRun(); }
    engine::Pointer& WindowPointer() override { return ignored_; }

    bool Frame() override {
        if (frameLimit_ && session_.FrameCount() >= *frameLimit_) {
            return false;
        }
        if (!over_) {
            try {
                over_ = !player_.BeforeFrame(session_);
            } catch (const game::ReplayCodeError& e) {
                std::cerr << "merge-cars: " << e.what() << '\n';
                report_ = e.what();
                status_ = sim::EXIT_BAD_SCRIPT;
                return false;
            }
            if (over_) {
                std::ostringstream report;
                player_.Report(session_, report);
                report_ = report.str();
                std::cerr << report_;
                status_ = player_.Reproduced(session_) ? sim::EXIT_OK : sim::EXIT_NOT_REPRODUCED;
            }
        } else if (++shownAfter_ > SHOWN_AFTER) {
            return false;
        }
        session_.Frame();
        return true;
    }

    void Pause(bool /*paused*/) override {}
    void Quit() override { session_.GameRun().Controller().OnApplicationQuit(); }
    int ExitStatus() const override { return status_; }
    std::string Report() const override { return report_; }

private:
    sim::Session session_;
    sim::ReplayPlayer player_;
    std::string report_;
    std::optional<long long> frameLimit_;
    engine::Pointer ignored_;
    bool over_ = false;
    int shownAfter_ = 0;
    int status_ = sim::EXIT_NOT_REPRODUCED;  // a window closed before the end saw no win
};

}  // namespace

std::unique_ptr<GameRun> PlayGame(const DesktopOptions& options, engine::AudioDevice& audio) {
    return std::make_unique<PlayRun>(options, audio);
}

std::unique_ptr<GameRun> WatchGame(const DesktopOptions& options, std::ostream* trace) {
    if (!options.run.replay.empty()) {
        return std::make_unique<ReplayRun>(options, game::DecodeReplayCode(options.run.replay),
                                           trace);
    }
    std::vector<sim::ScriptLine> script;
    if (!options.run.script.empty()) {
        script = sim::LoadScript(options.run.script);
    }
    return std::make_unique<WatchRun>(options, std::move(script), trace);
}

}  // namespace desktop
