#pragma once

// engine/routines/: Routines: coroutines owned by a host and stepped once a frame by the scheduler.

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/coroutine.h"
#include "engine/routines/routine_frames.h"

namespace engine {

class RoutineScheduler;

// What a suspended routine waits for before its next step. Every wait ends in a later frame than
// the one it began in, so a routine never runs two steps in one frame.
struct RoutineWake {
    enum class Kind { NextFrame, RealTime, GameTime, Condition };
    Kind kind = Kind::NextFrame;
    unsigned long long sinceFrame = 0;  // frame in which the wait began
    double until = 0.0;                 // seconds of real or game time, for the timed kinds
    std::function<bool()> condition;    // for Kind::Condition
};

// A routine: a C++20 coroutine owned by a host behaviour and stepped by the scene's scheduler.
// Write one as a function returning Routine that co_awaits NextFrame, WaitRealSeconds,
// WaitGameSeconds or WaitUntil; start it with Behaviour::StartRoutine, which runs the first step
// at once, inside that call.
class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        RoutineWake wake;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
        static void* operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RoutineFrames::Free(frame, size);
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine over to the scheduler, which then owns it.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// Resume in the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resume once this many seconds of real time have passed (checked once a frame).
struct WaitRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resume once this many seconds of game time (the sum of frame times) have passed.
struct WaitGameSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resume in the first later frame whose routine phase finds the condition true.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
