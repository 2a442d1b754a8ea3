/*
 * Turns each co_await into a wake record in the coroutine's own promise, which the scheduler tests
 * in later frames; nothing is resumed from here.
 */
#include "engine/routines/routine.h"

#include "engine/routines/routine_scheduler.h"

namespace engine {
namespace {

void Suspend(Routine::Handle handle, RoutineWake wake) {
    RoutineScheduler& scheduler = *handle.promise().scheduler;
    // Replaces the 0 the awaiters pass, so that the wait cannot end in this same frame.
    wake.sinceFrame = scheduler.Frame();
    handle.promise().wake = std::move(wake);
}

}  // namespace

void NextFrame::await_suspend(Routine::Handle handle) const {
    Suspend(handle, {RoutineWake::Kind::NextFrame, 0, 0.0, {}});
}

void WaitRealSeconds::await_suspend(Routine::Handle handle) const {
    // Counted from the scheduler's clock: 0.5 s awaited at 10.0 is due once that clock reads 10.5
    // or more.
    const double until = handle.promise().scheduler->RealTime() + seconds;
    Suspend(handle, {RoutineWake::Kind::RealTime, 0, until, {}});
}

void WaitGameSeconds::await_suspend(Routine::Handle handle) const {
    const double until = handle.promise().scheduler->GameTime() + seconds;
    Suspend(handle, {RoutineWake::Kind::GameTime, 0, until, {}});
}

void WaitUntil::await_suspend(Routine::Handle handle) const {
    Suspend(handle, {RoutineWake::Kind::Condition, 0, 0.0, condition});
}

}  // namespace engine
