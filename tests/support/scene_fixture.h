#pragma once

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "tests/support/frames_until.h"

namespace testing_support {

// A scene run at a steady 60 frames per second, frame time and real time advancing together.
class SceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            realTime_ += kFrame;
            scene.RunFrame(kFrame, realTime_);
        }
    }
    // Runs frames until the predicate holds; fails the test after the limit.
    template <typename Predicate>
    int FramesUntil(Predicate done, int limit = 6000) {
        return testing_support::RunFramesUntil([this] { Frames(1); }, done, limit);
    }

    engine::Scene scene;
    double realTime_ = 0.0;
};

}  // namespace testing_support
