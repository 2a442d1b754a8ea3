/*
 * Drives a goal slot through its kinds of goal and its two ways of showing a number. In direct
 * mode icon and number are written at once. In change mode a drop takes the merges queued in the
 * vehicle container and sends an icon flying for each; the kept number changes right away, the
 * visible text only on landing. The tests therefore queue merges first, then lower the number,
 * then run frames. Others cover clear goals, the tip shown while a slot is pressed, and whether
 * the count can be read on its card.
 */
#include "game/ui/hud/goal.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/common/animation_name.h"
#include "game/ui/build_ui.h"
#include "game/ui/hud/goal_tip.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace game {
namespace {

// The first goal slot of the heads-up display, shown, with grade 2 to merge three more times.
class GoalTest : public GameUiFixture {
protected:
    // Order matters: the 3 is written in direct mode, so it stands there with no flight, and only
    // then does the slot switch to change mode, where later drops fly.
    GoalTest() {
        ui.hud.node().SetActive(true);
        goal.SetShowComposeDirectly();
        goal.ShowCompose(GRADE, 3);
        goal.SetShowComposeChange();
    }

    int Flying() const {
        int count = 0;
        // They fly in a layer of their own, under the popups.
        const engine::Node& flights = *game.Interface().root.Find("flights");
        for (std::size_t i = 0; i < flights.ChildCount(); ++i) {
            // A copy already marked as destroyed can still be in the child list, so it is left out
            // of the count.
            if (flights.Child(i).Name() == "goalMove" && !flights.Child(i).IsDestroyed()) {
                ++count;
            }
        }
        return count;
    }
    // Queues one merge of the grade at a fixed position. It waits in the container until a drop of
    // the goal's number takes it.
    void Merge(int grade) { game.Vehicles().IncreaseCompose(grade, {0.5f, 0.5f, -3.0f}); }

