#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "game/levels/level_plan.h"

namespace engine {
class Button;
class Sharing;
class ClipPlayer;
class Node;
class Text;
}  // namespace engine

namespace game {

class EffectManager;
class VehicleContainer;

class Goal;
class GroupAdjust;
class LevelView;
class PopupView;
class ShareButton;
class StepView;

// The screens that the interface's manager shows and fills, made by the interface's builder.
struct UiWidgets {
    // The home screen.
    engine::Node& home;
    engine::Text& homeLevelText;
    engine::Button& playBtn;
    // The gasoline and gold bar.
    engine::Node& infoPower;
    engine::Text& infoGoldText;
    engine::Text& infoPowerText;
    engine::Text& infoRefillText;  // the time to the refill; hidden while the tank is full
    // The heads-up display.
    engine::ClipPlayer& hud;  // only its node is shown and hidden
    LevelView& levelView;
    StepView& stepView;
    GroupAdjust& hudGoalAdjust;
    std::vector<Goal*> hudGoals;  // at least as many as bannerGoals, none null
    // The goal banner.
    engine::ClipPlayer& goalBanner;  // only its node is shown and hidden
    std::vector<Goal*> bannerGoals;  // banner slot i flies to heads-up slot i; none null
    // The popups, with the result buttons on their panels.
    PopupView& popup;
    engine::Button& retryBtn;
    engine::Button& nextBtn;
    engine::Button& finishBtn;
    // HOME on the win and fail popups: a result is never a dead end.
    engine::Button& winHomeBtn;
    engine::Button& failHomeBtn;
    // SHARE under the win and finish popups.
    ShareButton& winShare;
    ShareButton& finishShare;
};

// The screen-level interface: the home screen (level, gasoline and gold), the heads-up display
// (goal slots, step counter, level progress), the goal banner that introduces a level's goals,
// and the result screens, opened through the popup layer.
//
// The game flow hands it two callbacks in Init. A press of play, retry or next asks the first
// (onStartAnimBegin); if it accepts, the start animation runs: the banner goals enter after
// bannerGoalsShowTime, fly to the heads-up slots along goalMoveCurve, the heads-up goals enter,
// and then the second callback (onStartAnimFinish) starts play. A tap that reaches the board
// while it runs skips to its end, so a player who knows the level need not wait. Screens:
//   Home             home, infoPower                        Init; finish's close, win's and
//                                                           fail's HOME
//   Start animation  hud, goalBanner                        an accepted play, retry or next
//   Result           goalBanner, infoPower, a result popup  ShowWin, ShowFail, ShowFinish
//
// A level's goal slots are filled in this order: gold (if any), one per grade with a clear
// target, one per grade with a compose target; more goals than slots throw std::out_of_range.
class UIManager : public engine::Behaviour, public UiWidgets {
public:
    using Check = std::function<bool()>;

    // The result effects play through the effects; the goals read the merges the container keeps.
    UIManager(UiWidgets widgets, EffectManager& effects, VehicleContainer& vehicles)
        : UiWidgets(std::move(widgets)), effects_(effects), vehicles_(vehicles) {}

    // From the scene.
    float finishShowDelay = 1.0f;      // seconds of real time from a level's end to its result
    float bannerGoalsShowTime = 1.0f;  // seconds of real time from the start to the banner
    engine::Curve goalMoveCurve;       // fraction of the flight over seconds of frame time
    // Goals a level can show at once: each is shown on the banner and on the heads-up display.
    int GoalSlots() const {
        return static_cast<int>(std::min(hudGoals.size(), bannerGoals.size()));
    }

    // Wires the popups, the banner and the buttons, and shows the home screen. Once, at start-up.
    // level: the number of the level play starts (SetHomeLevel).
    void Init(int level, int gold, int power, int vehicleTypeCount, Check onStartAnimBegin,
              std::function<void()> onStartAnimFinish);
    // A new level's heads-up display: its number (from 0 across the table), its stage's
    // progress, the plan's step limit and goals; called from inside the begin callback. Grades
    // with a target of 0 or less have no goal.
    void Build(int level, int stage, int stageCount, const LevelPlan& plan);

