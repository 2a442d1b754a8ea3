#pragma once

// game/camera/: Camera framing: the camera manager that widens the view during a pull, and the
// framing that fits a perspective view to the points it must show.

#include <glm/vec2.hpp>

#include "engine/rendering/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace game {

// Widens the main camera's view while the player pulls a vehicle back, and narrows it again
// between shots. The turn state machine calls UpdateCameraView once per frame during turns;
// between levels nobody does, and the view stays where it was.
class CameraManager : public engine::Behaviour {
public:
    float speed = 1.0f;         // fraction of the remaining way per second of frame time
    glm::vec2 viewRange{0.0f};  // vertical field of view in degrees: x at rest, y at full pull
    engine::Handle<engine::Camera> camera;  // the main camera

    // scale: 0 at rest, the shooter's normalised pull during a drag (not clamped, so a pull
    // beyond full widens beyond viewRange.y).
    void UpdateCameraView(float scale);
    // The field of view (degrees) UpdateCameraView(scale) would set after a frame of deltaTime
    // seconds: where a driver that aims by numbers finds the finger's ground point.
    float NextFieldOfView(float scale, float deltaTime) const;
};

}  // namespace game
