#include "game/ui/shared/btn_animation.h"

#include "engine/animation/clip_player.h"
#include "game/common/animation_name.h"

namespace game {

void BtnAnimation::Down() {
    animation.Play(AnimationName::BTN_DOWN);
}

void BtnAnimation::Up() {
    animation.Play(AnimationName::BTN_UP);
}

void BtnAnimation::OnPointerDown(const engine::PointerEventData& /*event*/) {
    Down();
}

void BtnAnimation::OnPointerUp(const engine::PointerEventData& /*event*/) {
    Up();
}

}  // namespace game
