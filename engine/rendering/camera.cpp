/*
 * Turns a node's pose and the lens settings into view, projection and unprojection matrices,
 * cached until an input differs. The getters refresh that cache themselves, so fields may change
 * at any time between calls. Screen points convert both ways in viewportSize pixels through the
 * unshaken projection, so pictureShake moves neither rays nor projected points.
 */
#include "engine/rendering/camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/node.h"

namespace engine {

// Holds what the cached matrices are built from; an input added to Refresh must join it, or stale
// matrices are returned.
Camera::ViewKey Camera::CurrentKey() const {
    return {node().PoseStamp(), orthographic, fieldOfView,  orthographicSize,
            nearPlane,          farPlane,     viewportSize, lensShift};
}

void Camera::Refresh() const {
    const ViewKey key = CurrentKey();
    if (cached_ && key == key_) {
        return;
    }
    cached_ = true;
    key_ = key;
    ++revision_;
    // Scale is ignored: a camera's view is its position and rotation only.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), node().WorldPosition()) *
                           glm::mat4_cast(node().WorldRotation());
    view_ = glm::inverse(pose);
    // The shift applies after the projection, in normalised device units.
    const glm::mat4 shift = glm::translate(glm::mat4(1.0f), glm::vec3(lensShift, 0.0f));
    if (orthographic) {
        const float h = orthographicSize;
        const float w = h * Aspect();
        projection_ = shift * glm::ortho(-w, w, -h, h, nearPlane, farPlane);
    } else {
        projection_ =
            shift * glm::perspective(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane);
    }
    screenToWorld_ = glm::inverse(projection_ * view_);
}

glm::mat4 Camera::ViewMatrix() const {
    Refresh();
    return view_;
}

glm::mat4 Camera::ProjectionMatrix() const {
    Refresh();
    return projection_;
}

glm::mat4 Camera::DrawnProjectionMatrix() const {
    Refresh();
    // Applied outside the cache, so a changing shake does not raise the revision.
    return glm::translate(glm::mat4(1.0f), glm::vec3(pictureShake, 0.0f)) * projection_;
}

std::uint64_t Camera::ViewRevision() const {
    Refresh();
    return revision_;
}

Ray CameraView::ScreenPointToRay(const glm::vec2& screen) const {
    // Pixels become -1..1: with a viewport 200 wide, x = 150 gives 150 / 200 * 2 - 1 = 0.5.
    const glm::vec2 ndc = screen / viewportSize * 2.0f - 1.0f;
    glm::vec4 nearPoint = screenToWorld * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = screenToWorld * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return Ray{glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

CameraView Camera::View() const {
    Refresh();
    return {screenToWorld_, viewportSize};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    return View().ScreenPointToRay(screen);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    Refresh();
    const glm::vec4 view = view_ * glm::vec4(world, 1.0f);
    glm::vec4 clip = projection_ * view;
    clip /= clip.w;
    const glm::vec2 screen = (glm::vec2(clip) * 0.5f + 0.5f) * viewportSize;
    // The camera looks down its negative z, so the negated depth is positive in front and negative
    // behind.
    return {screen, -view.z};
}

}  // namespace engine
