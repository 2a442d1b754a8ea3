#pragma once

namespace engine {

// What the scheduler needs of the owner of routines (a behaviour): whether it has gone, so that
// its routines take no further step.
class RoutineHost {
public:
    virtual ~RoutineHost() = default;
    virtual bool RoutinesEnded() const = 0;
};

}  // namespace engine
