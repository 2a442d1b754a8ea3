#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "app/sim/bot.h"
#include "app/sim/session.h"
#include "app/sim/shot.h"
#include "engine/animation/curve.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/flow/game_controller.h"
#include "game/player/player_manager.h"
#include "game/shooting/shooter.h"
#include "tests/app/sim/sim_fixture.h"

namespace testing_support {

// A game run in this process over a level table fixture and a real save file, driven frame by
// frame: presses, shots, and the bot for the turns whose exact course does not matter.
class FlowDriver : public SimFixture {
protected:
    static constexpr int LONG = 60 * 60 * 4;  // frames: four minutes of play

    // A fresh run (the first frame not yet played) over the fixture table.
    void Open(const std::string& table) {
        options.levels = Fixture(table);
        session.reset();
        session = std::make_unique<sim::Session>(options, nullptr);
    }
    void Close() { session.reset(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            session->Frame();
        }
    }
    // Frames until pred holds; fails the test when it does not within `limit` frames.
    void Until(const std::function<bool()>& pred, int limit = LONG) {
        for (int i = 0; i < limit && !pred(); ++i) {
            session->Frame();
        }
        ASSERT_TRUE(pred()) << "condition not reached in " << limit << " frames";
    }
    void Press(const std::string& button) {
        Until([&] { return session->CanPress(button); }, 600);
        session->Press(button);
    }
    // The game's weakest shot reaches the board. For a shot that stops on the explosion area,
    // the run's shooter gets a shortest pull of 0.3 beyond its rest and a speed factor of 1 there:
    // its weakest shot then slides about 1.4 and stays on the area. After Open.
    void WeakestShotStopsOnTheExplosionArea() {
        game::Shooter& shooter = session->GameRun().Assembly().Shooting();
        shooter.minDistance = 0.3f;
        shooter.forceCurve = engine::Curve::Linear(1.0f, 1.0f, 4.0f);
    }
    // One scripted shot; returns the frame of the release.
    long long Shoot(float angle, float pull) {
        Until([&] { return sim::Shot::CanStart(*session); });
        sim::Shot shot(angle, pull);
        while (!shot.BeforeFrame(*session)) {
            session->Frame();
        }
        const long long release = session->FrameCount() + 1;
        session->Frame();
        return release;
    }
    // A fresh run of the two-step level that cannot be won, both its shots taken.
    void ShootTheUnwinnableLevelsTwoSteps() {
        Open("flow_limited_unwinnable.json");
        Frames(1);
        Press("play");
        Press("stepTipSure");
        Shoot(0.0f, 0.9f);
        Shoot(10.0f, 0.9f);
    }
    // The bot plays until the level in play ends.
    void BotUntilResult() {
        sim::Bot bot(options.seed);
        const int results = Log().Victories() + Log().Fails();
        for (int i = 0; i < LONG && Log().Victories() + Log().Fails() == results; ++i) {
            // Only turns: the bot's presses would move on past the result.
            if (Controller().CurrentState() != game::TurnState::None) {
                bot.BeforeFrame(*session);
            }
            session->Frame();
        }
        ASSERT_GT(Log().Victories() + Log().Fails(), results) << "the level did not end";
    }

    game::GameController& Controller() { return session->GameRun().Controller(); }
    game::PlayerManager& Player() { return session->GameRun().Player(); }
    const sim::Trace& Log() { return session->TraceLog(); }
    int Count(const std::string& event) {
        const auto& names = Log().EventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }
    // Parameters of the last event of that name.
    engine::AnalyticsParams Last(const std::string& event) {
        const auto& names = Log().EventNames();
        for (std::size_t i = names.size(); i-- > 0;) {
            if (names[i] == event) {
                return Log().EventParams()[i];
            }
        }
        ADD_FAILURE() << "no event " << event;
        return {};
    }
    bool PopupOpened(const std::string& name) {
        const auto& popups = Log().Popups();
        return std::find(popups.begin(), popups.end(), name) != popups.end();
    }

    std::unique_ptr<sim::Session> session;
};

}  // namespace testing_support
