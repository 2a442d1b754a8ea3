/*
 * Runs the whole interface as a player would: home screen, play button, start animation, goals
 * counting down, then the win, fail, finish and purchase popups. Pressing play or next calls the
 * begin callback, which builds the level from a plan and reports whether play may start. If it
 * may, the interface changes to the heads-up display, shows the goal banner and calls the finished
 * callback when the animation is over. Goals exist twice, in the banner and in the display, and
 * both rows are filled from the same plan.
 */
#include "game/ui/ui_manager.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "game/effects/effect_manager.h"
#include "game/levels/level_plan.h"
#include "game/ui/hud/goal.h"
#include "game/ui/hud/level_view.h"
#include "game/ui/hud/step_view.h"
#include "game/ui/shared/group_adjust.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace game {
namespace {

// Both lists are indexed by grade and hold the target for that grade; an entry of zero or less
// makes no goal. A step limit of -1 stands for unlimited steps.
LevelPlan PlanOf(int stepLimit, std::vector<int> clears, std::vector<int> composes, bool gold) {
    LevelPlan plan;
    plan.stepLimit = stepLimit;
    plan.goals.clear = std::move(clears);
    plan.goals.make = std::move(composes);
    plan.goals.gold = gold;
    return plan;
}

// The interface started as the game flow starts it: chapter 2, 150 gold, 7 power. The begin
// callback builds a level with a gold goal and compose targets for grades 2 and 4 (3 and 5
// merges), unless `refuse` is set.
class UIManagerTest : public GameUiFixture {
protected:
    UIManagerTest() {
        // Both callbacks capture the fixture, whose counters let a test see how often each one
        // ran.
        ui.Init(
            2, 150, 7, GRADES, [this] { return Begin(); }, [this] { ++finished; });
    }

    bool Begin() {
        // Counted before the refusal, so a refused attempt shows up as well.
        ++begun;
        if (refuse) {
            return false;
        }
        std::vector<int> composes(GRADES, 0);
        composes[2] = 3;
        composes[4] = 5;
        // The level must be built before this returns true, because the display is checked right
        // after the press with no frame in between.
        ui.Build(2, 1, 4, PlanOf(12, std::vector<int>(GRADES, 0), composes, true));
        return true;
    }

    // Gold, then grade 2 with n2 left, then grade 4 with n4 left, then hidden slots.
    void ExpectGoals(const std::vector<Goal*>& goals, int n2, int n4) {
        EXPECT_EQ(goals[0]->goalImage.sprite, goals[0]->goldSprite);
        // Grades count from 0 and their sprites from 1, so grade 2 uses "grade/3".
        EXPECT_EQ(goals[1]->goalImage.sprite, "grade/3");
        EXPECT_EQ(goals[1]->numText.text, std::to_string(n2));
        EXPECT_EQ(goals[2]->goalImage.sprite, "grade/5");
        EXPECT_EQ(goals[2]->numText.text, std::to_string(n4));
        for (std::size_t i = 0; i < goals.size(); ++i) {
            // The plan has three goals, so the slots after the third must be switched off.
            EXPECT_EQ(goals[i]->node().ActiveSelf(), i < 3) << "slot " << i;
        }
    }

