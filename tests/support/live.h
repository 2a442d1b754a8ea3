#pragma once

#include <stdexcept>

#include "engine/scene/handle.h"

namespace testing_support {

// The object behind a handle, which the test expects to be alive.
template <typename T>
T& Live(const engine::Handle<T>& handle) {
    T* object = handle.Get();
    if (object == nullptr) {
        throw std::logic_error("the handle's object has been destroyed");
    }
    return *object;
}

}  // namespace testing_support
