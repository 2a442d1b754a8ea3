#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {

template <typename T>
class BehaviourList;
class Camera;
class Graphic;
class Node;
class RectTransform;

// Which screen side the canvas keeps at its reference length.
enum class CanvasMatch {
    Width,   // the canvas is always referenceResolution.x units wide; its height follows the screen
    Height,  // the canvas is always referenceResolution.y units tall; its width follows the screen
    // The side that binds keeps its reference length and the other grows: the canvas is never
    // smaller than the reference on either side, so a layout made for it fits any screen shape.
    Expand,
};

// The root of an interface. Its node's rectangle covers the whole screen, lower left corner at
// the node's origin, measured in canvas units: reference pixels, the pixels of a screen of the
// reference resolution. On a real screen one canvas unit is ScaleFactor() pixels, so layouts made
// for the reference keep their proportions along the matched side, and the renderer draws
// sprites and text at the screen's own resolution (text at fontSize * ScaleFactor() pixels), so
// they stay crisp at any size.
//
// The node gets a RectTransform if it has none; the canvas owns its pivot and size.
class Canvas : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    glm::vec2 ReferenceResolution() const { return referenceResolution_; }
    CanvasMatch Match() const { return match_; }
    glm::vec2 ScreenSize() const { return screenSize_; }
    // Screen pixels per canvas unit.
    float ScaleFactor() const { return scaleFactor_; }
    // The canvas's size in canvas units.
    glm::vec2 Size() const;
    RectTransform& Rect() const { return *rect_; }

    // Each re-lays out the interface at once; sizes must be above 0 (std::invalid_argument).
    void SetReferenceResolution(const glm::vec2& pixels);
    void SetMatch(CanvasMatch match);
    void SetScreenSize(const glm::vec2& pixels);

    // Makes an orthographic camera show exactly this canvas on the whole screen: it looks along
    // -z at the canvas's centre from its current distance (its z must be above the canvas's).
    // The canvas node is expected unrotated.
    void FitCamera(Camera& camera) const;

    // The active, enabled graphics below the canvas in drawing order: depth first, a node before
    // its children, earlier siblings first; each is drawn over the ones before it. Valid until
    // the next call.
    const std::vector<Graphic*>& GraphicsInDrawingOrder() const;

private:
    void Apply();

    // The scene's graphics, kept as they are made and freed: no search of the interface's tree
    // each frame. Made at the first call.
    mutable std::unique_ptr<BehaviourList<Graphic>> graphics_;
    mutable std::vector<Graphic*> shown_;

    RectTransform* rect_;
    glm::vec2 referenceResolution_{540.0f, 960.0f};
    CanvasMatch match_ = CanvasMatch::Width;
    glm::vec2 screenSize_{540.0f, 960.0f};
    float scaleFactor_ = 1.0f;
};

// The nearest canvas on the node or above it, or nullptr.
Canvas* CanvasOf(const Node& node);

}  // namespace engine
