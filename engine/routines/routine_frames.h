#pragma once

#include <cstddef>

namespace engine {

// Storage for the frames of routines. A freed frame is kept by its size and handed out again, so
// that routines started over and over in steady play (timed calls, the play-time counter, effect
// sequences) allocate nothing once the first of each kind has run. Main thread only, like every
// routine.
class RoutineFrames {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size) noexcept;
};

}  // namespace engine
