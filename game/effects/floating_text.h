#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace game {

// A word over the board that pops up where something happened, rises and fades: the combo's
// count, the level's best grade. It sits on the interface's canvas, over the point of the world
// the main camera shows it at; a new Show starts it again from there. Hidden while it has nothing
// to show. Times are seconds of frame time, so a paused game holds it.
class FloatingText : public engine::Behaviour {
public:
    // On a node of the canvas that also holds its Text; both cameras must outlive it.
    FloatingText(engine::Text& text, const engine::Camera& mainCamera,
                 const engine::Camera& uiCamera);

    float seconds = 0.9f;    // from the pop to gone
    float rise = 90.0f;      // canvas units it rises over that time
    float popScale = 1.35f;  // size at the pop, over its own; it settles within a sixth
    glm::vec4 colour{1.0f};  // at full strength
    float lift = 60.0f;      // canvas units above the world point that it starts at
    bool shortened = false;  // reduced motion: no pop or rise, and half as long

    void Show(const std::string& words, glm::vec3 world);
    bool Showing() const { return age_ < Length(); }
    const std::string& Words() const;

    void Update() override;

private:
    float Length() const { return shortened ? seconds * 0.5f : seconds; }
    void Place(float age);

    engine::Text& text_;
    const engine::Camera& mainCamera_;
    const engine::Camera& uiCamera_;
    glm::vec3 start_{0.0f};  // the canvas node's local position at the pop
    float age_ = 1e9f;
};

}  // namespace game
