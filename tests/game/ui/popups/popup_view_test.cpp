/*
 * Drives the popup controller through opening, replacing, hiding and closing, running frames until
 * the wanted state is reached. A show call writes the texts at once, and the panel then grows
 * along a curve before it takes presses. What a second show call does depends on the first popup:
 * a fully open one closes along its curve while the new one waits, and one still opening vanishes
 * immediately. A purchase offer also remembers the popup it replaced, so that closing the offer
 * can bring it back.
 */
#include "game/ui/popups/popup_view.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/ui/hud/step_view.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace game {
namespace {

// Adds an initialised popup controller to the shared interface fixture. Tests that need a settled
// popup start with OpenFully; the others call the show method directly to catch the opening phase.
class PopupTest : public GameUiFixture {
protected:
    PopupTest() { popup.Init(); }

    // Opens a popup and lets its opening curve run out, until it takes presses.
    template <typename Show>
    void OpenFully(Show show) {
        show();
        FramesUntil([this] { return popup.TakesPresses(); });
    }
};

TEST_F(PopupTest, EachWidgetIsTheNodeItsBuilderMadeForIt) {
    // The builder hands the widgets over by field; a panel, text or button handed to the wrong
    // field would open, fill or close the wrong popup.
    const std::vector<std::pair<const engine::Node*, std::string>> widgets = {
        {&popup.back, "back"},
        {&popup.win, "win"},
        {&popup.winGoldText.node(), "winGoldText"},
        {&popup.fail, "fail"},
        {&popup.failPowerText.node(), "failPowerText"},
        {&popup.failCostText.node(), "failCostText"},
        {&popup.finish, "finish"},
        {&popup.finishGoldText.node(), "finishGoldText"},
        {&popup.buyPower, "buyPower"},
        {&popup.buyPowerText.node(), "buyPowerText"},
        {&popup.buyPowerGoldText.node(), "buyPowerGoldText"},
        {&popup.buyPowerSureBtn.node(), "buyPowerSureBtn"},
        {&popup.buyPowerCloseBtn.node(), "buyPowerCloseBtn"},
        {&popup.buyPowerBalanceText.node(), "buyPowerBalanceText"},
        {&popup.powerGet, "powerGet"},
        {&popup.powerGetText.node(), "powerGetText"},
        {&popup.powerGetBtn.node(), "powerGetSureBtn"},
        {&popup.tip, "tip"},
        {&popup.tipTitleText.node(), "title"},
        {&popup.tipContentText.node(), "content"},
        {&popup.tipSureBtn.node(), "tipSureBtn"},
        {&popup.tipCloseBtn.node(), "tipCloseBtn"},
        {&popup.stepTip, "stepTip"},
        {&popup.stepView.node(), "step"},
        {&popup.stepTipSureBtn.node(), "stepTipSureBtn"},
        {&popup.dragTip, "dragTip"},
        {&popup.dragTipSureBtn.node(), "dragTipSureBtn"},
        {&popup.angleTip, "angleTip"},
        {&popup.angleTipSureBtn.node(), "angleTipSureBtn"},
        {&popup.columnTip, "columnTip"},
        {&popup.columnTipSureBtn.node(), "columnTipSureBtn"},
        {&popup.goldTip, "goldTip"},
        {&popup.goldTipSureBtn.node(), "goldTipSureBtn"},
        {&popup.golderTip, "golderTip"},
        {&popup.golderTipSureBtn.node(), "golderTipSureBtn"},
    };
    for (const auto& [node, name] : widgets) {
        EXPECT_EQ(node->Name(), name);
    }
    // The tip's own title and content, not those of another panel.
    EXPECT_EQ(popup.tipTitleText.node().Parent(), &popup.tip);
    EXPECT_EQ(popup.tipContentText.node().Parent(), &popup.tip);
}

TEST_F(PopupTest, OverAnOpenPopupTheOldOneClosesAlongItsCurveThenTheNewOneOpens) {
    OpenFully([this] { popup.ShowWin(25); });
    EXPECT_EQ(popup.winGoldText.text, "+25");
    // The win popup is fully open, so the tip has to wait: right after the call the old panel is
    // still the visible one.
    popup.ShowTip("NO GASOLINE", "Refill at 00:00");
    EXPECT_TRUE(Shown(popup.win));
    EXPECT_FALSE(Shown(popup.tip));
    Frames(3);
    EXPECT_LT(popup.win.LocalScale().x, 1.0f);  // closing
    // The backdrop stays up from the win popup to the tip, without a frame between.
    FramesUntil([this] {
        // Asserted inside the condition, so it is checked at each poll and not just once when the
        // tip has appeared.
        EXPECT_TRUE(Shown(popup.back));
        return Shown(popup.tip);
    });
    EXPECT_FALSE(Shown(popup.win));
    EXPECT_EQ(popup.tipTitleText.text, "NO GASOLINE");
    EXPECT_EQ(popup.tipContentText.text, "Refill at 00:00");
    EXPECT_EQ(popup.CurrentShow(), &popup.tip);
}

TEST_F(PopupTest, OverAPopupStillOpeningItVanishesAndTheNewOneOpensAtOnce) {
    popup.ShowFail(5);
    EXPECT_EQ(popup.failPowerText.text, "-5");
    Frames(2);
    // Makes sure the fail popup is still opening. Had it finished, the next call would take the
    // other path, where the old popup closes along its curve first.
    ASSERT_EQ(popup.CurrentAnim(), &popup.fail);
    popup.ShowTip("GASOLINE FULL", "gasoline full");
    // No frame runs between the call and these checks, so the swap must happen within ShowTip
    // itself.
    EXPECT_FALSE(Shown(popup.fail));
    EXPECT_TRUE(Shown(popup.tip));
    EXPECT_EQ(popup.CurrentAnim(), &popup.tip);
}

TEST_F(PopupTest, HidingWhileStillClosingDropsTheWaitingPopup) {
    OpenFully([this] { popup.ShowWin(1); });
    popup.ShowTip("a", "b");  // the win popup closes first, the tip is to follow
    Frames(2);
    // Two frames into the closing, with the tip still waiting. Hide must end the closing at once
    // and forget the tip as well.
    popup.Hide();
    EXPECT_FALSE(Shown(popup.win));
    // Plenty of frames for a tip that was still waiting to turn up.
    Frames(120);
    EXPECT_FALSE(Shown(popup.tip));
    EXPECT_FALSE(Shown(popup.back));
    EXPECT_EQ(popup.CurrentShow(), nullptr);
}

TEST_F(PopupTest, ClosingThePurchaseOfferReopensThePopupItReplaced) {
    OpenFully([this] { popup.ShowFail(3); });
    popup.ShowBuyPower(4, 8, true);
    // The fail popup is remembered as soon as the offer is requested, before it has finished
    // closing.
    EXPECT_EQ(popup.Fores().size(), 1u);
    // The offer itself must be visible too, so the wait cannot end on the popup that is being
    // replaced.
    FramesUntil([this] { return Shown(popup.buyPower) && popup.TakesPresses(); });
    // Power is gained and gold is spent, hence the opposite signs.
    EXPECT_EQ(popup.buyPowerText.text, "+4");
    EXPECT_EQ(popup.buyPowerGoldText.text, "-8");
    ASSERT_TRUE(Press("buyPowerCloseBtn"));
    FramesUntil([this] { return Shown(popup.fail); });
    EXPECT_FALSE(Shown(popup.buyPower));
    // Going back uses up the remembered popup; if it stayed in the list, a later close could open
    // it again.
    EXPECT_TRUE(popup.Fores().empty());
}

TEST_F(PopupTest, AnOfferOverNothingLeavesNothingOpenWhenClosed) {
    popup.ShowBuyPower(1, 1, true);
    // Nothing was open, so there is nothing to return to and Hide has to end with an empty screen.
    EXPECT_TRUE(popup.Fores().empty());
    FramesUntil([this] { return popup.CurrentAnim() == nullptr; });
    popup.Hide();
    Frames(60);
    EXPECT_EQ(popup.CurrentShow(), nullptr);
    EXPECT_FALSE(Shown(popup.buyPower));
    EXPECT_FALSE(Shown(popup.back));
}

TEST_F(PopupTest, AnOfferThatCannotBeBoughtHasAnUnusableBuyButton) {
    popup.ShowBuyPower(1, 5, false);
    // Waits until presses are taken in general, so the refused press below is due to the button
    // and not to the opening animation.
    FramesUntil([this] { return popup.TakesPresses(); });
    EXPECT_FALSE(Press("buyPowerSureBtn"));
    EXPECT_TRUE(Shown(popup.buyPower));
}

TEST_F(PopupTest, ShowingTheOpenPopupAgainClosesAndReopensIt) {
    OpenFully([this] { popup.ShowWin(10); });
    popup.ShowWin(20);
    // The text changes at once, on the panel that is about to close and reopen.
    EXPECT_EQ(popup.winGoldText.text, "+20");
    Frames(2);
    EXPECT_LT(popup.win.LocalScale().x, 1.0f);
    // Both parts are needed: the panel is also visible while it closes, and only a visible panel
    // with no animation left has finished reopening.
    FramesUntil([this] { return popup.CurrentAnim() == nullptr && Shown(popup.win); });
    // The resting scale is read from the last key of the curve, so the check still holds if the
    // curve is tuned.
    EXPECT_FLOAT_EQ(popup.win.LocalScale().x, popup.showCurve.Keys().back().value);
}

TEST_F(PopupTest, EveryTipButtonClosesItsTip) {
    const std::vector<std::pair<std::function<void()>, std::string>> tips = {
        {[this] { popup.ShowDragTip(); }, "dragTipSureBtn"},
        {[this] { popup.ShowAngleTip(); }, "angleTipSureBtn"},
        {[this] { popup.ShowColumnTip(); }, "columnTipSureBtn"},
        {[this] { popup.ShowGoldTip(); }, "goldTipSureBtn"},
        {[this] { popup.ShowGolderTip(); }, "golderTipSureBtn"},
    };
    // All tips share one controller, so each has to be gone completely before the next is shown;
    // otherwise the next one would replace an open popup instead of opening over nothing.
    for (const auto& [show, button] : tips) {
        show();
        FramesUntil([this] { return popup.TakesPresses(); });
        ASSERT_TRUE(Press(button)) << button;
        FramesUntil([this] { return popup.CurrentShow() == nullptr; });
        EXPECT_FALSE(Shown(popup.back)) << button;
    }
}

TEST_F(PopupTest, TheStepTipShowsTheStepLimit) {
    // A negative limit means unlimited steps, shown by the infinity sign in place of digits. With
    // nothing open before it, the panel is visible without running a frame.
    popup.ShowStepTip(-1);
    EXPECT_TRUE(Shown(popup.stepTip));
    EXPECT_TRUE(Shown(popup.stepView.infinity));
}

}  // namespace
}  // namespace game
