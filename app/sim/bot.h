#pragma once

#include <cstdint>
#include <optional>

#include "app/sim/session.h"
#include "app/sim/shot.h"
#include "engine/core/random.h"

namespace sim {

// Plays by itself: aims each vehicle, once the board has settled, with the best of the shots a
// player would think of (AimShots: merges the goals need, vehicles of a grade to clear knocked
// into others of their grade), presses play at home, next after a win, retry after a failure,
// confirms every tip and buys power when it is offered.
class Bot {
public:
    // Frames between two presses, so that a popup closing under the finger is not pressed again.
    static constexpr long long PRESS_COOLDOWN = 45;
    // Most frames the bot waits for the board to come to rest before it aims.
    static constexpr int SETTLE_FRAMES = 120;
    // How far the bot's hand strays from its aim: degrees, and pull.
    static constexpr float ANGLE_SPREAD = 1.5f;
    static constexpr float PULL_SPREAD = 0.03f;

    // The bot's own generator varies its aim a little from run to run.
    explicit Bot(std::uint64_t seed) : random_(seed ^ 0xb07) {}

    void BeforeFrame(Session& session);
    // Shots begun since the bot was made.
    int Shots() const { return shots_; }

    // True once the bot has closed the popup of the table's last level won.
    bool ClosedTheFinish() const { return closedTheFinish_; }

private:
    Shot Aim(Session& session);

    engine::Random random_;
    std::optional<Shot> shot_;
    long long lastPress_ = -PRESS_COOLDOWN;
    int waiting_ = 0;  // frames waited for the board to settle before this shot
    int shots_ = 0;
    bool closedTheFinish_ = false;
};

}  // namespace sim
