/*
 * Moves the interface between the home screen, the start animation and the result popups by
 * switching nodes on and off and filling texts and goal slots. Play, retry and next all lead to
 * StartLevel, whose begin callback has to call Build so that goals_ holds the new level before
 * SetStartAnim fills the slots from it. The start animation is a chain of waits in which each step
 * starts the next, ending in FinishStartAnim. Results wait in a routine on the same behaviour, so
 * StopAllRoutines cancels a pending result popup as well as a pending animation step.
 */
#include "game/ui/ui_manager.h"

#include <algorithm>
#include <utility>

#include "engine/animation/clip_player.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/common/tool_routines.h"
#include "game/effects/effect_manager.h"
#include "game/ui/hud/goal.h"
#include "game/ui/hud/level_view.h"
#include "game/ui/hud/step_view.h"
#include "game/ui/popups/goals_left_view.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/popups/share_button.h"
#include "game/ui/shared/group_adjust.h"
#include "game/vehicles/vehicle_container.h"

namespace game {
namespace {

std::vector<engine::Node*> NodesOf(const std::vector<Goal*>& goals) {
    std::vector<engine::Node*> nodes;
    for (Goal* goal : goals) {
        nodes.push_back(&goal->node());
    }
    return nodes;
}

// Keeps hidden slots in the list too, so a clip left playing on one of them would hold up whoever
// waits for the list to finish.
std::vector<const IPlayable*> PlayablesOf(const std::vector<Goal*>& goals) {
    return {goals.begin(), goals.end()};
}

}  // namespace

// Must run before a button can be pressed: StartLevel and FinishStartAnim call the two callbacks
// stored here. A second call would add these listeners again, and one press would then act twice.
void UIManager::Init(int level, int gold, int power, int vehicleTypeCount, Check onStartAnimBegin,
                     std::function<void()> onStartAnimFinish) {
    // The popup's own close handlers run first on the buttons both share.
    popup.Init();
    for (Goal* goal : bannerGoals) {
        goal->SetShowComposeDirectly();
    }
    // A negative count would become a huge size in the cast; the clamp turns it into 0, which
    // gives empty lists.
    const auto count = static_cast<std::size_t>(std::max(vehicleTypeCount, 0));
    // The start animation shows these counts before play reports real ones: a clear goal shows 1,
    // and a compose goal with a target of 3 shows 3 - 0 = 3.
    currentRemains_.assign(count, 1);
    currentComposes_.assign(count, 0);
    onStartAnimBegin_ = std::move(onStartAnimBegin);
    onStartAnimFinish_ = std::move(onStartAnimFinish);
    playBtn.AddListener([this] { OnPlayBtnClick(); });
    retryBtn.AddListener([this] { OnRetryBtnClick(); });
    nextBtn.AddListener([this] { OnNextBtnClick(); });
    finishBtn.AddListener([this] { OnFinishBtnClick(); });
    winHomeBtn.AddListener([this] { OnHomeBtnClick(); });
    failHomeBtn.AddListener([this] { OnHomeBtnClick(); });
    popup.buyPowerCloseBtn.AddListener([this] { ShowInfoPower(); });
    popup.powerGetBtn.AddListener([this] { ShowInfoPower(); });
    SetGold(gold);
    SetPower(power);
    SetHomeLevel(level);
    ShowHome(true);
}

// Keeps its own copy of the goals, because the start animation and each later SetGoals read them
// after this call. The goal slots are not filled here.
void UIManager::Build(int level, int stage, int stageCount, const LevelPlan& plan) {
    levelView.Set(level, stage, stageCount);
    stepView.Set(plan.stepLimit);
    goals_ = plan.goals;
}

void UIManager::SetHomeLevel(int level) {
    homeLevelText.text = std::to_string(level + 1);
}

// Does not touch the popups, so OnHomeBtnClick and SetStartAnim hide them before calling it.
void UIManager::ShowHome(bool isShow) {
    home.SetActive(isShow);
    infoPower.SetActive(isShow);
    hud.node().SetActive(!isShow);
    goalBanner.node().SetActive(!isShow);
}

void UIManager::SetGold(int gold) {
    infoGoldText.text = std::to_string(gold);
    popup.SetGoldBalance(gold);
}

void UIManager::SetPower(int power) {
    infoPowerText.text = std::to_string(power);
}

void UIManager::SetRefillCountdown(const std::string& countdown) {
    infoRefillText.text = countdown;
    infoRefillText.node().SetActive(!countdown.empty());
}

void UIManager::SetStep(int step) {
    stepView.Set(step);
}

void UIManager::SetGoals(const std::vector<int>& currentRemains,
                         const std::vector<int>& currentComposes) {
    // The fill comes before the clearing because the goals read the queued merge positions;
    // cleared first, there would be nothing for an icon to fly from.
    SetGoals(hudGoals, currentRemains, currentComposes);
    vehicles_.ClearComposePosss();
}

// Uses up the slots from the left. With gold set, clear {0, 1, 0} and make {0, 0, 3}, slot 0 shows
// gold, slot 1 clears grade 1, slot 2 composes grade 2, and the rest are hidden. The counts need
// an entry for each grade that has a target, or at() throws.
void UIManager::SetGoals(const std::vector<Goal*>& slots, const std::vector<int>& remains,
                         const std::vector<int>& composes) {
    const std::vector<int>& clears = goals_.clear;
    const std::vector<int>& composeTargets = goals_.make;
    std::size_t i = 0;
    auto next = [&slots, &i]() -> Goal& {
        Goal& goal = *slots.at(i++);
        goal.node().SetActive(true);
        return goal;
    };
    if (goals_.gold) {
        next().ShowGold();
    }
    for (std::size_t g = 0; g < clears.size(); ++g) {
        if (clears[g] > 0) {
            next().ShowClear(static_cast<int>(g), remains.at(g));
        }
    }
    for (std::size_t g = 0; g < composeTargets.size(); ++g) {
        if (composeTargets[g] > 0) {
            // Merging past the target must not show a negative count: target 3 with 5 merged gives
            // 0.
            const int left = std::max(composeTargets[g] - composes.at(g), 0);
            next().ShowCompose(static_cast<int>(g), left);
        }
    }
    // Carries on from the first unused slot, which may still show a goal of the level before.
    for (; i < slots.size(); ++i) {
        slots[i]->node().SetActive(false);
    }
}

void UIManager::OnPlayBtnClick() {
    StartLevel();
}

// On refusal nothing changes here, so the home screen or popup that held the button stays up.
bool UIManager::StartLevel() {
    if (!onStartAnimBegin_()) {
        return false;
    }
    SetStartAnim();
    return true;
}

void UIManager::OnRetryBtnClick() {
    OnPlayBtnClick();
}

void UIManager::Replay() {
    OnRetryBtnClick();
}

void UIManager::OnNextBtnClick() {
    OnPlayBtnClick();
}

void UIManager::OnFinishBtnClick() {
    OnHomeBtnClick();
}

void UIManager::OnHomeBtnClick() {
    popup.Hide();
    ShowHome(true);
}

// Brings back the bar that ShowBuyPower hid, once the offer is closed or the purchase confirmation
// is accepted.
void UIManager::ShowInfoPower() {
    infoPower.SetActive(true);
}

// Fills the heads-up slots now and hides only their content, because their nodes are the targets
// of the banner's flight. The banner slots are hidden whole and filled after the wait.
void UIManager::SetStartAnim() {
    // A result popup still waiting to open belongs to the level before.
    StopAllRoutines();
    startAnimRunning_ = true;
    popup.Hide();
    ShowHome(false);
    for (Goal* goal : hudGoals) {
        // A wobble begun as the last level ended stands still on a slot this level hides,
        // playing for ever: the entrance would wait for it.
        goal->anim.Stop();
        goal->SetShowComposeDirectly();
        goal->Clear();
    }
    SetGoals(hudGoals, currentRemains_, currentComposes_);
    // Runs once the fill has settled which slots are in use, and before the flight heads for them.
    hudGoalAdjust.Adjust();
    for (Goal* goal : hudGoals) {
        goal->ShowContent(false);
    }
    for (Goal* goal : bannerGoals) {
        goal->anim.Stop();  // an entrance cut off when the last start was left
        goal->node().SetActive(false);
    }
    Tool::Wait(*this, bannerGoalsShowTime, [this] { SetBannerGoalsShowAnim(); });
}

void UIManager::SetBannerGoalsShowAnim() {
    SetGoals(bannerGoals, currentRemains_, currentComposes_);
    for (Goal* goal : bannerGoals) {
        goal->ShowAnim(true);
    }
    Tool::OnAnimationFinish(
        *this, [this] { SetBannerGoalsMoveAnim(); }, PlayablesOf(bannerGoals));
}

// Both rows were filled from the same goals in the same order, so banner slot i lands on the
// heads-up slot that shows the same goal.
void UIManager::SetBannerGoalsMoveAnim() {
    Tool::StartMoveAnimation(*this, goalMoveCurve, NodesOf(bannerGoals), NodesOf(hudGoals),
                             [this] { SetHUDGoalsShowAnim(); });
}

// Reached at the end of the flight or straight from SkipStartAnim, so it hides the banner goals
// wherever they are. It also ends the direct display of compose counts that SetStartAnim switched
// on.
void UIManager::SetHUDGoalsShowAnim() {
    for (Goal* goal : bannerGoals) {
        goal->node().SetActive(false);
    }
    for (Goal* goal : hudGoals) {
        goal->SetShowComposeChange();
        goal->ShowContent(true);
        goal->ShowAnim(false);
    }
    Tool::OnAnimationFinish(
        *this, [this] { FinishStartAnim(); }, PlayablesOf(hudGoals));
}

// The flag falls before the callback, so code called from there already sees StartAnimRunning() as
// false.
void UIManager::FinishStartAnim() {
    startAnimRunning_ = false;
    onStartAnimFinish_();
}

void UIManager::Update() {
    // Only a press the interface left alone: the pause button and the goal slots keep theirs.
    if (startAnimRunning_ && scene().pointer().GameWentDown()) {
        SkipStartAnim();
    }
}

// The first stop keeps a pending wait or flight from running its next step later. The second drops
// the wait that SetHUDGoalsShowAnim has just begun, which would otherwise call FinishStartAnim a
// second time.
void UIManager::SkipStartAnim() {
    StopAllRoutines();
    // The banner has nothing left to show once its goals stand in the heads-up slots.
    goalBanner.Stop();
    goalBanner.node().SetActive(false);
    SetHUDGoalsShowAnim();
    StopAllRoutines();  // no wait for the heads-up goals' entrance
    FinishStartAnim();
}

// Leaves the nodes as they stand: the caller picks the next screen, and the next SetStartAnim
// resets the slots.
void UIManager::StopStartAnim() {
    StopAllRoutines();
    startAnimRunning_ = false;
}

void UIManager::ShowBuyPower(int power, int gold, bool canBuy) {
    infoPower.SetActive(false);
    popup.ShowBuyPower(power, gold, canBuy);
}

void UIManager::ShowPowerGet(int power) {
    popup.ShowPowerGet(power);
}

void UIManager::ShowTip(const std::string& title, const std::string& content) {
    popup.ShowTip(title, content);
}

void UIManager::ShowDragTip() {
    popup.ShowDragTip();
}
void UIManager::ShowAngleTip() {
    popup.ShowAngleTip();
}
void UIManager::ShowColumnTip() {
    popup.ShowColumnTip();
}
void UIManager::ShowGoldTip() {
    popup.ShowGoldTip();
}
void UIManager::ShowGolderTip() {
    popup.ShowGolderTip();
}
void UIManager::ShowStepTip(int step) {
    popup.ShowStepTip(step);
}

// The lambda holds gold by value because it runs only after the delay, when this call has long
// returned.
void UIManager::ShowWin(int gold) {
    ShowResult(true, [this, gold] { popup.ShowWin(gold); });
}

void UIManager::OfferShare(const std::string& code) {
    winShare.Offer(code);
    finishShare.Offer(code);
}

void UIManager::SetSharing(engine::Sharing* sharing) {
    winShare.sharing = sharing;
    finishShare.sharing = sharing;
}

void UIManager::ShowFail(int power) {
    ShowResult(false, [this, power] { popup.ShowFail(power); });
}

void UIManager::SetGoalsLeft(const std::vector<int>& currentRemains,
                             const std::vector<int>& currentComposes) {
    popup.goalsLeft.Set(goals_, currentRemains, currentComposes);
}

void UIManager::ShowFinish(int gold) {
    ShowResult(true, [this, gold] { popup.ShowFinish(gold); });
}

void UIManager::ShowResult(bool won, std::function<void()> openPopup) {
    EffectManager& effects = effects_;
    won ? effects.ShowWin(true) : effects.ShowFail(true);
    StartRoutine(OpenResultPopup(won, std::move(openPopup)));
}

// Takes openPopup by value so that the routine's own frame owns it; a reference would dangle once
// ShowResult returns during the wait.
engine::Routine UIManager::OpenResultPopup(bool won, std::function<void()> openPopup) {
    co_await engine::WaitRealSeconds{finishShowDelay};
    infoPower.SetActive(true);
    EffectManager& effects = effects_;
    if (won) {
        effects.ShowWin(false);
        effects.PlayWin();
    } else {
        effects.ShowFail(false);
        effects.PlayFail();
    }
    hud.node().SetActive(false);
    openPopup();
}

}  // namespace game
