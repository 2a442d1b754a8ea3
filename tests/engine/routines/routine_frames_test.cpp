#include "engine/routines/routine_frames.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

TEST(RoutineFrames, AFreedFrameServesTheNextRoutineOfItsSize) {
    void* first = RoutineFrames::Allocate(200);
    std::memset(first, 0xab, 200);  // the whole size asked for is usable
    RoutineFrames::Free(first, 200);
    void* again = RoutineFrames::Allocate(240);  // the same class: up to 256 bytes
    EXPECT_EQ(again, first);
    void* other = RoutineFrames::Allocate(900);
    EXPECT_NE(other, first) << "a larger frame never gets a smaller one's storage";
    RoutineFrames::Free(other, 900);
    RoutineFrames::Free(again, 240);
}

}  // namespace
}  // namespace engine
