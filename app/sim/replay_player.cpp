#include "app/sim/replay_player.h"

#include "game/assembly/game_setup.h"
#include "game/flow/daily_play.h"
#include "game/flow/game_controller.h"
#include "game/levels/level_manager.h"
#include "game/player/player_manager.h"

namespace sim {
namespace {

// The tips a first visit of a level opens before play: a replay confirms them at once.
constexpr const char* LEVEL_START_TIPS[] = {"stepTipSure",   "dragTipSure", "angleTipSure",
                                            "columnTipSure", "goldTipSure", "golderTipSure"};

std::string LevelOf(const game::ReplayLevel& level) {
    return level.date ? "the daily level of " + level.date->ToIso()
                      : "level " + std::to_string(level.index + 1);
}

}  // namespace

std::string ReplayPlayer::Claim(const game::ReplayCode& code) {
    return LevelOf(code.level) + " (tier " + std::to_string(code.tier) + ", seed " +
           std::to_string(code.seed) + ") won in " + std::to_string(code.shots.size()) +
           " shots for " + std::to_string(code.stars) + (code.stars == 1 ? " star" : " stars") +
           " at frame " + std::to_string(code.winFrame) + " of play";
}

SimOptions ReplayPlayer::RunOptions(const game::ReplayCode& code, SimOptions options) {
    if (code.level.date) {
        // The daily level is played from home on its own date, as its player played it.
        options.today = code.level.date;
    } else {
        options.level = code.level.index;
        options.tier = code.tier;
    }
    options.save.clear();
    options.saveInMemory = true;
    return options;
}

bool ReplayPlayer::BeforeFrame(Session& session) {
    game::GameController& controller = session.GameRun().Controller();
    if (session.FrameCount() == 0) {
        return true;  // the game starts up in the first frame
    }
    if (!pressedPlay_) {
        const int levels = session.GameRun().Levels().LevelCount();
        const std::optional<engine::CalendarDate>& daily = code_.level.date;
        if (daily && session.GameRun().Daily().Calendar().Day(*daily) == nullptr) {
            throw game::ReplayCodeError("the replay code is of " + LevelOf(code_.level) +
                                        ", which this game's daily levels do not have");
        }
        if (!daily && code_.level.index >= levels) {
            throw game::ReplayCodeError("the replay code is of level " +
                                        std::to_string(code_.level.index + 1) +
                                        ", which this game's level table does not have (it has " +
                                        std::to_string(levels) + ")");
        }
        const char* start = daily ? "daily" : "play";
        if (session.CanPress(start)) {
            if (!code_.tipShown) {
                // As for a player who has seen them all.
                game::PlayerManager& player = session.GameRun().Player();
                player.SaveStepHelp(true);
                player.SaveColumnHelp(true);
                player.SaveGoldHelp(true);
                player.SaveGolderHelp(true);
            }
            controller.SetNextLevelSeed(code_.seed);
            session.Press(start);
            pressedPlay_ = true;
            endBy_ = session.FrameCount() + code_.winFrame + TIMEOUT_FRAMES;
        }
        return true;
    }
    const game::RunRecorder& recorder = controller.Recorder();
    // The tip's OK opens play at the frame it did.
    if (!recorder.PlayOpen() && recorder.LevelFrames() >= code_.opening) {
        for (const char* tip : LEVEL_START_TIPS) {
            if (session.CanPress(tip)) {
                session.Press(tip);
            }
        }
    }
    if (session.FrameCount() >= endBy_) {
        return false;
    }
    if (shot_) {
        if (shot_->BeforeFrame(session)) {
            shot_.reset();
        }
        return true;
    }
    if (next_ < code_.shots.size()) {
        const game::ReplayShot& shot = code_.shots[next_];
        // The frame of play the coming frame is, once play is open.
        const int coming = recorder.PlayFrames() + 1;
        if (recorder.PlayOpen() && coming >= releasedAt_ + shot.wait && Shot::CanStart(session)) {
            shot_.emplace(shot.AngleDegrees(), shot.PullShare(), shot.hold - 1, true);
            shot_->BeforeFrame(session);
            releasedAt_ = coming + shot.hold;
            ++next_;
        }
    }
    // The frame of the win claimed has passed with the level still in play: no reproduction.
    if (recorder.PlayOpen() && recorder.PlayFrames() >= code_.winFrame) {
        return false;
    }
    // Until the level has started, and then until it ends.
    return controller.IsLevelRunning() || !recorder.PlayOpen();
}

bool ReplayPlayer::Reproduced(Session& session) const {
    return session.GameRun().Controller().LastWinCode() == game::EncodeReplayCode(code_);
}

void ReplayPlayer::Report(Session& session, std::ostream& out) const {
    out << "replay: the code claims " << Claim(code_) << '\n';
    const std::string& won = session.GameRun().Controller().LastWinCode();
    if (Reproduced(session)) {
        out << "replay: reproduced: the same win, shot for shot and frame for frame\n";
    } else if (!won.empty()) {
        out << "replay: not reproduced: the run made " << Claim(game::DecodeReplayCode(won))
            << '\n';
    } else {
        out << "replay: not reproduced: the level was not won after "
            << session.GameRun().Controller().Shots() << " shots\n";
    }
}

}  // namespace sim
