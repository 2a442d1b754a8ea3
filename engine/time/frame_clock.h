#pragma once

#include <chrono>

namespace engine {

// The two clocks of one frame.
struct FrameTiming {
    float deltaTime = 0.0f;  // seconds of frame time since the previous frame
    double realTime = 0.0;   // seconds of real time since the clock started
};

// Where frames get their time from: the system clock in the desktop game, a fixed step in the
// headless runner so that runs are reproducible.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual FrameTiming NextFrame() = 0;
};

// Advances both clocks by the same fixed step every frame.
class FixedStepClock : public FrameClock {
public:
    explicit FixedStepClock(float step = 1.0f / 60.0f) : step_(step) {}
    FrameTiming NextFrame() override {
        frames_ += 1;
        return {step_, static_cast<double>(step_) * static_cast<double>(frames_)};
    }

private:
    float step_;
    unsigned long long frames_ = 0;  // counting frames keeps real time free of summed rounding
};

// Reads the system's steady clock. The frame time is capped so that a stall (a debugger, a
// suspended window) does not become one huge step.
class SystemFrameClock : public FrameClock {
public:
    explicit SystemFrameClock(float maxDelta = 0.1f)
        : maxDelta_(maxDelta), start_(std::chrono::steady_clock::now()), last_(start_) {}
    FrameTiming NextFrame() override {
        const auto now = std::chrono::steady_clock::now();
        float delta = std::chrono::duration<float>(now - last_).count();
        last_ = now;
        if (delta > maxDelta_) {
            delta = maxDelta_;
        }
        return {delta, std::chrono::duration<double>(now - start_).count()};
    }

private:
    float maxDelta_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace engine
