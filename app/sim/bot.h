#pragma once

#include <cstdint>
#include <optional>

#include "app/sim/session.h"
#include "app/sim/shot.h"
#include "engine/core/random.h"

namespace sim {

// Plays by itself: aims each vehicle at the nearest vehicle of its grade on the board, presses
// play at home, next after a win, retry after a failure, confirms every tip and buys power when
// it is offered.
class Bot {
public:
    // Frames between two presses, so that a popup closing under the finger is not pressed again.
    static constexpr long long PRESS_COOLDOWN = 45;
    // Most frames the bot waits for the board to come to rest before it aims.
    static constexpr int SETTLE_FRAMES = 120;

    // The bot's own generator varies its aim a little from run to run.
    explicit Bot(std::uint64_t seed) : random_(seed ^ 0xb07) {}

    void BeforeFrame(Session& session);

    // True once the bot has closed the popup of the table's last level won.
    bool ClosedTheFinish() const { return closedTheFinish_; }

private:
    Shot Aim(Session& session);

    engine::Random random_;
    std::optional<Shot> shot_;
    long long lastPress_ = -PRESS_COOLDOWN;
    int waiting_ = 0;  // frames waited for the board to settle before this shot
    bool closedTheFinish_ = false;
};

}  // namespace sim
