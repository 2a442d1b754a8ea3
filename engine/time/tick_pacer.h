#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

// Paces a game that advances in fixed ticks (1/60 s, the physics' step and the headless
// runner's frame) by a real clock: before each drawn frame, TicksDue says how many ticks the
// time since the last call asks for. A display faster than the tick draws some frames with
// none, a slower one runs several in one. What is left over carries on to the next call, and a
// frame up to an eighth of a tick early counts as on time, so a display at the tick's own rate
// runs one tick a frame despite its jitter. A stall (a debugger, a busy machine) runs at most
// maxTicks and drops the rest, so that catching up never spirals.
class TickPacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int TICKS_PER_SECOND = 60;
    static constexpr int MAX_TICKS = 6;  // a tenth of a second

    // now: the clock read (the steady clock unless a test gives its own).
    explicit TickPacer(std::function<Clock::time_point()> now = &Clock::now,
                       int maxTicks = MAX_TICKS);

    // The ticks to run before the coming frame is drawn, from 0 to maxTicks.
    int TicksDue();
    // The time since the last call counts for nothing: the game stood still (the window away).
    void Restart();

private:
    std::function<Clock::time_point()> now_;
    int maxTicks_;
    Clock::time_point last_;
    // Time due and not yet run, in sixtieths of a nanosecond, so that ticks are counted exactly.
    std::int64_t owed_ = 0;
};

}  // namespace engine
