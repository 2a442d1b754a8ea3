#pragma once

#include "app/sim/session.h"

namespace sim {

// One shot played over frames as a finger would: down on the vehicle on the launch area, a
// steady pull to the ground point of the aim over DRAG_FRAMES frames, then up. Call BeforeFrame
// once before each frame until it returns true.
class Shot {
public:
    static constexpr int DRAG_FRAMES = 8;

    Shot(float angle, float pull) : angle_(angle), pull_(pull) {}

    // Whether the turn machine waits for a touch on a vehicle on the launch area.
    static bool CanStart(Session& session);

    // Sets the pointer for the coming frame; true once the finger has been lifted.
    bool BeforeFrame(Session& session);

private:
    float angle_;
    float pull_;
    int phase_ = 0;  // 0: not touched; 1..DRAG_FRAMES: pulling; then lifted
    glm::vec2 from_{0.0f};
    glm::vec2 to_{0.0f};
};

}  // namespace sim
