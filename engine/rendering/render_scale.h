#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// How many drawn pixels a screen gets per pixel of its layout (a page's CSS pixel): the
// device's own density, at most MAX_SCALE, since past two a phone's screen looks no sharper and
// every drawn pixel costs the GPU. While frames run long the scale steps down, to no less than
// 1 (or the device's density, when that is below 1); once they run short for a while it steps
// back up, waiting longer each time a step up proved too much.
class RenderScale {
public:
    static constexpr float MAX_SCALE = 2.0f;
    static constexpr float STEP = 0.25f;
    // A frame longer than this missed its display refresh, milliseconds (60 Hz plus slack).
    static constexpr double LONG_FRAME_MS = 25.0;
    // Frames of this length or less leave room for more pixels, milliseconds.
    static constexpr double SHORT_FRAME_MS = 18.0;
    // Frames judged together: a quarter of them long steps down.
    static constexpr std::size_t WINDOW = 20;
    // Short frames in a row before the first step up; doubled after each step up that had to
    // be taken back, up to MAX_PATIENCE.
    static constexpr std::size_t PATIENCE = 120;
    static constexpr std::size_t MAX_PATIENCE = 3840;

    // deviceScale: the device's pixels per layout pixel (devicePixelRatio).
    explicit RenderScale(float deviceScale);

    // Pixels per layout pixel to draw at now.
    float Scale() const { return scale_; }
    // The device's density changed (a window dragged to another screen): starts again from it.
    void SetDeviceScale(float deviceScale);
    // One frame took `milliseconds` from the last; returns whether Scale() changed.
    bool AddFrame(double milliseconds);

private:
    float Highest() const;
    float Lowest() const;

    float device_;
    float scale_;
    std::vector<bool> recent_;  // long frames since the last change, at most WINDOW
    std::size_t shortRun_ = 0;  // short frames in a row
    std::size_t patience_ = PATIENCE;
    bool raised_ = false;  // the last change was a step up, and no long window followed yet
};

}  // namespace engine
