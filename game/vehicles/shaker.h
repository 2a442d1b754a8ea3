#pragma once

#include <glm/vec3.hpp>

#include "engine/animation/curve.h"
#include "engine/scene/behaviour.h"

namespace game {

// Jitters its node (a vehicle's visual child) around its rest position, harder the stronger the
// `normal` it is given: the vehicle being pulled back shakes more the harder it is pulled. It runs
// only while enabled; Stop, or the node going inactive, puts the node back at rest (0, 0, 0).
class Shaker : public engine::Behaviour {
public:
    Shaker();

    // From the scene.
    engine::Curve curve = engine::Curve::Linear(1.0f);  // strength `normal` -> amplitude factor
    glm::vec3 range{1.0f};   // largest offset on each axis before the factor, world units
    float frequency = 1.0f;  // least seconds of real time between two new targets (a period)
    float moveSpeed = 1.0f;  // fraction of the way to the target per second of frame time

    // Kept.
    float normal = 0.0f;     // current strength
    double prevTime = 0.0;   // real time at which the current target was chosen
    glm::vec3 target{0.0f};  // local offset the node moves toward

    // Every frame of a drag, with the shooter's normalised pull.
    void Shake(float strength);
    void Stop();

    void Update() override;
    void OnDisable() override;
};

}  // namespace game
