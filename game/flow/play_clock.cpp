#include "game/flow/play_clock.h"

#include <string>

#include "engine/scene/timed_calls.h"
#include "game/flow/analytics.h"

namespace game {
namespace {

constexpr double LOGIN_DELAY = 1.0;  // seconds of game time after start-up
constexpr double TICK = 1.0;         // seconds of game time per count

}  // namespace

void PlayClock::Start() {
    engine::Invoke(host_, LOGIN_DELAY, [this] { analytics_.Send("login"); });
    engine::Invoke(host_, TICK, [this] { Tick(); });
}

void PlayClock::Tick() {
    ++seconds_;
    ++levelSeconds_;
    engine::Invoke(host_, TICK, [this] { Tick(); });
}

void PlayClock::OnQuit() {
    analytics_.Send("gameClose", "playTime", std::to_string(seconds_));
}

void PlayClock::OnPause(bool paused) {
    // Going to the background counts as a close: the app may never come back.
    if (paused) {
        OnQuit();
    } else {
        seconds_ = 0;
    }
}

}  // namespace game
