#pragma once

// The coroutine library types under one name. Standard libraries that predate C++20's
// <coroutine> (libc++ 13, which the WebAssembly compiler ships) have them in
// <experimental/coroutine>, where the compiler also finds them.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
