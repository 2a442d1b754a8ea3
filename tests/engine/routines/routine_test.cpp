/*
 * Checks how routines started on a behaviour run within a scene. The first step runs inside
 * StartRoutine and the later ones as frames go by; most routines log text with the frame number,
 * so a test can compare both order and timing. Further tests end routines early, through the host,
 * from inside a step or by an exception, and check timed calls on a host.
 */
#include "engine/routines/routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/timed_calls.h"
#include "tests/support/scene_fixture.h"

namespace engine {
namespace {

struct Host : Behaviour {};

class RoutineTest : public testing_support::SceneFixture {
protected:
    Node& node = scene.CreateNode("host");
    Host& host = node.AddBehaviour<Host>();
    std::vector<std::string> log;
};

// The log and the scene are held by reference across the waits, so both must outlive the routine.
Routine Steps(std::vector<std::string>& log, Scene& scene) {
    log.push_back("first@" + std::to_string(scene.FrameCount()));
    co_await NextFrame{};
    log.push_back("second@" + std::to_string(scene.FrameCount()));
    co_await NextFrame{};
    log.push_back("third@" + std::to_string(scene.FrameCount()));
}

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCallThenOneStepAFrame) {
    Frames(3);
    host.StartRoutine(Steps(log, scene));
    EXPECT_EQ(log, (std::vector<std::string>{"first@3"}));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first@3", "second@4", "third@5"}));
    EXPECT_EQ(scene.routines().Count(), 0u);
}

Routine WaitReal(std::vector<std::string>& log, Scene& scene, double seconds) {
    co_await WaitRealSeconds{seconds};
    log.push_back("woke@" + std::to_string(scene.FrameCount()));
}

TEST_F(RoutineTest, RealTimeWaitEndsAtTheFirstFrameReachingIt) {
    host.StartRoutine(WaitReal(log, scene, 0.5));
    // 29 frames are 29 / 60 = 0.483 s, just short of the half second.
    Frames(29);
    EXPECT_TRUE(log.empty());
    Frames(2);
    ASSERT_EQ(log.size(), 1u);
    // 0.5 s at 60 frames per second is reached in frame 30 or 31 depending on rounding.
    EXPECT_TRUE(log[0] == "woke@30" || log[0] == "woke@31") << log[0];
}

// The wait begins in frame 1 and is already over by the clock, yet the routine still gives up the
// rest of that frame and wakes in frame 2.
TEST_F(RoutineTest, ZeroWaitStillEndsInALaterFrame) {
    Frames(1);
    host.StartRoutine(WaitReal(log, scene, 0.0));
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"woke@2"}));
}

Routine UntilFlag(std::vector<std::string>& log, const bool& flag) {
    // The flag is captured by reference; a copy would stay false and the wait would never end.
    co_await WaitUntil{[&flag] { return flag; }};
    log.push_back("done");
}

TEST_F(RoutineTest, WaitUntilResumesOnceTheConditionHolds) {
    bool flag = false;
    host.StartRoutine(UntilFlag(log, flag));
    Frames(5);
    EXPECT_TRUE(log.empty());
    flag = true;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(RoutineTest, RoutinesEndSilentlyWithTheirHost) {
    struct Case {
        const char* what;
        std::function<void(Node&, Host&)> end;
        bool destroys;
    };
    const Case cases[] = {
        {"host deactivated", [](Node& n, Host&) { n.SetActive(false); }, false},
        {"parent deactivated", [](Node& n, Host&) { n.Parent()->SetActive(false); }, false},
        {"host destroyed", [](Node& n, Host&) { n.Destroy(); }, true},
        {"routines stopped", [](Node&, Host& h) { h.StopAllRoutines(); }, false},
    };
    for (const Case& c : cases) {
        Node& parent = scene.CreateNode("parent");
        Node& n = parent.CreateChild("n");
        Host& h = n.AddBehaviour<Host>();
        std::vector<std::string> steps;
        // The first step has logged its line when this returns, so one entry at the checks below
        // means that no later step ran.
        h.StartRoutine(Steps(steps, scene));
        c.end(n, h);
        Frames(3);
        EXPECT_EQ(steps.size(), 1u) << c.what;
        EXPECT_EQ(scene.routines().Count(), 0u) << c.what;
        // Coming back does not resume what was ended.
        parent.SetActive(true);
        // A destroyed node was freed at the end of a frame above, so n may not be touched; the
        // parent still exists in all four cases.
        if (!c.destroys) {
            n.SetActive(true);
        }
        Frames(2);
        EXPECT_EQ(steps.size(), 1u) << c.what << ": reactivation must not resume the routine";
    }
}

// The first step normally runs inside the call, so an empty log shows that the routine was refused
// outright and not merely held back until the node is active.
TEST_F(RoutineTest, AnInactiveHostStartsNothing) {
    node.SetActive(false);
    host.StartRoutine(Steps(log, scene));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scene.routines().Count(), 0u);
}

Routine StopsItsOwnHost(std::vector<std::string>& log, Host& host) {
    co_await NextFrame{};
    host.StopAllRoutines();
    log.push_back("rest of the step runs");
    co_await NextFrame{};
    log.push_back("never");
}

// A running coroutine cannot be destroyed under its own feet. The stop takes effect at the next
// co_await, where the routine is dropped instead of waiting.
TEST_F(RoutineTest, StoppingTheHostFromInsideAStepEndsTheRoutineAfterThatStep) {
    host.StartRoutine(StopsItsOwnHost(log, host));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"rest of the step runs"}));
    EXPECT_EQ(scene.routines().Count(), 0u);
}

Routine Restarts(std::vector<std::string>& log, Host& host, Scene& scene) {
    co_await NextFrame{};
    // The clip-driven pattern: stop everything on the object, then start the follow-up.
    host.StopAllRoutines();
    host.StartRoutine(Steps(log, scene));
}

// The stop covers the routines that exist when it is called, so the one started after it in the
// same step is kept. Restarts resumes in frame 1, which is why the new routine logs first@1 and
// then one line in each of the next two frames.
TEST_F(RoutineTest, ARoutineStartedAfterStoppingItsHostKeepsRunning) {
    host.StartRoutine(Restarts(log, host, scene));
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"first@1", "second@2", "third@3"}));
}

Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("layer is none");
}

// The frame resumes the routine past its wait, and the throw passes through the scheduler to the
// caller of Frames. The routine is removed all the same.
TEST_F(RoutineTest, AnExceptionInAStepReachesTheFrameLoop) {
    host.StartRoutine(Throws());
    EXPECT_THROW(Frames(1), std::runtime_error);
    EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST_F(RoutineTest, TimedCallsRunAfterTheirDelayAndRepeatWithoutDrift) {
    int once = 0;
    int ticks = 0;
    Invoke(host, 1.0, [&] { ++once; });
    InvokeRepeating(host, 1.0, 1.0, [&] { ++ticks; });
    Frames(59);
    EXPECT_EQ(once, 0);
    Frames(2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(ticks, 1);
    // This makes 601 frames, just over 10 s, so ticks fall at 1, 2 and so on up to 10 s. If each
    // repeat came one frame late and the next counted from there, ticks would be 61 frames apart
    // and only 9 would fit.
    Frames(60 * 9);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(ticks, 10);
    node.SetActive(false);
    Frames(120);
    EXPECT_EQ(ticks, 10);
}

}  // namespace
}  // namespace engine
