#pragma once

// engine/input/: Input: the primary pointer as the app writes it before each frame.

#include <glm/vec2.hpp>

namespace engine {

// The primary pointer (a touch or the mouse) as of the current frame. The app writes it before
// the frame runs, through Press, Move and Release, so no edge of the frame is lost: a quick click
// whose press and release both fall between two frames leaves wentDown, released and
// pressReleased set. The interface looks at it first and may claim a press so the game does not
// see it. A touch can also end by a cancel (the system took it, a second finger came, the app
// went away): it then means nothing, neither a click nor a shot.
struct Pointer {
    bool wentDown = false;       // pressed during this frame
    bool released = false;       // lifted during this frame
    bool pressReleased = false;  // this frame's press was also lifted within this frame
    bool cancelled = false;      // an earlier frame's press was cancelled during this frame
    bool held = false;           // down at the end of this frame
    bool claimedByUi = false;
    glm::vec2 position{0.0f};  // screen pixels, origin at the bottom left

    void Press(glm::vec2 at) {
        position = at;
        wentDown = true;
        pressReleased = false;  // a press after a release starts a new touch
        held = true;
    }
    void Move(glm::vec2 at) { position = at; }
    void Release(glm::vec2 at) {
        position = at;
        released = true;
        pressReleased = wentDown;
        held = false;
    }
    // Ends the touch held now without a release. A press of this same frame is dropped as if it
    // never came; one of an earlier frame ends with `cancelled`.
    void Cancel() {
        if (wentDown) {
            wentDown = false;
            pressReleased = false;
        } else if (held) {
            cancelled = true;
        }
        held = false;
    }

    // What the game sees once the interface had its look.
    bool GameWentDown() const { return wentDown && !claimedByUi; }
    bool GameReleased() const { return released; }

    // Moves on to the next frame: the edges last one frame only.
    void NextFrame() {
        wentDown = false;
        released = false;
        pressReleased = false;
        cancelled = false;
        claimedByUi = false;
    }
};

}  // namespace engine
