/*
 * Plays a parsed script against a session, at most one step before each frame. BeforeFrame takes
 * the current action to Run, which returns true when the action is finished and false when it must
 * be tried again before the next frame. Next then moves on and resets what belongs to a single
 * action: the frame its waiting is counted from and the shot under way. An action that stays
 * unfinished too long ends the script with ActionTimeout, except for a counted wait.
 */
#include "app/sim/script_player.h"

#include <string>

#include "game/assembly/game_setup.h"
#include "game/flow/game_controller.h"

namespace sim {
namespace {

// Joins several lambdas into one object, from which std::visit calls the one that takes the type
// the action holds. The using line puts their call operators into one overload set; without it the
// call would be ambiguous. A type added to Action without a lambda in Run does not compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// clang 14 has no deduction for aggregates yet.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// "10 minutes", "1 minute", "5 seconds", "90 frames": frames at 60 a second.
std::string GameTime(long long frames) {
    const auto counted = [](long long count, const char* unit) {
        return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
    };
    // Takes the largest unit that divides evenly: 5400 frames are no whole number of minutes and
    // give "90 seconds".
    if (frames % 3600 == 0) {
        return counted(frames / 3600, "minute");
    }
    return frames % 60 == 0 ? counted(frames / 60, "second") : counted(frames, "frame");
}

}  // namespace

ScriptPlayer::Status ScriptPlayer::BeforeFrame(Session& session) {
    // Each action runs at most one step per frame, so that what it did reaches the game first.
    if (quit_) {
        // Tested before the end of the script, so that a quit on the last line is reported as Quit
        // and not as Done, after which RunSim would let a bot play on.
        return Status::Quit;
    }
    if (index_ >= script_.size()) {
        return Status::Done;
    }
    const ScriptLine& line = script_[index_];
    // A wait for a number of frames always runs to its end; the rest wait for the game.
    const auto* wait = std::get_if<WaitAction>(&line.action);
    const bool counting = wait != nullptr && wait->until == WaitAction::Until::Frames;
    // Tested before the action is tried: with a timeout of 36000 frames it still gets a try at
    // 36000 and the throw comes at 36001.
    if (!counting && session.FrameCount() - since_ > timeoutFrames_) {
        throw ActionTimeout(ScriptLinePlace(line.line, source_) +
                            ": the action could not run within " + GameTime(timeoutFrames_) +
                            " of game time");
    }
    if (Run(session, line.action)) {
        Next(session);
    }
    // Also returned after the last action, so that the caller still runs the frame that follows
    // it. Done comes from the next call.
    return Status::Running;
}

// since_ starts both the timeout and a counted wait of the next action. shot_ must be emptied, or
// the next shoot line would carry on with the finished shot.
void ScriptPlayer::Next(Session& session) {
    ++index_;
    since_ = session.FrameCount();
    shot_.reset();
}

bool ScriptPlayer::Run(Session& session, const Action& action) {
    game::GameController& controller = session.GameRun().Controller();
    return std::visit(
        Overloaded{[&](const PressAction& press) {
                       // Nothing is wired before the game has started up in its first frame.
                       if (session.FrameCount() == 0 || !session.CanPress(press.button)) {
                           return false;
                       }
                       session.Press(press.button);
                       return true;
                   },
                   [&](const ShootAction& shoot) {
                       // A shot takes several calls: it is made once, when CanStart allows, and
                       // later calls continue the same one without asking again.
                       if (!shot_) {
                           if (!Shot::CanStart(session)) {
                               return false;
                           }
                           shot_.emplace(shoot.angle, shoot.pull);
                       }
                       return shot_->BeforeFrame(session);
                   },
                   [&](const TouchAction& touch) {
                       // A touch does not wait for the game to be ready; it is passed on as it
                       // stands and the line is finished in the same call.
                       const glm::vec2 at{touch.x, touch.y};
                       switch (touch.phase) {
                           case TouchAction::Phase::Down:
                               session.TouchDown(at);
                               break;
                           case TouchAction::Phase::Move:
                               session.TouchMove(at);
                               break;
                           case TouchAction::Phase::Up:
                               session.TouchUp(at);
                               break;
                           case TouchAction::Phase::Cancel:
                               session.TouchCancel();
                               break;
                       }
                       return true;
                   },
                   [&](const WaitAction& wait) {
                       switch (wait.until) {
                           case WaitAction::Until::Idle:
                               return controller.CurrentState() == game::TurnState::Find;
                           case WaitAction::Until::LevelEnd:
                               // Before the first frame the game has not started up, and a level
                               // that is not running yet must not pass for one that has ended.
                               return session.FrameCount() > 0 && !controller.IsLevelRunning();
                           case WaitAction::Until::Frames:
                               // If the action before finished at frame 10, a wait of 3 is over at
                               // 13 and the next action gets its turn at 14. A wait of 0 passes at
                               // its first try but still uses up that frame's step.
                               return session.FrameCount() - since_ >= wait.frames;
                       }
                       return true;
                   },
                   [&](const AppAction& app) {
                       switch (app.event) {
                           case AppAction::Event::Pause:
                               controller.OnApplicationPause(true);
                               session.SetAway(true);
                               break;
                           case AppAction::Event::Resume:
                               // The reverse order of Pause, so that the controller hears of both
                               // events while the session is not away.
                               session.SetAway(false);
                               controller.OnApplicationPause(false);
                               break;
                           case AppAction::Event::Quit:
                               controller.OnApplicationQuit();
                               // This call still returns Running, so one more frame runs after the
                               // quit before BeforeFrame reports it.
                               quit_ = true;
                               break;
                       }
                       return true;
                   }},
        action);
}

}  // namespace sim
