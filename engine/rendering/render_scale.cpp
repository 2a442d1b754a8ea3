/*
 * Trades sharpness for speed: AddFrame judges recent frame times and moves the scale a step down
 * or up, and either change clears the history, so frames drawn at the old scale never count
 * against the new one.
 */
#include "engine/rendering/render_scale.h"

#include <algorithm>

namespace engine {

RenderScale::RenderScale(float deviceScale) : device_(deviceScale), scale_(Highest()) {}

float RenderScale::Highest() const {
    return std::min(device_, MAX_SCALE);
}

// At a density of 1 or less this equals Highest(), so the scale never moves.
float RenderScale::Lowest() const {
    return std::min(device_, 1.0f);
}

void RenderScale::SetDeviceScale(float deviceScale) {
    if (deviceScale == device_) {
        return;
    }
    *this = RenderScale(deviceScale);
}

bool RenderScale::AddFrame(double milliseconds) {
    const bool isLong = milliseconds > LONG_FRAME_MS;
    recent_.push_back(isLong);
    // A frame between the two limits breaks the run without counting as long.
    shortRun_ = milliseconds <= SHORT_FRAME_MS ? shortRun_ + 1 : 0;

    const auto longFrames =
        static_cast<std::size_t>(std::count(recent_.begin(), recent_.end(), true));
    // Five long frames suffice, even before the window is full.
    if (longFrames * 4 >= WINDOW && scale_ > Lowest()) {
        // Too many pixels for this device: fewer, and a step up that led here waits longer.
        if (raised_) {
            patience_ = std::min(patience_ * 2, MAX_PATIENCE);
        }
        scale_ = std::max(scale_ - STEP, Lowest());
        raised_ = false;
        recent_.clear();
        shortRun_ = 0;
        return true;
    }
    if (recent_.size() >= WINDOW) {
        recent_.erase(recent_.begin());
        if (longFrames == 0) {
            raised_ = false;  // the last step up held
        }
    }
    if (shortRun_ >= patience_ && scale_ < Highest()) {
        // From 1.5 at density 1.6, this gives 1.6, not 1.75.
        scale_ = std::min(scale_ + STEP, Highest());
        raised_ = true;
        recent_.clear();
        shortRun_ = 0;
        return true;
    }
    return false;
}

}  // namespace engine
