#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/ui/ui_rect.h"

namespace game {

// How a perspective camera shows what it must: its vertical field of view and lens shift.
struct ViewFrame {
    float fieldOfView = 60.0f;  // vertical, degrees
    glm::vec2 lensShift{0.0f};  // halves of the screen, as engine::Camera has it
};

// The view that shows every point, as large as possible, inside `region` of a screen of
// `screen` pixels (region in pixels, origin at the bottom left), seen through `view` (the
// camera's view matrix, so its pose stays). The points' extent meets the region's width or its
// height, whichever binds, and is centred along the other. Points must lie in front of the camera.
ViewFrame FrameView(const glm::mat4& view, glm::vec2 screen, const engine::UiRect& region,
                    const std::vector<glm::vec3>& points);

}  // namespace game
