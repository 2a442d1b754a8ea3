#pragma once

// game/ui/: The game's interface: the UI manager, its screens, popups, goals, counters, the level
// map and their builders.

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class ClipPlayer;
}

namespace game {

// Plays a button's pressed and released clips. On the button's node it hears the press itself:
// pointer down plays "BtnDown", pointer up "BtnUp".
class BtnAnimation : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    // animation holds "BtnDown" and "BtnUp".
    explicit BtnAnimation(engine::ClipPlayer& clips) : animation(clips) {}

    engine::ClipPlayer& animation;

    void Down();
    void Up();

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
};

}  // namespace game
