#pragma once

namespace engine {

// The two clocks of one frame.
struct FrameTiming {
    float deltaTime = 0.0f;  // seconds of frame time since the previous frame
    double realTime = 0.0;   // seconds of real time since the clock started
};

// Where frames get their time from. The game's frames are fixed steps everywhere, so that runs
// are reproducible; a window paces them by the system clock (TickPacer).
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

}  // namespace engine
