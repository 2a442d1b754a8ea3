/*
 * Runs the popups one at a time as open and close routines over a shared backdrop. The public Show
 * methods fill in a panel's texts and call StartShow, which cuts the running animation and then
 * either closes the popup on screen first or opens the new one directly. currentShow_ and
 * currentAnim_ carry the state between routines, and fores_ holds popups to reopen. Init must run
 * once before the buttons can close anything.
 */
#include "game/ui/popups/popup_view.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/common/tool_routines.h"
#include "game/effects/effect_manager.h"
#include "game/ui/hud/step_view.h"
#include "game/ui/shared/ui_parts.h"

namespace game {
namespace {

// True only while the node still exists and it and its parents are active; a popup cut short stays
// in currentShow_ but fails this test.
bool Shown(const engine::Handle<engine::Node>& node) {
    return node && node->ActiveInHierarchy();
}

// A popup's buttons act once and only on a popup the player has seen: while it opens, a moment
// after, and from the moment it starts to close, its group takes no press (a second tap on NEXT
// while the win popup closes would start the level twice, or buy what opens under the finger).
void AllowPresses(engine::Node& popup, bool allowed) {
    // The group is added the first time a popup needs one, and reused after that.
    auto* group = popup.GetBehaviour<engine::CanvasGroup>();
    if (group == nullptr) {
        group = &popup.AddBehaviour<engine::CanvasGroup>();
    }
    group->interactable = allowed;
}

}  // namespace

void PopupView::Init() {
    for (engine::Button* button : {&buyPowerSureBtn, &buyPowerCloseBtn, &powerGetBtn, &tipSureBtn,
                                   &tipCloseBtn, &stepTipSureBtn, &dragTipSureBtn, &angleTipSureBtn,
                                   &columnTipSureBtn, &goldTipSureBtn, &golderTipSureBtn}) {
        button->AddListener([this] { Hide(); });
    }
    buyPowerSureBtn.AddRefusedListener([this] { OnBuyRefused(); });
}

void PopupView::ShowWin(int gold) {
    winGoldText.text = "+" + std::to_string(gold);
    StartShow(win);
}

void PopupView::ShowFail(int power) {
    failPowerText.text = "-" + std::to_string(power);
    failCostText.text = "RETRY costs " + std::to_string(power) + " gasoline";
    StartShow(fail);
}

void PopupView::ShowFinish(int gold) {
    finishGoldText.text = "+" + std::to_string(gold);
    StartShow(finish);
}

void PopupView::ShowBuyPower(int power, int gold, bool canBuy) {
    buyPowerText.text = "+" + std::to_string(power);
    buyPowerGoldText.text = "-" + std::to_string(gold);
    UiParts::SetUsable(buyPowerSureBtn, canBuy, canBuy ? buttonSprite : buttonOffSprite);
    // Rewrites the balance line, so a refusal left from an earlier offer does not show on this
    // one.
    SetGoldBalance(goldBalance_);
    // Must come before StartShow: the closing routine clears currentShow_, and the popup to return
    // to would be lost.
    PushCurrentToFores();
    StartShow(buyPower);
}

void PopupView::SetGoldBalance(int gold) {
    goldBalance_ = gold;
    buyPowerBalanceText.text = "You have " + std::to_string(gold);
    buyPowerBalanceText.color = glm::vec4(1.0f);
}

void PopupView::OnBuyRefused() {
    buyPowerBalanceText.text = "Not enough gold: you have " + std::to_string(goldBalance_);
    buyPowerBalanceText.color = {1.0f, 0.55f, 0.45f, 1.0f};  // warm, readable on the panel
}

void PopupView::ShowPowerGet(int power) {
    powerGetText.text = "+" + std::to_string(power);
    StartShow(powerGet);
    effects_.PlayGet();
}

void PopupView::ShowTip(const std::string& title, const std::string& content) {
    tipTitleText.text = title;
    tipContentText.text = content;
    StartShow(tip);
}

void PopupView::ShowStepTip(int step) {
    stepView.Set(step);
    StartShow(stepTip);
}

void PopupView::ShowDragTip() {
    StartShow(dragTip);
}
void PopupView::ShowAngleTip() {
    StartShow(angleTip);
}
void PopupView::ShowColumnTip() {
    StartShow(columnTip);
}
void PopupView::ShowGoldTip() {
    StartShow(goldTip);
}
void PopupView::ShowGolderTip() {
    StartShow(golderTip);
}

void PopupView::Hide() {
    if (engine::Node* shown = currentShow_.Get()) {
        StartHide(*shown);
    }
}

bool PopupView::TakesPresses() const {
    const engine::Node* shown = currentShow_.Get();
    return shown != nullptr && currentAnim_.Get() == nullptr &&
           engine::GroupsAllowInteraction(*shown);
}

void PopupView::PushCurrentToFores() {
    if (currentShow_) {
        fores_.push_back(currentShow_);
    }
}

void PopupView::CutAnimation() {
    // A running open or close ends where it is, its continuation dropped.
    StopAllRoutines();
    // Hiding the node here is what makes StartShow skip the closing animation of an interrupted
    // popup. Once a popup is fully open currentAnim_ is empty, so it stays up and closes along its
    // curve.
    if (Shown(currentAnim_)) {
        currentAnim_->SetActive(false);
        currentAnim_ = {};
    }
}

void PopupView::StartShow(engine::Node& t) {
    CutAnimation();
    if (Shown(currentShow_)) {
        StartRoutine(Hide(currentShow_, engine::HandleTo(t)));
    } else {
        StartRoutine(Show(engine::HandleTo(t)));
    }
}

void PopupView::StartHide(engine::Node& t) {
    CutAnimation();
    // No follower is named, so the routine looks to fores_ when it ends.
    StartRoutine(Hide(engine::HandleTo(t), {}));
}

engine::Routine PopupView::Show(engine::Handle<engine::Node> t) {
    back.SetActive(true);
    t->SetActive(true);
    AllowPresses(*t, false);
    if (onOpen) {
        onOpen(*t);
    }
    float time = 0.0f;
    const float end = Tool::GetMaxTime(showCurve);
    // Set as the opening starts, so Hide and CurrentShow already find a popup that is still
    // growing.
    currentShow_ = t;
    currentAnim_ = t;
    while (time < end) {
        time += scene().DeltaTime();
        t->SetLocalScale(glm::vec3(showCurve.Evaluate(time)));
        co_await engine::NextFrame{};
    }
    // The last frame usually steps past the end, so the scale is set once more from the curve's
    // end time.
    t->SetLocalScale(glm::vec3(showCurve.Evaluate(end)));
    // Cleared before the wait: a popup asked for during pressDelay closes this one with its
    // animation. That also stops this routine, so the presses below are not allowed on a popup
    // that is closing.
    currentAnim_ = {};
    co_await engine::WaitRealSeconds{pressDelay};
    AllowPresses(*t, true);
}

engine::Routine PopupView::Hide(engine::Handle<engine::Node> t, engine::Handle<engine::Node> fin) {
    float time = 0.0f;
    const float end = Tool::GetMaxTime(hideCurve);
    currentAnim_ = t;
    AllowPresses(*t, false);
    while (time < end) {
        time += scene().DeltaTime();
        t->SetLocalScale(glm::vec3(hideCurve.Evaluate(time)));
        co_await engine::NextFrame{};
    }
    t->SetLocalScale(glm::vec3(hideCurve.Evaluate(end)));
    t->SetActive(false);
    back.SetActive(false);
    // Both are cleared before the next Show starts, since that routine sets them for its own
    // popup.
    currentAnim_ = {};
    currentShow_ = {};
    // The next popup opens in this same step, so the backdrop does not blink between the two.
    if (fin) {
        StartRoutine(Show(fin));
    } else if (!fores_.empty()) {
        // With fail open, ShowBuyPower pushes it and closes it with buyPower as fin, so the stack
        // is left alone. When buyPower later closes without a follower, fail is taken off the
        // stack and opens again.
        engine::Handle<engine::Node> next = fores_.back();
        fores_.pop_back();
        StartRoutine(Show(next));
    }
}

}  // namespace game
