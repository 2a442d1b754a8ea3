#pragma once

#include "app/sim/session.h"

namespace sim {

// One shot played over frames as a finger would: down on the vehicle on the launch area, a
// steady pull to the ground point of the aim over DRAG_FRAMES frames, then up. Call BeforeFrame
// once before each frame until it returns true.
class Shot {
public:
    static constexpr int DRAG_FRAMES = 8;

    // moves: frames of pulling between the touch and the release (the release comes in the
    // frame after the last), 0 or more.
    // exact: each move aims through the camera as the drag will read it, so that the pull ends
    // on exactly that aim and pull (a replay's shot); otherwise, as a finger aims, through the
    // camera as it was at the touch.
    Shot(float angle, float pull, int moves = DRAG_FRAMES, bool exact = false)
        : angle_(angle), pull_(pull), moves_(moves), exact_(exact) {}

    // Whether the turn machine waits for a touch on a vehicle on the launch area.
    static bool CanStart(Session& session);

    // Sets the pointer for the coming frame; true once the finger has been lifted.
    bool BeforeFrame(Session& session);

private:
    float angle_;
    float pull_;
    int moves_;
    bool exact_;
    int phase_ = 0;  // 0: not touched; 1..moves_: pulling; then lifted
    glm::vec2 from_{0.0f};
    glm::vec2 to_{0.0f};
};

}  // namespace sim
