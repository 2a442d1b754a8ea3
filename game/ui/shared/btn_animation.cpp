/*
 * Pointer events and direct calls meet in one private Play, which either lets the clip run or
 * jumps to its end.
 */
#include "game/ui/shared/btn_animation.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "game/common/animation_name.h"

namespace game {

void BtnAnimation::Down() {
    Play(AnimationName::BTN_DOWN);
}

void BtnAnimation::Up() {
    Play(AnimationName::BTN_UP);
}

void BtnAnimation::Play(const char* clip) {
    animation.Play(clip);
    if (scene().Paused()) {
        animation.Finish();
    }
}

void BtnAnimation::OnDisable() {
    // The release's clip played out: the button's rest.
    animation.Play(AnimationName::BTN_UP);
    // Finish ends the clip started just above, so the order matters; with the built-in release
    // clip the scale lands on 1.
    animation.Finish();
}

void BtnAnimation::OnPointerDown(const engine::PointerEventData& /*event*/) {
    Down();
}

void BtnAnimation::OnPointerUp(const engine::PointerEventData& /*event*/) {
    Up();
}

}  // namespace game
