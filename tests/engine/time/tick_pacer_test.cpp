#include "engine/time/tick_pacer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

// A pacer on a clock the test moves by the given gaps between drawn frames, and the ticks it
// gave each frame.
std::vector<int> TicksOver(const std::vector<std::chrono::microseconds>& gaps) {
    TickPacer::Clock::time_point now{};
    TickPacer pacer([&now] { return now; });
    std::vector<int> ticks;
    for (const std::chrono::microseconds gap : gaps) {
        now += gap;
        ticks.push_back(pacer.TicksDue());
    }
    return ticks;
}

std::vector<std::chrono::microseconds> Repeated(std::vector<std::chrono::microseconds> gaps,
                                                int times) {
    std::vector<std::chrono::microseconds> all;
    for (int i = 0; i < times; ++i) {
        all.insert(all.end(), gaps.begin(), gaps.end());
    }
    return all;
}

int Sum(const std::vector<int>& ticks) {
    int sum = 0;
    for (const int tick : ticks) {
        sum += tick;
    }
    return sum;
}

TEST(TickPacer, RunsAsManyTicksAsTheDisplaysFramesAskFor) {
    struct Case {
        std::string display;
        std::vector<std::chrono::microseconds> gaps;  // one second of frames
        std::vector<int> ticks;                       // per frame, repeating
    };
    for (const Case& c : {
             // At the tick's own rate, a frame a little early or late still runs one.
             Case{"60 Hz, jittery",
                  Repeated({16'000us, 17'300us, 15'200us, 18'166us}, 15),
                  {1, 1, 1, 1}},
             Case{"120 Hz", Repeated({8'333us, 8'334us}, 60), {0, 1}},
             Case{"30 Hz", Repeated({33'333us}, 30), {2}},
             Case{"48 Hz", Repeated({20'833us}, 48), {1, 1, 1, 2}},
         }) {
        const std::vector<int> ticks = TicksOver(c.gaps);
        EXPECT_NEAR(Sum(ticks), 60, 1) << c.display;
        // Past the first frames, the pattern of a steady display repeats.
        for (std::size_t i = 4; i < ticks.size(); ++i) {
            EXPECT_EQ(ticks[i], c.ticks[(i - 4) % c.ticks.size()]) << c.display << " frame " << i;
        }
    }
}

TEST(TickPacer, AStallRunsAtMostATenthOfASecondAndIsNotCaughtUpAfter) {
    const std::vector<int> ticks = TicksOver({16'667us, 2'000'000us, 16'667us, 16'667us});
    EXPECT_EQ(ticks, (std::vector<int>{1, TickPacer::MAX_TICKS, 1, 1}));
}

TEST(TickPacer, TimeBeforeARestartCountsForNothing) {
    TickPacer::Clock::time_point now{};
    TickPacer pacer([&now] { return now; });
    now += 10ms;
    EXPECT_EQ(pacer.TicksDue(), 0);
    now += 5s;  // the window was away
    pacer.Restart();
    now += 10ms;
    EXPECT_EQ(pacer.TicksDue(), 0);  // 10 ms since the restart: the 10 ms before it are gone
    now += 10ms;
    EXPECT_EQ(pacer.TicksDue(), 1);
}

}  // namespace
}  // namespace engine
