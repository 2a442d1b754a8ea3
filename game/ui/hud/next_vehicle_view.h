#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/rendering/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
}

namespace game {

class UICamera;

// The grade of the vehicle that comes next, on a small card beside the launch area: shown one
// turn ahead, so the player can plan the shot of the vehicle in hand. The card keeps over its
// world point while the camera's view widens and narrows. Its node sits on a rectangle node of
// the interface (its parent), in whose plane it is placed: again only when one of the two
// cameras or that plane has changed.
class NextVehicleView : public engine::Behaviour {
public:
    // icon shows the grade's sprite; the card is placed on the interface through its camera.
    NextVehicleView(engine::Image& gradeIcon, const UICamera& uiCamera)
        : icon(gradeIcon), uiCamera_(uiCamera) {}

    engine::Image& icon;
    // From the builder.
    std::vector<std::string> gradeSprites;  // one per grade, lowest first
    glm::vec2 offset{0.0f};                 // from the world point's place, canvas units
    engine::Handle<engine::Camera> camera;  // the camera that shows the scene

    // Shows the card with grade (0 up) beside the world point.
    void Show(int grade, const glm::vec3& worldPoint);
    void Hide();
    // The grade shown, or -1 while hidden.
    int Grade() const { return grade_; }

    void Update() override;

private:
    // What the card's place is worked out from; the same inputs give the same place.
    struct PlaceInputs {
        std::uint64_t sceneView = 0;
        std::uint64_t interfaceView = 0;
        std::uint64_t planePose = 0;
        glm::vec2 offset{0.0f};
        bool operator==(const PlaceInputs&) const = default;
    };
    PlaceInputs CurrentInputs() const;
    void Place();

    glm::vec3 worldPoint_{0.0f};
    int grade_ = -1;
    PlaceInputs placedFor_;

    const UICamera& uiCamera_;
};

}  // namespace game