    bool refuse = false;
    int begun = 0;
    int finished = 0;
};

TEST_F(UIManagerTest, EachWidgetIsTheNodeItsBuilderMadeForIt) {
    const std::vector<std::pair<const engine::Node*, std::string>> widgets = {
        {&ui.home, "home"},
        {&ui.homeLevelText.node(), "homeLevelText"},
        {&ui.playBtn.node(), "playBtn"},
        {&ui.infoPower, "infoPower"},
        {&ui.infoGoldText.node(), "infoGoldText"},
        {&ui.infoPowerText.node(), "infoPowerText"},
        {&ui.hud.node(), "hud"},
        {&ui.levelView.node(), "level"},
        {&ui.stepView.node(), "step"},
        {&ui.hudGoalAdjust.node(), "goals"},
        {&ui.goalBanner.node(), "goalBanner"},
        {&ui.retryBtn.node(), "retryBtn"},
        {&ui.nextBtn.node(), "nextBtn"},
        {&ui.finishBtn.node(), "finishBtn"},
    };
    for (const auto& [node, name] : widgets) {
        EXPECT_EQ(node->Name(), name);
    }
    // The step counter of the heads-up display, not the step tip's.
    EXPECT_TRUE(ui.stepView.node().IsDescendantOf(ui.hud.node()));
    // The display and the banner each have a row of goals of the same type. These checks make sure
    // that the two rows were not swapped.
    EXPECT_EQ(&ui.hudGoalAdjust.node(), ui.hudGoals.front()->node().Parent());
    for (const Goal* goal : ui.bannerGoals) {
        EXPECT_TRUE(goal->node().IsDescendantOf(ui.goalBanner.node()));
    }
}

TEST_F(UIManagerTest, InitShowsTheHomeScreenWithTheSavedValues) {
    EXPECT_TRUE(Shown(ui.home));
    EXPECT_TRUE(Shown(ui.infoPower));
    EXPECT_FALSE(Shown(&ui.hud.node()));
    EXPECT_FALSE(Shown(&ui.goalBanner.node()));
    // The saved chapter 2 is shown counting from 1.
    EXPECT_EQ(ui.homeLevelText.text, "3");
    EXPECT_EQ(ui.infoGoldText.text, "150");
    EXPECT_EQ(ui.infoPowerText.text, "7");
}

TEST_F(UIManagerTest, PlayRunsTheStartAnimationAndThenStartsPlay) {
    ASSERT_TRUE(Press("playBtn"));
    // The callback runs inside the press, so the home screen has already given way to the display
    // here.
    EXPECT_EQ(begun, 1);
    EXPECT_FALSE(Shown(ui.home));
    EXPECT_TRUE(Shown(&ui.hud.node()));
    ExpectGoals(ui.hudGoals, 3, 5);
    EXPECT_FALSE(Shown(&ui.hudGoals[1]->goalImage.node()));  // icons wait for the banner
    EXPECT_EQ(ui.levelView.levelText.text, "LEVEL 3");
    // The limit of 12 is split into digits, with the tens in image 1 and the units in image 2.
    EXPECT_EQ(ui.stepView.images[1]->sprite, "digit/small/1");
    EXPECT_EQ(ui.stepView.images[2]->sprite, "digit/small/2");

    // The banner enters after one second of real time.
    const int bannerAt = FramesUntil([this] { return Shown(&ui.bannerGoals[0]->node()); });
    // One second is 60 frames; the range allows for rounding and for the frame in which the banner
    // is first seen.
    EXPECT_GE(bannerAt, 59);
    EXPECT_LE(bannerAt, 62);
    ExpectGoals(ui.bannerGoals, 3, 5);
    EXPECT_TRUE(ui.bannerGoals[0]->IsPlaying());

    FramesUntil([this] { return finished > 0; });
    EXPECT_EQ(finished, 1);
    for (Goal* goal : ui.bannerGoals) {
        EXPECT_FALSE(goal->node().ActiveSelf());
    }
    // Once play starts, the three used slots have stopped animating, follow the merges and show
    // the icons held back during the banner.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(ui.hudGoals[i]->IsComposeChange());
        EXPECT_FALSE(ui.hudGoals[i]->IsPlaying());
        EXPECT_TRUE(Shown(&ui.hudGoals[i]->goalImage.node()));
    }
}

TEST_F(UIManagerTest, ARefusedStartChangesNothing) {
    refuse = true;
    ASSERT_TRUE(Press("playBtn"));
    EXPECT_EQ(begun, 1);
    // Five seconds, well past the moment an accepted start would have brought in the banner.
    Frames(300);
    EXPECT_TRUE(Shown(ui.home));
    EXPECT_FALSE(Shown(&ui.hud.node()));
    EXPECT_EQ(finished, 0);
}

TEST_F(UIManagerTest, GoalsDuringPlayCountDownAndDropMergesWithoutAGoal) {
    ASSERT_TRUE(Press("playBtn"));
    FramesUntil([this] { return finished > 0; });
    // Progress is passed as merges made so far, not as what is left: one merge of grade 2 against
    // a target of 3 should show 2.
    std::vector<int> composes(GRADES, 0);
    composes[2] = 1;
    composes[6] = 1;
    // Each merge is recorded with its position. Grade 2 has a goal that can use it, grade 6 has
    // none.
    game.Vehicles().IncreaseCompose(2, {0, 0, -3});
    game.Vehicles().IncreaseCompose(6, {0, 0, -3});
    // The plan has no clear goals, so the ones passed for clears must not affect any slot.
    ui.SetGoals(std::vector<int>(GRADES, 1), composes);
    // Positions of a grade without a goal are dropped within the call, so they do not pile up.
    EXPECT_TRUE(game.Vehicles().GetComposePoss(6).empty());
    // The number changes some frames after the call, so it has to be waited for.
    FramesUntil([this] { return ui.hudGoals[1]->numText.text == "2"; });
    EXPECT_EQ(ui.hudGoals[2]->numText.text, "5");
    // More merges than the target still show the finished look, not a negative count.
    composes[4] = 9;
    game.Vehicles().IncreaseCompose(4, {0, 0, -3});
    ui.SetGoals(std::vector<int>(GRADES, 1), composes);
    FramesUntil([this] { return Shown(ui.hudGoals[2]->finish); });
}

