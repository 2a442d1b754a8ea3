#pragma once

#include <memory>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/routines/routine_host.h"

namespace engine {

// Owns every running routine and steps them in the frame's routine phase.
//
// Rules the game relies on:
// - Start runs the routine's first step inside the call.
// - A wait ends in a later frame than the one it began in.
// - StopAll ends a host's routines silently: no further step runs. A routine that stops its own
//   host's routines from inside a step finishes that step and is then dropped.
// - A host whose RoutinesEnded() is true gets no further step either; its routines are dropped
//   in the next phase.
// - A routine that throws passes the exception to whoever resumed it (Start, or RunPhase).
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // The clocks the waits compare against; the scene sets them at the start of every frame.
    void SetTime(unsigned long long frame, double realTime, double gameTime);
    unsigned long long Frame() const { return frame_; }
    double RealTime() const { return realTime_; }
    double GameTime() const { return gameTime_; }

    void Start(RoutineHost& host, Routine routine);
    void StopAll(const RoutineHost& host);

    // Resumes every routine whose wait is over. Routines started during the phase wait for a
    // later frame.
    void RunPhase();

    // Number of routines that are alive (waiting or running).
    std::size_t Count() const;
    std::size_t CountFor(const RoutineHost& host) const;

private:
    struct Entry {
        const RoutineHost* host = nullptr;
        Routine::Handle handle;
        bool running = false;
        bool cancelled = false;
    };

    bool IsDue(const RoutineWake& wake) const;
    // Runs one step; destroys the coroutine when it is done or was cancelled during the step.
    void Step(Entry& entry);
    void Drop(Entry& entry);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> spareEntries_;  // of ended routines, for the next ones
    unsigned long long frame_ = 0;
    double realTime_ = 0.0;
    double gameTime_ = 0.0;
    int phaseDepth_ = 0;
};

}  // namespace engine
