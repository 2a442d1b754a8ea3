/*
 * Checks the scheduler with a bare host and no scene. The fixture plays the frame loop: Phase
 * moves the frame number on, sets the time and runs one phase. CountFrames adds one at each step,
 * so its counter shows how many steps the host's routine was given.
 */
#include "engine/routines/routine_scheduler.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The scheduler needs no scene: any RoutineHost can own routines.
struct PlainHost : RoutineHost {
    bool ended = false;
    bool RoutinesEnded() const override { return ended; }
};

// The coroutine keeps a reference to the counter, so the counter must live as long as the routine
// is stepped.
Routine CountFrames(int& steps) {
    for (;;) {
        ++steps;
        co_await NextFrame{};
    }
}

class RoutineSchedulerTest : public ::testing::Test {
protected:
    void Phase() {
        ++frame_;
        scheduler.SetTime(frame_, 0.0, 0.0);
        scheduler.RunPhase();
    }

    RoutineScheduler scheduler;
    PlainHost host;
    int steps = 0;
    unsigned long long frame_ = 1;
};

TEST_F(RoutineSchedulerTest, AHostThatHasEndedGetsNoFurtherStepAndLosesItsRoutines) {
    scheduler.SetTime(frame_, 0.0, 0.0);
    scheduler.Start(host, CountFrames(steps));
    Phase();
    // One step ran inside Start and one in the phase.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(scheduler.CountFor(host), 1u);
    host.ended = true;
    Phase();
    Phase();
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, StopAllEndsOnlyThatHostsRoutines) {
    PlainHost other;
    int otherSteps = 0;
    scheduler.SetTime(frame_, 0.0, 0.0);
    scheduler.Start(host, CountFrames(steps));
    scheduler.Start(other, CountFrames(otherSteps));
    scheduler.StopAll(host);
    Phase();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(otherSteps, 2);
    EXPECT_EQ(scheduler.CountFor(host), 0u);
    EXPECT_EQ(scheduler.CountFor(other), 1u);
}

}  // namespace
}  // namespace engine
