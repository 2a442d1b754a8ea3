#include "engine/routines/routine_frames.h"

#include <new>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t GRAIN = 64;           // bytes: frames are kept in sizes of this step
constexpr std::size_t LARGEST_KEPT = 4096;  // bytes: larger frames go back to the heap
constexpr std::size_t KEPT_PER_SIZE = 256;  // frames: beyond this many free ones, let go

struct Pool {
    std::vector<std::vector<void*>> freeBySize =
        std::vector<std::vector<void*>>(LARGEST_KEPT / GRAIN + 1);
};

// Never destroyed: a routine may end after static destructors have run (a scene kept in a
// static), and its frame must still find the pool.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

std::size_t SizeClass(std::size_t size) {
    return (size + GRAIN - 1) / GRAIN;
}

}  // namespace

void* RoutineFrames::Allocate(std::size_t size) {
    const std::size_t sizeClass = SizeClass(size);
    if (sizeClass * GRAIN > LARGEST_KEPT) {
        return ::operator new(size);
    }
    std::vector<void*>& free = ThePool().freeBySize[sizeClass];
    if (free.empty()) {
        return ::operator new(sizeClass* GRAIN);
    }
    void* frame = free.back();
    free.pop_back();
    return frame;
}

void RoutineFrames::Free(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = SizeClass(size);
    if (sizeClass * GRAIN > LARGEST_KEPT) {
        ::operator delete(frame);
        return;
    }
    std::vector<void*>& free = ThePool().freeBySize[sizeClass];
    if (free.size() >= KEPT_PER_SIZE) {
        ::operator delete(frame);
        return;
    }
    try {
        free.push_back(frame);
    } catch (const std::bad_alloc&) {
        ::operator delete(frame);
    }
}

}  // namespace engine
