#pragma once

// game/ui/shared/: What several screens share: what the builders share while they build (UiBuild),
// the interface's parts and sprite names, button clips, slot groups, and the layout that fits the
// interface to the screen.

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class ClipPlayer;
}

namespace game {

// Plays a button's pressed and released clips. On the button's node it hears the press itself:
// pointer down plays "BtnDown", pointer up "BtnUp". While the scene is paused clips stand still,
// so a press there (the pause menu's buttons) shows each clip's end at once; and a button hidden
// while pressed or springing back (a press that closes its screen) comes back at rest.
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
    void OnDisable() override;

private:
    void Play(const char* clip);
};

}  // namespace game
