/*
 * Turns delayed and repeating calls into routines of a host behaviour, timed in game seconds.
 */
#include "engine/scene/timed_calls.h"

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

Routine InvokeRoutine(double delay, std::function<void()> fn) {
    co_await WaitGameSeconds{delay};
    fn();
}

Routine RepeatRoutine(Scene& scene, double delay, double period, std::function<void()> fn) {
    double due = scene.GameTime() + delay;
    for (;;) {
        // due lives in the coroutine frame, so the reference to it holds across waits.
        co_await WaitUntil{[&scene, &due] { return scene.GameTime() >= due; }};
        // Started at 0 with delay 1 and period 0.5, a first call at 1.1 still leaves 1.5 due next.
        due += period;
        fn();
    }
}

}  // namespace

void Invoke(Behaviour& host, double delay, std::function<void()> fn) {
    host.StartRoutine(InvokeRoutine(delay, std::move(fn)));
}

void InvokeRepeating(Behaviour& host, double delay, double period, std::function<void()> fn) {
    host.StartRoutine(RepeatRoutine(host.scene(), delay, period, std::move(fn)));
}

}  // namespace engine
