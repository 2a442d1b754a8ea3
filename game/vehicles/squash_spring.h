#pragma once

#include "engine/scene/behaviour.h"

namespace game {

class VehicleLook;

// A vehicle's squash and stretch, drawn through its look (VehicleLook::stretch) and never its
// body: held squashed back while it is pulled, harder the longer the pull, springing through
// its shape when let go, and wobbling when a merge pops it out. A damped spring on one number,
// the squash: above 0 the vehicle is shorter along its length and wider and taller, below 0
// stretched. Times are seconds of frame time; it sleeps at rest.
class SquashSpring : public engine::Behaviour {
public:
    explicit SquashSpring(VehicleLook& look);

    float stiffness = 260.0f;  // pull back toward the target, per second squared
    float damping = 8.0f;      // per second: a few wobbles, then still
    float mostHeld = 0.24f;    // the squash held at the longest pull

    // Every frame of a pull: 0 the shortest, 1 the longest.
    void Hold(float pull);
    // The pull let go, or taken back: the spring swings through and settles.
    void Release();
    // A kick toward stretching, in squash per second: a merge's pop.
    void Pop(float speed);
    float Squash() const { return squash_; }

    void Update() override;

private:
    void Wake();
    void Apply();

    VehicleLook& look_;
    float squash_ = 0.0f;
    float speed_ = 0.0f;  // squash per second
    float target_ = 0.0f;
};

}  // namespace game
