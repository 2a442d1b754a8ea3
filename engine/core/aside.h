#pragma once

// engine/core/: Small pieces every part of the engine may use: work set aside on a thread, the
// seeded random generator, rays, JSON text bounds, coroutines and one background worker.

#include <future>
#include <type_traits>
#include <utility>

namespace engine {

// Runs `work` on a thread of its own, so that the caller can go on with something else until it
// asks the future for the result. Where there are no threads (a web build without them) the work
// runs when the result is first asked for instead.
template <typename Work>
std::future<std::invoke_result_t<Work>> RunAside(Work work) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return std::async(std::launch::deferred, std::move(work));
#else
    return std::async(std::launch::async, std::move(work));
#endif
}

}  // namespace engine
