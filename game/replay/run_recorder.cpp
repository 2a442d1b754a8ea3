/*
 * Turns a running frame counter into the relative waits and holds of a replay code. StartLevel
 * comes first, then OpenPlay, then TakeVehicle before each Shoot. A cancelled or unusable shot
 * bars the run from Win until the next StartLevel.
 */
#include "game/replay/run_recorder.h"

namespace game {

void RunRecorder::StartLevel(const ReplayLevel& level, int tier, std::uint64_t seed) {
    code_ = ReplayCode{};
    code_.level = level;
    code_.tier = tier;
    code_.seed = seed;
    open_ = false;
    shareable_ = true;
    frames_ = 0;
    takenAt_ = 0;
    lastRelease_ = 0;
}

void RunRecorder::OpenPlay() {
    open_ = true;
    code_.opening = frames_;
}

void RunRecorder::Frame() {
    ++frames_;
}

void RunRecorder::TakeVehicle() {
    takenAt_ = PlayFrames();
}

void RunRecorder::Shoot(int angleSteps, int pullSteps) {
    ReplayShot shot;
    // A release at play frame 30, a touch at 50 and the next release at 58 give wait 20 and hold
    // 8.
    shot.wait = takenAt_ - lastRelease_;
    shot.hold = PlayFrames() - takenAt_;
    shot.angle = angleSteps;
    shot.pull = pullSteps;
    if (shot.hold < 1 || code_.shots.size() >= ReplayCode::MAX_SHOTS) {
        shareable_ = false;
    } else {
        code_.shots.push_back(shot);
    }
    lastRelease_ = PlayFrames();
}

void RunRecorder::CancelDrag() {
    shareable_ = false;
}

std::optional<ReplayCode> RunRecorder::Win(int stars) const {
    if (!open_ || !shareable_ || code_.shots.empty() || frames_ > ReplayCode::MAX_FRAMES) {
        return std::nullopt;
    }
    ReplayCode code = code_;
    code.stars = stars;
    code.winFrame = PlayFrames();
    return code;
}

}  // namespace game
