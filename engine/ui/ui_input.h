#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/scene/handle.h"

namespace engine {

class Button;
class Camera;
class Canvas;
class Graphic;
class Node;
struct Pointer;

// The interface's event system. The app calls Process once a frame after writing the pointer and
// before the scene's frame: this is the "read input" step of the frame order (scene.h), so the
// interface sees every press before any behaviour does.
//
// A press is hit-tested against the canvas's active raycast-target graphics, topmost first (the
// reverse of the drawing order: children over their parent, later siblings over earlier ones);
// graphics under a canvas group that does not block raycasts are passed over. A press that lands
// on any of them is claimed (pointer.claimedByUi), so the game does not see it, whether or not
// anything handles it: a popup's backdrop keeps touches off the board. The events go to the
// press target, the nearest node from the graphic hit upwards (up to the canvas) that has a
// pointer-down, pointer-up or click handler:
//   went down  pointer-down handlers of the press target;
//   released   pointer-up handlers of the press target, wherever the pointer is now; then, if
//              the release hits the same press target, its click handlers (a button clicks).
//   cancelled  pointer-up handlers of the press target, and no click.
// A press and release within one frame are handled in the order they came (Pointer::pressReleased
// tells a quick click from the release of an earlier press followed by a new one). Handlers must be
// enabled and on an active node when the event is sent.
class UiInput {
public:
    // Both must outlive this object or be destroyed only with the scene.
    UiInput(Canvas& canvas, const Camera& camera);

    void Process(Pointer& pointer);

    // The topmost raycast-target graphic under the screen point, or nullptr.
    Graphic* HitTest(const glm::vec2& screenPoint) const;

    // The first button below the canvas (depth first, hidden ones included) whose node has the
    // name, or nullptr.
    Button* FindButton(const std::string& nodeName) const;

    // Runs what a tap on the button's centre would, for tests and bots: pointer-down and
    // pointer-up handlers of its node, then its click. Nothing happens to a button whose node is
    // not shown or sits under a group that lets hits through; a button above which something
    // else is drawn is pressed all the same. Returns whether the button clicked (it was
    // interactable).
    bool Press(Button& button);

private:
    // Pointer-up to the press target, and its click when mayClick and the release is over it.
    void Release(const Pointer& pointer, bool mayClick);

    Handle<Canvas> canvas_;
    Handle<const Camera> camera_;
    Handle<Node> pressTarget_;
    glm::vec2 pressPosition_{0.0f};
};

}  // namespace engine
