#pragma once

#include <glm/vec2.hpp>

namespace engine {

// What an interface event handler learns about the pointer.
struct PointerEventData {
    glm::vec2 position{0.0f};       // screen pixels, origin at the bottom left
    glm::vec2 pressPosition{0.0f};  // where the press began
};

// Behaviours of interface nodes implement these to hear the pointer. The event system sends each
// event to the handlers on the nearest node, from the topmost graphic hit upwards, that has any
// of them (the press target); see UiInput.

// The pointer went down on the press target.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// The pointer came up after going down on the press target, wherever it is now.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// The pointer came up over the same press target that it went down on.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

}  // namespace engine
