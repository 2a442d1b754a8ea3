#pragma once

// engine/rendering/: Rendering: cameras, mesh data and renderers, the renderer interface with its
// null form, sprite sources; OpenGL is in rendering/gl.

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ray.h"
#include "engine/scene/behaviour.h"

namespace engine {

// A camera's view as it was at one moment: it maps screen points to rays the same way later,
// however the camera has moved or widened since.
struct CameraView {
    glm::mat4 screenToWorld{1.0f};  // inverse of projection x view
    glm::vec2 viewportSize{1.0f};   // pixels

    Ray ScreenPointToRay(const glm::vec2& screen) const;
};

// A camera on a node. It looks along its node's local -z axis with +y up. Screen points are
// pixels with the origin at the bottom left of the viewport.
//
// The matrices are worked out again only when the view changed (the node's pose or a field
// below): screen points are converted many times a frame, and a view changes far less often.
class Camera : public Behaviour {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;               // vertical, degrees (perspective)
    float orthographicSize = 5.0f;           // half the view height, world units (orthographic)
    float nearPlane = 0.1f;                  // world units
    float farPlane = 500.0f;                 // world units
    glm::vec2 viewportSize{540.0f, 960.0f};  // pixels
    // Moves the picture across the screen without turning the camera, in halves of the screen
    // (x right, y up): (0, -0.2) shows everything a tenth of the screen's height lower.
    glm::vec2 lensShift{0.0f};
    // Moves only the picture drawn, in halves of the screen as lensShift: a shake. Screen points
    // and rays ignore it, so a shaking view never moves what a touch aims at.
    glm::vec2 pictureShake{0.0f};

    float Aspect() const { return viewportSize.x / viewportSize.y; }
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    // The projection the picture is drawn with: ProjectionMatrix moved by pictureShake.
    glm::mat4 DrawnProjectionMatrix() const;
    // Moves on whenever the view may have changed since it was last asked: one camera's
    // revisions compare equal only while it shows the same picture.
    std::uint64_t ViewRevision() const;

    // The ray from the camera through a screen point, into the scene.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    // The view as it is now.
    CameraView View() const;
    // Screen position (x, y in pixels) and distance in front of the camera (z, world units).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

private:
    // What the matrices are made of.
    struct ViewKey {
        std::uint64_t poseStamp = 0;
        bool orthographic = false;
        float fieldOfView = 0.0f;
        float orthographicSize = 0.0f;
        float nearPlane = 0.0f;
        float farPlane = 0.0f;
        glm::vec2 viewportSize{0.0f};
        glm::vec2 lensShift{0.0f};
        bool operator==(const ViewKey&) const = default;
    };
    ViewKey CurrentKey() const;
    // Brings the matrices up to date with the view.
    void Refresh() const;

    mutable bool cached_ = false;
    mutable ViewKey key_;
    mutable std::uint64_t revision_ = 0;
    mutable glm::mat4 view_{1.0f};
    mutable glm::mat4 projection_{1.0f};
    mutable glm::mat4 screenToWorld_{1.0f};  // the inverse of projection times view
};

}  // namespace engine
