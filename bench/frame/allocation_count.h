#pragma once

#include <cstdint>

namespace bench {

// Heap allocations (malloc and its family, which operator new calls) in this process so far.
std::uint64_t AllocationCount();

}  // namespace bench
