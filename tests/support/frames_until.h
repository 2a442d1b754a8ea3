#pragma once

#include <gtest/gtest.h>

namespace testing_support {

// Runs frames (one call of `frame` each) until `done` holds; returns how many ran. Fails the
// test when the limit is reached first.
template <typename Frame, typename Done>
int RunFramesUntil(Frame frame, Done done, int limit) {
    for (int i = 1; i <= limit; ++i) {
        frame();
        if (done()) {
            return i;
        }
    }
    ADD_FAILURE() << "condition not reached within " << limit << " frames";
    return limit;
}

}  // namespace testing_support