    static constexpr int GRADE = 2;
    Goal& goal = *ui.hudGoals[0];
};

TEST_F(GoalTest, TwoMergesFlyTwoIconsAndTheNumberChangesWhenTheyLand) {
    Merge(GRADE);
    Merge(GRADE);
    // 3 to 1 is a drop of two, matching the two queued merges. The queue is emptied and OldNum is
    // 1 at take-off, while the text still says 3.
    goal.ShowCompose(GRADE, 1);
    EXPECT_EQ(Flying(), 2);
    EXPECT_TRUE(game.Vehicles().GetComposePoss(GRADE).empty());
    EXPECT_EQ(goal.OldNum(), 1);
    Frames(5);
    EXPECT_EQ(goal.numText.text, "3");  // still in the air
    FramesUntil([this] { return goal.numText.text == "1"; });
    EXPECT_TRUE(goal.anim.IsPlaying(AnimationName::JELLY));
    Frames(1);
    EXPECT_EQ(Flying(), 0);  // each copy removes itself on landing
    EXPECT_FALSE(Shown(goal.finish));
}

TEST_F(GoalTest, TheLastMergeLandsOnTheFinishedLook) {
    Merge(GRADE);
    // Drops by three with a single merge queued. The finished look is expected once no copy is
    // left in the air.
    goal.ShowCompose(GRADE, 0);
    FramesUntil([this] { return Flying() == 0; });
    EXPECT_TRUE(Shown(goal.effectFinish));
    EXPECT_TRUE(Shown(goal.finish));
    EXPECT_FALSE(Shown(&goal.numText.node()));
    EXPECT_EQ(goal.backImage.sprite, goal.finishBack);
}

TEST_F(GoalTest, ANumberThatDoesNotDropChangesNothing) {
    Merge(GRADE);
    // 3 equals the kept number and 4 is above it, so neither is a drop. The queued merge has to
    // stay, ready for the next real one.
    for (int num : {3, 4}) {
        goal.ShowCompose(GRADE, num);
        EXPECT_EQ(Flying(), 0);
        EXPECT_EQ(goal.OldNum(), 3);
        EXPECT_EQ(game.Vehicles().GetComposePoss(GRADE).size(), 1u);
    }
}

TEST_F(GoalTest, ADropWithoutQueuedMergesFliesNothingButIsAccepted) {
    goal.ShowCompose(GRADE, 2);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(goal.OldNum(), 2);
    // The number is written when an icon lands. None flew, so the text keeps the 3 although 2 is
    // already the kept number.
    EXPECT_EQ(goal.numText.text, "3");
}

TEST_F(GoalTest, DirectModeSetsIconAndNumberAtOnce) {
    goal.SetShowComposeDirectly();
    goal.ShowCompose(4, 7);
    // Grades count from 0 but the sprite names from 1, so grade 4 shows "grade/5".
    EXPECT_EQ(goal.goalImage.sprite, "grade/5");
    EXPECT_EQ(goal.numText.text, "7");
    EXPECT_EQ(goal.VehicleIdx(), 4);
    goal.ShowGold();
    EXPECT_EQ(goal.goalImage.sprite, goal.goldSprite);
    EXPECT_FALSE(Shown(&goal.numText.node()));
    EXPECT_EQ(goal.VehicleIdx(), 4);  // gold changes neither kept value
}

TEST_F(GoalTest, PressingAComposeGoalDuringPlayShowsTheGradeBelowUntilReleased) {
    engine::Node& tip = goal.goalTip->node();
    goal.OnPointerDown({});
    EXPECT_TRUE(Shown(&tip));
    // The slot asks for grade 2, whose own sprite is "grade/3". Its tip shows two of grade 1,
    // "grade/2", the pair that merges into it.
    EXPECT_EQ(goal.goalTip->v1.sprite, "grade/2");
    EXPECT_EQ(goal.goalTip->v2.sprite, "grade/2");
    goal.OnPointerUp({});
    EXPECT_FALSE(Shown(&tip));
}

TEST_F(GoalTest, NoTipForGradeZeroForDirectModeOrForASlotWithoutOne) {
    engine::Node& tip = goal.goalTip->node();
    goal.SetShowComposeDirectly();
    goal.OnPointerDown({});
    EXPECT_FALSE(Shown(&tip)) << "direct mode";
    // Set while still in direct mode, then switched to change mode, so that direct mode is no
    // longer what holds the tip back: grade 0 has no grade below it to show.
    goal.ShowCompose(0, 2);
    goal.SetShowComposeChange();
    goal.OnPointerDown({});
    EXPECT_FALSE(Shown(&tip)) << "grade 0";
    Goal& banner = *ui.bannerGoals[0];
    EXPECT_EQ(banner.goalTip, nullptr);
    banner.SetShowComposeChange();
    banner.OnPointerDown({});  // nothing to show, nothing to break
}

// The contrast ratio of two colours as screens show them (WCAG): 1 for equal, 21 for black on
// white; 4.5 is the least for text to read.
float Contrast(glm::vec3 a, glm::vec3 b) {
    const auto luminance = [](glm::vec3 c) {
        const auto linear = [](float v) {
            return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float la = luminance(a);
    const float lb = luminance(b);
    // The brighter colour goes on top, so the order of the arguments does not matter, and the 0.05
    // keeps black from dividing by zero. A grey of 0.5 has a luminance of about 0.214, so against
    // white it gives 1.05 / 0.264, about 4.0, and would fail the 4.5 asked below.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST_F(GoalTest, TheCountReadsDarkOnTheLightCardAndInsideIt) {
    for (Goal* slot : {ui.hudGoals[0], ui.bannerGoals[0]}) {
        const engine::UiRect card = slot->backImage.Rect().Rect();
        const glm::vec3 offset = slot->numText.node().LocalPosition();
        engine::UiRect number = slot->numText.Rect().Rect();
        // The text's rect is relative to its own node, so it is moved by the node's position
        // before it is compared with the card. Two opposite corners inside mean the whole rect is
        // inside.
        number.min += glm::vec2(offset);
        EXPECT_TRUE(card.Contains(number.min) && card.Contains(number.Max()))
            << "the count pokes out of its card";
        // The card's sprite is white; the count must stand out from it.
        EXPECT_GE(Contrast(glm::vec3(slot->numText.color), glm::vec3(1.0f)), 4.5f);
        EXPECT_GE(slot->numText.fontSize, 24.0f) << "canvas units: phone pixels at 540 wide";
    }
}

TEST_F(GoalTest, AClearGoalCrossesItsGradeOutCountsTheBoardAndNeverShowsAZero) {
    goal.SetShowComposeDirectly();
    goal.ShowClear(GRADE, 1);  // before play: the count is not known yet
    EXPECT_EQ(goal.goalImage.sprite, "grade/3");
    EXPECT_TRUE(Shown(goal.clear));
    EXPECT_FALSE(Shown(&goal.numText.node()));
    goal.SetShowComposeChange();
    goal.ShowClear(GRADE, 2);  // two on the board
    EXPECT_TRUE(Shown(goal.clear));
    EXPECT_TRUE(Shown(&goal.numText.node()));
    EXPECT_EQ(goal.numText.text, "2");
    EXPECT_FALSE(Shown(goal.finish));
    goal.ShowClear(GRADE, 0);  // none left: done, no stray 0
    EXPECT_FALSE(Shown(&goal.numText.node()));
    EXPECT_TRUE(Shown(goal.finish));
    EXPECT_EQ(goal.backImage.sprite, goal.finishBack);
    // Unlike a compose goal, which ignores a number that does not drop, a clear goal follows the
    // count up again and takes its finished look back.
    goal.ShowClear(GRADE, 1);  // a new one came: open again
    EXPECT_FALSE(Shown(goal.finish));
    EXPECT_EQ(goal.numText.text, "1");
    // Pressing a clear goal shows no merge tip.
    goal.OnPointerDown({});
    EXPECT_FALSE(Shown(&goal.goalTip->node()));
}

TEST_F(GoalTest, AComposeGoalNeverLooksLikeAClearGoal) {
    goal.SetShowComposeDirectly();
    goal.ShowClear(GRADE, 3);
    // The slot is reused without a reset, so ShowCompose itself has to remove the cross that
    // ShowClear left; ShowGold below has to do the same.
    goal.ShowCompose(GRADE, 3);
    EXPECT_FALSE(Shown(goal.clear)) << "a compose goal shows its grade whole";
    EXPECT_TRUE(Shown(&goal.numText.node()));
    goal.ShowClear(GRADE, 3);
    goal.ShowGold();
    EXPECT_FALSE(Shown(goal.clear));
}

}  // namespace
}  // namespace game
