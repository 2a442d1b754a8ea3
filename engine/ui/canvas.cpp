/*
 * Keeps one rectangle the size of the screen in canvas units, points a camera at it and lists the
 * graphics to draw on it. Each setter stores its value and calls Apply, which derives the scale
 * factor first and then the rectangle's size from it. The size checks keep zero out of the
 * divisions made there.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>

#include "engine/rendering/camera.h"
#include "engine/scene/behaviour_list.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

void CheckSize(const glm::vec2& pixels, const char* what) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(pixels.x > 0.0f && pixels.y > 0.0f)) {
        throw std::invalid_argument(std::string("canvas ") + what + " must be above 0 pixels " +
                                    "on both sides, got " + std::to_string(pixels.x) + " x " +
                                    std::to_string(pixels.y));
    }
}

}  // namespace

Canvas::Canvas() {
    rect_ = node().GetBehaviour<RectTransform>();
    if (rect_ == nullptr) {
        rect_ = &node().AddBehaviour<RectTransform>();
    }
    Apply();
}

// Defined here, where BehaviourList is a complete type, as the unique_ptr needs in order to delete
// it.
Canvas::~Canvas() = default;

glm::vec2 Canvas::Size() const {
    return screenSize_ / scaleFactor_;
}

void Canvas::SetReferenceResolution(const glm::vec2& pixels) {
    CheckSize(pixels, "reference resolution");
    referenceResolution_ = pixels;
    Apply();
}

void Canvas::SetMatch(CanvasMatch match) {
    match_ = match;
    Apply();
}

void Canvas::SetScreenSize(const glm::vec2& pixels) {
    CheckSize(pixels, "screen size");
    screenSize_ = pixels;
    Apply();
}

void Canvas::Apply() {
    // For a 1080 x 2400 screen and a 540 x 960 reference the scales are 2 and 2.5. Width gives a
    // canvas of 540 x 1200, Height one of 432 x 960; Expand takes the smaller scale, 2, so neither
    // side falls below the reference.
    const glm::vec2 scales = screenSize_ / referenceResolution_;
    switch (match_) {
        case CanvasMatch::Width:
            scaleFactor_ = scales.x;
            break;
        case CanvasMatch::Height:
            scaleFactor_ = scales.y;
            break;
        case CanvasMatch::Expand:
            scaleFactor_ = std::min(scales.x, scales.y);
            break;
    }
    // The canvas's own anchored position is its node's position: the anchors of a rectangle
    // without a parent rectangle sit at the parent's origin.
    rect_->SetPivot(glm::vec2(0.0f));
    rect_->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect_->SetSizeDelta(Size());
}

void Canvas::FitCamera(Camera& camera) const {
    const glm::vec3 center = rect_->WorldCenter();
    const auto corners = rect_->WorldCorners();
    camera.orthographic = true;
    camera.viewportSize = screenSize_;
    // The orthographic size is half the length of the side between the first two corners.
    camera.orthographicSize = glm::length(corners[1] - corners[0]) * 0.5f;
    Node& eye = camera.node();
    eye.SetWorldPosition({center.x, center.y, eye.WorldPosition().z});
    eye.SetWorldRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

const std::vector<Graphic*>& Canvas::GraphicsInDrawingOrder() const {
    // Made at the first call rather than in the constructor, then kept for later ones.
    if (!graphics_) {
        graphics_ = std::make_unique<BehaviourList<Graphic>>(scene());
    }
    shown_.clear();
    if (!node().ActiveInHierarchy()) {
        return shown_;
    }
    for (Graphic* graphic : graphics_->InTreeOrder()) {
        const Node& at = graphic->node();
        // The list spans the whole scene, so graphics outside this canvas's node and its
        // descendants are filtered out here; a graphic on the canvas's own node counts.
        if (graphic->enabled && at.ActiveInHierarchy() && !at.IsDestroyed() &&
            (&at == &node() || at.IsDescendantOf(node()))) {
            shown_.push_back(graphic);
        }
    }
    return shown_;
}

Canvas* CanvasOf(const Node& node) {
    // The walk starts at the node itself and goes upward, so with nested canvases the innermost
    // one is returned.
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        if (auto* canvas = at->GetBehaviour<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

}  // namespace engine
