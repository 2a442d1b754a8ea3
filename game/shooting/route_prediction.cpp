#include "game/shooting/route_prediction.h"

#include <algorithm>
#include <cmath>

namespace game::RoutePrediction {

float SlideDistance(float speed, const SlideMotion& motion) {
    if (!(speed > 0.0f) || !(motion.step > 0.0f)) {
        return 0.0f;
    }
    const float damping =
        std::pow(1.0f - std::clamp(motion.linearDamping, 0.0f, 1.0f), motion.step);
    const float gravity = std::max(motion.gravity, 0.0f);
    const float friction = std::max(motion.friction, 0.0f);
    const auto steps = static_cast<int>(std::ceil(LONGEST_SLIDE / motion.step));
    float height = std::max(motion.dropHeight, 0.0f);  // of the bottom above the ground
    float fall = 0.0f;                                 // upward speed
    float travel = 0.0f;
    for (int i = 0; i < steps && speed > 0.0f; ++i) {
        speed *= damping;
        fall = fall * damping - gravity * motion.step;
        // The ground takes what would carry the vehicle into it within this step, and its
        // friction grows with that push.
        float pushed = 0.0f;
        if (height + fall * motion.step <= 0.0f) {
            const float reachGround = -height / motion.step;
            pushed = reachGround - fall;
            fall = reachGround;
        }
        speed = std::max(speed - friction * pushed, 0.0f);
        travel += speed * motion.step;
        height = std::max(height + fall * motion.step, 0.0f);
    }
    return travel;
}

MarkerLayout LayMarkers(float from, float to, float spacing, std::size_t available) {
    if (available == 0) {
        return {};
    }
    const float length = to - from;
    if (!(length > 0.0f) || available == 1) {
        return {1, to, 0.0f};
    }
    // Gaps of about `spacing`, rounded up so that none is longer; as many as the markers allow.
    const float wanted = spacing > 0.0f ? std::ceil(length / spacing) : 1.0f;
    const float most = static_cast<float>(available - 1);
    const float gaps = std::clamp(wanted, 1.0f, most);
    return {static_cast<std::size_t>(gaps) + 1, from, length / gaps};
}

}  // namespace game::RoutePrediction
