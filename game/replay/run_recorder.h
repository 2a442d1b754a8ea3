#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/replay/replay_code.h"

namespace game {

// Writes down a level run as a replay code needs it: where the level started from, then once
// play opens, the frames of play and each shot in them. The game controller feeds it; at a win
// it gives the run's code.
//
// Frames count the game's frames from the level's start, and frames of play from the one after
// play opened (1, 2 ...): frames the game stands still in (the pause menu, the app away) are not
// counted.
class RunRecorder {
public:
    // The level starts: its level, tier and the seed the generator was set to. Forgets the last
    // run.
    void StartLevel(const ReplayLevel& level, int tier, std::uint64_t seed);
    // A one-time tip opened at the level's start.
    void ShowTip() { code_.tipShown = true; }
    // Play opens (after the start animation and any tip): frames of play count from here.
    void OpenPlay();
    // A frame of the game begins; the shots it sees belong to it.
    void Frame();
    // A touch took the vehicle on the launch area in this frame.
    void TakeVehicle();
    // The vehicle taken was let go in this frame: a shot of that aim (hundredths of a degree)
    // and pull (thousandths).
    void Shoot(int angleSteps, int pullSteps);
    // The drag ended with no shot (a tap, a pull taken back). A code holds no such drag: the run
    // can no longer be shared.
    void CancelDrag();

    // The frames since the level's start, and of play (0 before play opens).
    int LevelFrames() const { return frames_; }
    int PlayFrames() const { return open_ ? frames_ - code_.opening : 0; }
    bool PlayOpen() const { return open_; }

    // The code of the run won in this frame with these stars, or nothing when the run cannot be
    // written as one (a drag given up, no shot, longer than a code holds).
    std::optional<ReplayCode> Win(int stars) const;

private:
    ReplayCode code_;
    bool open_ = false;
    bool shareable_ = true;
    int frames_ = 0;       // since the level's start
    int takenAt_ = 0;      // the frame of play of the touch that took the vehicle held
    int lastRelease_ = 0;  // the frame of play of the last shot's release, or 0
};

}  // namespace game
