#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "engine/animation/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node_template.h"

namespace engine {
class Camera;
class Image;
class Node;
class RectTransform;
}  // namespace engine

namespace game {

class UICamera;

// A small icon that flies from a point of the game scene to a place of the interface (a merge
// into a goal's widget). The object in the scene is only the template: Spawn makes a copy under
// the flights' layer, and each copy destroys itself when its flight ends.
class MoveView : public engine::Behaviour {
public:
    // Copies fly under layer, a rectangle over the whole canvas with its pivot at the lower left
    // corner, drawn over the screens and under the popups and the pause menu; from a point that
    // sceneCamera shows, placed through the interface camera.
    MoveView(engine::Node& layer, const UICamera& uiCamera, engine::Camera& sceneCamera)
        : camera(sceneCamera), layer_(layer), uiCamera_(uiCamera) {}

    // From the scene.
    engine::Curve curve;  // fraction of the way over seconds of frame time; ends at 1
    // The camera that shows the game scene.
    engine::Camera& camera;
    // From the builder: the recipe of a copy's nodes (a rectangle with an image, anchored at
    // the layer's lower left corner, where its pivot is, so that an anchored position is a point
    // of the layer).
    engine::NodeTemplate look;

    // On the template: a copy under the layer flies `sprite` from the world point wp1 of the
    // game scene to wp2, a world position of the interface, and calls onFinish (required) when it
    // lands, just before it destroys itself.
    void Spawn(const std::string& sprite, glm::vec3 wp1, glm::vec3 wp2,
               std::function<void()> onFinish) const;

    // On a copy: the flight itself; the copy's node has the rectangle and the image of `look`
    // (std::logic_error otherwise).
    void StartMove(const std::string& sprite, glm::vec3 wp1, glm::vec3 wp2,
                   std::function<void()> onFinish);

private:
    engine::Node& layer_;
    const UICamera& uiCamera_;
};

}  // namespace game
