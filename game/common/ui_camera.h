#pragma once

#include "engine/rendering/camera.h"
#include "engine/scene/behaviour.h"

namespace game {

// The camera that draws the interface; screen points become UI positions through it.
class UICamera : public engine::Behaviour {
public:
    explicit UICamera(engine::Camera& uiCamera) : camera(uiCamera) {}

    engine::Camera& camera;
    engine::Camera& Camera() const { return camera; }
};

}  // namespace game
