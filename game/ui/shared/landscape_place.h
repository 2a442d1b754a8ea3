#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

// Where a node of the interface stands on a short, wide screen (a phone on its side), whose
// column is too short for the upright arrangement. It keeps the node's upright place and size
// from when it was added; ScreenLayout shows one or the other as the screen's shape changes.
// Places are anchored positions and sizes in canvas units.
class LandscapePlace : public engine::Behaviour {
public:
    // On the node's RectTransform, which holds its upright place already.
    LandscapePlace(glm::vec2 position, glm::vec2 size);

    void Show(bool landscape);

private:
    engine::RectTransform& rect_;
    glm::vec2 uprightPosition_;
    glm::vec2 uprightSize_;
    glm::vec2 position_;
    glm::vec2 size_;
};

// Gives the node of `rect` its landscape place; its size stays the upright one unless given.
void PlaceInLandscape(engine::RectTransform& rect, glm::vec2 position);
void PlaceInLandscape(engine::RectTransform& rect, glm::vec2 position, glm::vec2 size);
// A button keeps its size: its label was fitted to it.
void PlaceInLandscape(engine::Button& button, glm::vec2 position);

}  // namespace game
