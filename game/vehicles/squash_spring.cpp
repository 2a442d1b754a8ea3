#include "game/vehicles/squash_spring.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "game/vehicles/vehicle_look.h"

namespace game {
namespace {

// How a squash shapes the vehicle: shorter by the squash, wider and taller by part of it, so
// that it keeps about its bulk.
constexpr float WIDER = 0.5f;
constexpr float TALLER = 0.3f;
// Below these it is at rest.
constexpr float STILL_SQUASH = 0.002f;
constexpr float STILL_SPEED = 0.02f;
constexpr float MOST_SQUASH = 0.5f;  // either way: never folded flat or drawn out thin

}  // namespace

SquashSpring::SquashSpring(VehicleLook& look) : look_(look) {
    enabled = false;
}

void SquashSpring::Hold(float pull) {
    target_ = mostHeld * std::clamp(pull, 0.0f, 1.0f);
    Wake();
}

void SquashSpring::Release() {
    target_ = 0.0f;
    Wake();
}

void SquashSpring::Pop(float speed) {
    speed_ -= speed;
    Wake();
}

void SquashSpring::Wake() {
    enabled = true;
}

void SquashSpring::Update() {
    const float dt = scene().DeltaTime();
    speed_ += (stiffness * (target_ - squash_) - damping * speed_) * dt;
    squash_ = std::clamp(squash_ + speed_ * dt, -MOST_SQUASH, MOST_SQUASH);
    if (target_ == 0.0f && std::abs(squash_) < STILL_SQUASH && std::abs(speed_) < STILL_SPEED) {
        squash_ = 0.0f;
        speed_ = 0.0f;
        enabled = false;
    }
    Apply();
}

void SquashSpring::Apply() {
    look_.stretch = {1.0f + WIDER * squash_, 1.0f + TALLER * squash_, 1.0f - squash_};
}

}  // namespace game
