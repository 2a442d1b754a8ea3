#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/behaviour.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// Gives a node a rectangle of the interface, laid out in its parent's rectangle. Units are canvas
// units (reference pixels, see Canvas); y points up.
//
// - Anchors: two points of the parent's rectangle as fractions (0 … 1) of its size. Together
//   they stretch the rectangle: size = parent size * (anchorMax - anchorMin) + sizeDelta. With
//   both anchors equal, sizeDelta is simply the size.
// - Pivot: the point of the rectangle, as fractions of its size, that sits at the node's origin;
//   the node rotates and scales about it.
// - Anchored position: where the pivot is relative to the anchors' reference point (the anchors
//   mixed by the pivot). It is not stored apart: it is the node's local position seen from that
//   point, so moving the node (a clip, a flight) moves the anchored position too, and setting it
//   moves the node. The node's local z is left alone.
//
// Changing anchors, pivot or size keeps the anchored position of this rectangle and of every
// rectangle below it, as a resized screen should. A parent node without a RectTransform counts as
// a rectangle of size 0 at its origin.
class RectTransform : public Behaviour {
public:
    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 Pivot() const { return pivot_; }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    glm::vec2 AnchoredPosition() const;

    void SetAnchorMin(const glm::vec2& anchor);
    void SetAnchorMax(const glm::vec2& anchor);
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    void SetPivot(const glm::vec2& pivot);
    void SetSizeDelta(const glm::vec2& sizeDelta);
    void SetAnchoredPosition(const glm::vec2& position);

    // Size in canvas units, through the parents' rectangles.
    glm::vec2 Size() const;
    // The rectangle in the node's own local space (the pivot at the origin).
    UiRect Rect() const;
    // The rectangle's corners in world space: lower left, upper left, upper right, lower right.
    std::array<glm::vec3, 4> WorldCorners() const;
    glm::vec3 WorldCenter() const;

    // The RectTransform of the parent node, or nullptr.
    RectTransform* ParentRect() const;

private:
    // The anchors' reference point in the parent's local space.
    glm::vec2 AnchorReference() const;
    // Runs the change, then puts this rectangle and all below it back on their anchored positions.
    template <typename Change>
    void KeepingAnchoredPositions(Change change);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
};

}  // namespace engine
