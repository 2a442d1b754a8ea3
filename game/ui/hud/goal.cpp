/*
 * Draws a goal slot's state by setting sprites and switching child nodes on and off. ShowCompose
 * goes through a member pointer that the two setters swap; IsComposeChange reads the same pointer,
 * so it also decides how clear goals and presses behave. A compose goal has to be shown in direct
 * mode first, since that sets the number later changes are measured against.
 */
#include "game/ui/hud/goal.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/animation_name.h"
#include "game/ui/hud/goal_tip.h"
#include "game/ui/hud/move_view.h"
#include "game/vehicles/vehicle_container.h"

namespace game {

void Goal::SetShowComposeDirectly() {
    showComposeAction_ = &Goal::ShowComposeDirectly;
}

void Goal::SetShowComposeChange() {
    showComposeAction_ = &Goal::ShowComposeChange;
}

void Goal::ShowCompose(int grade, int num) {
    (this->*showComposeAction_)(grade, num);
}

void Goal::ShowClear(int grade, int num) {
    vehicleIdx_ = grade;
    showsClear_ = true;
    goalImage.sprite = vehicleSprites.at(static_cast<std::size_t>(grade));
    clear.SetActive(true);
    const bool counting = IsComposeChange();
    const bool done = counting && num <= 0;
    effectFinish.SetActive(done);
    backImage.sprite = done ? finishBack : nomalBack;
    finish.SetActive(done);
    numText.text = std::to_string(num);
    numText.node().SetActive(counting && !done);
}

void Goal::ShowComposeDirectly(int grade, int num) {
    vehicleIdx_ = grade;
    showsClear_ = false;
    effectFinish.SetActive(false);
    backImage.sprite = nomalBack;
    goalImage.sprite = vehicleSprites.at(static_cast<std::size_t>(grade));
    numText.text = std::to_string(num);
    numText.node().SetActive(true);
    clear.SetActive(false);
    finish.SetActive(false);
    oldNum_ = num;
}

void Goal::ShowComposeChange(int grade, int num) {
    // Only a drop counts, so repeating a number sends no more icons. From 5 to 3 with two queued
    // positions, two icons fly and both carry 3.
    if (num >= oldNum_) {
        return;
    }
    const std::string& sprite = vehicleSprites.at(static_cast<std::size_t>(grade));
    const glm::vec3 target = node().WorldPosition();
    // Every icon of this drop carries the same number: the first to land shows it, the others
    // only wobble the slot again. A slot destroyed meanwhile is left alone.
    const engine::Handle<Goal> self = engine::HandleTo(*this);
    for (const glm::vec3& pos : vehicles_.DequeueComposePoss(grade)) {
        goalMoveTemplate.Spawn(sprite, pos, target, [self, num] {
            if (Goal* goal = self.Get()) {
                goal->Land(num);
            }
        });
    }
    // Set at launch, not on landing, so a call made while icons are in the air is compared with
    // the newest number.
    oldNum_ = num;
}

// Works from the number the icon carries, because oldNum_ may already be lower by the time it
// lands.
void Goal::Land(int num) {
    anim.Play(AnimationName::JELLY);
    if (num > 0) {
        numText.text = std::to_string(num);
        return;
    }
    effectFinish.SetActive(true);
    backImage.sprite = finishBack;
    numText.node().SetActive(false);
    finish.SetActive(true);
}

void Goal::ShowGold() {
    showsClear_ = false;
    effectFinish.SetActive(false);
    backImage.sprite = nomalBack;
    goalImage.sprite = goldSprite;
    numText.node().SetActive(false);
    clear.SetActive(false);
    finish.SetActive(false);
}

void Goal::ShowContent(bool isShow) {
    goalImage.node().SetActive(isShow);
}

void Goal::ShowAnim(bool hasTextAnim) {
    if (anim.IsActiveAndEnabled()) {
        anim.Play(hasTextAnim ? AnimationName::GOAL_SHOW_T : AnimationName::GOAL_SHOW);
    }
}

bool Goal::IsPlaying() const {
    return anim.IsPlaying();
}

void Goal::Clear() {
    if (goalTip != nullptr) {
        goalTip->node().SetActive(false);
    }
}

void Goal::OnPointerDown(const engine::PointerEventData& /*event*/) {
    // Only the heads-up display's compose goals during play, and only grades something merges
    // into.
    if (goalTip == nullptr || !IsComposeChange() || showsClear_ || vehicleIdx_ < 1) {
        return;
    }
    // A goal of grade 3 shows grade 2 on both sides; the check for grades below 1 keeps this index
    // from going negative.
    const std::string& below = vehicleSprites.at(static_cast<std::size_t>(vehicleIdx_ - 1));
    goalTip->Show(below, below);
}

void Goal::OnPointerUp(const engine::PointerEventData& /*event*/) {
    Clear();
}

}  // namespace game
