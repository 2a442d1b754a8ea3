#include "engine/time/tick_pacer.h"

#include <utility>

namespace engine {
namespace {

// One tick in the pacer's units (sixtieths of a nanosecond): a second's nanoseconds.
constexpr std::int64_t TICK = 1'000'000'000;
constexpr std::int64_t EARLY = TICK / 8;

}  // namespace

TickPacer::TickPacer(std::function<Clock::time_point()> now, int maxTicks)
    : now_(std::move(now)), maxTicks_(maxTicks), last_(now_()) {}

int TickPacer::TicksDue() {
    const Clock::time_point now = now_();
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - last_).count();
    last_ = now;
    // A clock that went back (it never should) gives no time.
    owed_ += elapsed > 0 ? elapsed * TICKS_PER_SECOND : 0;
    const std::int64_t due = (owed_ + EARLY) / TICK;
    if (due > maxTicks_) {
        owed_ = 0;
        return maxTicks_;
    }
    owed_ -= due * TICK;
    return static_cast<int>(due);
}

void TickPacer::Restart() {
    last_ = now_();
    owed_ = 0;
}

}  // namespace engine
