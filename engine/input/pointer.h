#pragma once

#include <glm/vec2.hpp>

namespace engine {

// The primary pointer (a touch or the mouse) as of the current frame. The app writes it before
// the frame runs; the interface looks at it first and may claim a press so the game does not see
// it.
struct Pointer {
    bool wentDown = false;  // pressed during this frame
    bool released = false;  // lifted during this frame
    bool held = false;      // down at the end of this frame
    bool claimedByUi = false;
    glm::vec2 position{0.0f};  // screen pixels, origin at the bottom left

    // What the game sees once the interface had its look.
    bool GameWentDown() const { return wentDown && !claimedByUi; }
    bool GameReleased() const { return released; }

    // Moves on to the next frame: the edges last one frame only.
    void NextFrame() {
        wentDown = false;
        released = false;
        claimedByUi = false;
    }
};

}  // namespace engine
