#pragma once

#include "engine/scene/behaviour.h"

namespace game {

// A trigger volume of the board (its node carries a trigger RigidBody): a vehicle that stays in it
// `safeTime` seconds of real time after its last push starts overloading; one that leaves goes
// back to normal if it was overloading. Bodies without a Vehicle are ignored.
class ExplosionArea : public engine::Behaviour {
public:
    float safeTime = 1.0f;  // grace time after a push, seconds of real time

    void OnTriggerStay(engine::Node& other) override;
    void OnTriggerExit(engine::Node& other) override;
};

}  // namespace game
