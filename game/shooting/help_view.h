#pragma once

#include <glm/vec3.hpp>

#include "engine/rendering/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace game {

class UICamera;

// Shows the tutorial hand of the first two levels over the launch point: the drag hand on the very
// first level, the angle hand on the second. The node of this behaviour sits on a rectangle node
// of the interface (its parent), in whose plane the hand is placed.
//
// A rectangle node is a plain node: its local x-y plane is the rectangle's plane and its local x
// and y are its anchored position.
class HelpView : public engine::Behaviour {
public:
    // uiCamera: the camera that draws the interface.
    explicit HelpView(const UICamera& uiCamera) : uiCamera_(uiCamera) {}

    // From the scene.
    engine::Handle<engine::Node> rect;   // moved over the world point
    engine::Handle<engine::Node> hand1;  // the drag hand
    engine::Handle<engine::Node> hand2;  // the angle hand

    // From the builder: the camera that shows the scene, through which the world point is
    // seen.
    engine::Handle<engine::Camera> camera;

    void Init();
    // Hides both hands.
    void Clear();
    // Puts rect over the world point pos, shows the drag hand and hides the angle hand.
    void ShowDragHelp(const glm::vec3& pos);
    // Puts rect over the world point pos, shows the angle hand and hides the drag hand.
    void ShowAngleHelp(const glm::vec3& pos);

private:
    void PlaceOver(const glm::vec3& pos);
    void Show(bool dragHand, bool angleHand);

    const UICamera& uiCamera_;
};

}  // namespace game