TEST_F(UIManagerTest, AWinShowsItsEffectThenThePopupWithTheReward) {
    ASSERT_TRUE(Press("playBtn"));
    FramesUntil([this] { return finished > 0; });
    ui.ShowWin(30);
    engine::Node& effect = *game.Effects().winEffect;
    EXPECT_TRUE(effect.ActiveSelf());
    // Still within the time of the win effect, which must hold the popup back.
    Frames(50);
    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_FALSE(Shown(popup.win));
    FramesUntil([this] { return Shown(popup.win); });
    // The effect is switched off by the time the popup is visible, so the two do not overlap.
    EXPECT_FALSE(effect.ActiveSelf());
    EXPECT_EQ(popup.winGoldText.text, "+30");
    EXPECT_FALSE(Shown(&ui.hud.node()));
    EXPECT_TRUE(Shown(&ui.goalBanner.node()));
    EXPECT_TRUE(Shown(ui.infoPower));

    // Next starts the following level: the win popup closes and the HUD comes back.
    FramesUntil([this] { return popup.TakesPresses(); });
    ASSERT_TRUE(Press("nextBtn"));
    EXPECT_EQ(begun, 2);
    // The display returns within the press, while the win popup still needs frames to close.
    EXPECT_TRUE(Shown(&ui.hud.node()));
    FramesUntil([this] { return !Shown(popup.win); });
}

TEST_F(UIManagerTest, FailAndFinishShowTheirPopups) {
    ui.ShowFail(4);
    FramesUntil([this] { return Shown(popup.fail); });
    EXPECT_EQ(popup.failPowerText.text, "-4");
    EXPECT_FALSE(game.Effects().failEffect->ActiveSelf());
    // The fail popup is still up at this point, so the finish popup also has to replace it.
    ui.ShowFinish(90);
    FramesUntil([this] { return Shown(popup.finish); });
    EXPECT_EQ(popup.finishGoldText.text, "+90");
    FramesUntil([this] { return popup.TakesPresses(); });
    ASSERT_TRUE(Press("finishBtn"));
    // The home screen is back at once; only the popup takes further frames to go.
    EXPECT_TRUE(Shown(ui.home));
    FramesUntil([this] { return popup.CurrentShow() == nullptr; });
}

TEST_F(UIManagerTest, AnOfferThatCannotBeBoughtLooksOffAndClosesBackToThePowerPanel) {
    ui.ShowBuyPower(3, 6, true);
    EXPECT_FALSE(Shown(ui.infoPower));
    // The second offer follows one that could be bought, so the button must be updated with each
    // offer and not keep its earlier state.
    ui.ShowBuyPower(1, 2, false);
    EXPECT_FALSE(popup.buyPowerSureBtn.interactable);
    FramesUntil([this] { return Shown(popup.buyPower) && popup.TakesPresses(); });
    ASSERT_TRUE(Press("buyPowerCloseBtn"));
    // The power panel returns with the press itself, without waiting for the popup to close.
    EXPECT_TRUE(Shown(ui.infoPower));
}

TEST_F(UIManagerTest, EverySlotIsFilledInOrderGoldClearsThenComposes) {
    std::vector<int> clears(GRADES, 0);
    // One clear goal for grade 1 takes slot 0 and the merge goal for grade 3 takes slot 1. The -2
    // must not use up a slot, which leaves slot 2 hidden.
    clears[1] = 1;
    std::vector<int> composes(GRADES, 0);
    composes[0] = -2;  // no goal
    composes[3] = 2;
    ui.Build(0, 0, 1, PlanOf(-1, clears, composes, false));
    ui.ShowHome(false);
    // Reporting no progress must leave the choice of visible slots as it was.
    ui.SetGoals(std::vector<int>(GRADES, 0), std::vector<int>(GRADES, 0));
    EXPECT_TRUE(ui.hudGoals[0]->node().ActiveSelf());  // the clear goal's slot
    EXPECT_TRUE(ui.hudGoals[1]->node().ActiveSelf());
    EXPECT_FALSE(ui.hudGoals[2]->node().ActiveSelf());
    EXPECT_TRUE(ui.stepView.infinity.ActiveSelf());
}

}  // namespace
}  // namespace game
