#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class EffectManager;
class GoalsLeftView;
class StepView;

// The popup layer's backdrop, panels and what they show, made by its builder.
struct PopupWidgets {
    engine::Node& back;  // the backdrop shared by all popups
    engine::Node& win;
    engine::Text& winGoldText;
    engine::Node& fail;
    engine::Text& failPowerText;
    engine::Text& failCostText;  // says what the gasoline shown is: a retry's cost
    GoalsLeftView& goalsLeft;    // how close the level came
    engine::Node& finish;
    engine::Text& finishGoldText;
    engine::Node& buyPower;
    engine::Text& buyPowerText;
    engine::Text& buyPowerGoldText;
    engine::Button& buyPowerSureBtn;
    engine::Button& buyPowerCloseBtn;
    // The player's gold, seen while the offer is up (the power panel is hidden then); it says
    // why buy does nothing when the gold is too little.
    engine::Text& buyPowerBalanceText;
    engine::Node& powerGet;
    engine::Text& powerGetText;
    engine::Button& powerGetBtn;
    engine::Node& tip;
    engine::Text& tipTitleText;
    engine::Text& tipContentText;
    engine::Button& tipSureBtn;
    engine::Button& tipCloseBtn;
    engine::Node& stepTip;
    StepView& stepView;
    engine::Button& stepTipSureBtn;
    engine::Node& dragTip;
    engine::Button& dragTipSureBtn;
    engine::Node& angleTip;
    engine::Button& angleTipSureBtn;
    engine::Node& columnTip;
    engine::Button& columnTipSureBtn;
    engine::Node& goldTip;
    engine::Button& goldTipSureBtn;
    engine::Node& golderTip;
    engine::Button& golderTipSureBtn;
};

// The popup layer: panels of which at most one is open, over a shared backdrop. A popup opens by
// scaling along showCurve and closes along hideCurve. Opening one over an open popup first closes
// that one; opening over one that is still opening or closing makes it vanish at once. The power
// purchase remembers the popup it replaced (a stack), which opens again when a later popup
// closes with nothing to follow. A popup's buttons take a press only once it has finished opening
// and pressDelay has passed (a second tap of a double tap must not land on a popup the player has
// not seen), and none from the moment it starts to close, so each acts once.
//
// Every open and close runs as a routine of this layer, so its node must stay shown.
class PopupView : public engine::Behaviour, public PopupWidgets {
public:
    // The popups play their sounds through the effects.
    PopupView(const PopupWidgets& widgets, EffectManager& effects)
        : PopupWidgets(widgets), effects_(effects) {}

    // From the scene.
    engine::Curve showCurve;      // uniform scale while opening, seconds of frame time
    engine::Curve hideCurve;      // uniform scale while closing
    float pressDelay = 0.4f;      // seconds of real time from fully open to taking presses
    std::string buttonSprite;     // the face of a usable button
    std::string buttonOffSprite;  // and of one that cannot be used now

    // For tools (the headless runner's trace): told each time a popup starts to open.
    std::function<void(const engine::Node& popup)> onOpen;

    // Makes every popup button close the popup on screen; once, before other handlers are added.
    void Init();

    void ShowWin(int gold);
    void ShowFail(int power);
    void ShowFinish(int gold);
    // Buy is usable only if canBuy, and greyed when not. The popup on screen, if any, opens
    // again once the purchase popups are closed.
    void ShowBuyPower(int power, int gold, bool canBuy);
    // The player's gold, for the purchase offer.
    void SetGoldBalance(int gold);
    void ShowPowerGet(int power);
    void ShowTip(const std::string& title, const std::string& content);
    void ShowStepTip(int step);
    void ShowDragTip();
    void ShowAngleTip();
    void ShowColumnTip();
    void ShowGoldTip();
    void ShowGolderTip();
    // Closes the popup on screen, if any.
    void Hide();

    // The popup that is open, opening or closing, and the one whose animation runs.
    engine::Node* CurrentShow() const { return currentShow_.Get(); }
    engine::Node* CurrentAnim() const { return currentAnim_.Get(); }
    // Whether a popup is open and its buttons take presses (it has opened, and pressDelay has
    // passed).
    bool TakesPresses() const;
    // Popups waiting to open again, the next one last.
    const std::vector<engine::Handle<engine::Node>>& Fores() const { return fores_; }

private:
    void PushCurrentToFores();
    // A press on buy while the gold is too little.
    void OnBuyRefused();
    void StartShow(engine::Node& t);
    void StartHide(engine::Node& t);
    // Steps 1 and 2 of every start: stop the running animation and drop what was animating.
    void CutAnimation();
    engine::Routine Show(engine::Handle<engine::Node> t);
    // fin: the popup to open once t has closed; none to reopen the last pushed one, if any.
    engine::Routine Hide(engine::Handle<engine::Node> t, engine::Handle<engine::Node> fin);

    engine::Handle<engine::Node> currentAnim_;
    engine::Handle<engine::Node> currentShow_;
    std::vector<engine::Handle<engine::Node>> fores_;
    int goldBalance_ = 0;

    EffectManager& effects_;
};

}  // namespace game