    // The home screen's level: the number of the level play starts, from 0 across the table,
    // shown from 1 as everywhere else (the level map, the level bar, the win popup).
    void SetHomeLevel(int level);
    // Home screen and power panel shown, heads-up display and banner hidden; or the reverse.
    void ShowHome(bool isShow);
    void SetGold(int gold);
    void SetPower(int power);
    // The line under the gasoline that counts down to the refill; empty hides it.
    void SetRefillCountdown(const std::string& countdown);
    void SetStep(int step);
    // During play, with the counts by grade on the board and merged so far: compose goals whose
    // count dropped fly an icon from each queued merge position of their grade. Every merge
    // position left queued is then dropped, so each is shown at most once.
    void SetGoals(const std::vector<int>& currentRemains, const std::vector<int>& currentComposes);

    // Hides the power panel and offers power for gold; buy is usable only if canBuy.
    void ShowBuyPower(int power, int gold, bool canBuy);
    // The confirmation of a purchase, with the power received.
    void ShowPowerGet(int power);
    void ShowTip(const std::string& title, const std::string& content);
    void ShowDragTip();
    void ShowAngleTip();
    void ShowColumnTip();
    void ShowGoldTip();
    void ShowGolderTip();
    void ShowStepTip(int step);

    // What play, retry and next do: asks the begin callback and, if it accepts, runs the start
    // animation. Returns whether it accepted. (The level map starts the level it chose so.)
    bool StartLevel();

    // Result screens: the effect shows at once, the popup finishShowDelay later.
    // Starts the current level again as the retry button does (the begin callback decides).
    void Replay();
    void ShowWin(int gold);
    // The code of the win the coming result popup shows, or none: SHARE shows only with one.
    void OfferShare(const std::string& code);
    // Where SHARE hands codes (the app's clipboard or share sheet); null: SHARE never shows.
    void SetSharing(engine::Sharing* sharing);
    void ShowFail(int power);
    // What the fail popup says was left of each goal: the counts by grade on the board and
    // merged as the level was lost.
    void SetGoalsLeft(const std::vector<int>& currentRemains,
                      const std::vector<int>& currentComposes);
    void ShowFinish(int gold);

    bool IsGoldGoal() const { return goals_.gold; }

    // From an accepted start until the second callback has been called.
    bool StartAnimRunning() const { return startAnimRunning_; }
    // Ends the start animation where it is, without the second callback: the level was left.
    void StopStartAnim();

    // Skips the start animation on a tap.
    void Update() override;

private:
    void OnPlayBtnClick();
    void OnRetryBtnClick();
    void OnNextBtnClick();
    void OnFinishBtnClick();
    // Finish's close, and HOME on the win and fail popups.
    void OnHomeBtnClick();
    void ShowInfoPower();

    void SetGoals(const std::vector<Goal*>& slots, const std::vector<int>& remains,
                  const std::vector<int>& composes);
    void SetStartAnim();
    void SetBannerGoalsShowAnim();
    void SetBannerGoalsMoveAnim();
    void SetHUDGoalsShowAnim();
    // The end of the start animation at once: the banner gone, the heads-up goals entering, and
    // the second callback.
    void SkipStartAnim();
    void FinishStartAnim();

    // The win (or fail) effect at once; after finishShowDelay seconds of real time the effect's
    // sound, the gasoline and gold bar back, the heads-up display away and openPopup.
    void ShowResult(bool won, std::function<void()> openPopup);
    engine::Routine OpenResultPopup(bool won, std::function<void()> openPopup);

    Check onStartAnimBegin_;
    std::function<void()> onStartAnimFinish_;
    std::vector<int> currentRemains_;   // a level before any merge: one of each grade
    std::vector<int> currentComposes_;  // and nothing merged
    LevelGoals goals_;                  // of the level in play
    bool startAnimRunning_ = false;

    EffectManager& effects_;
    VehicleContainer& vehicles_;
};

}  // namespace game
