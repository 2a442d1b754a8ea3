/*
 * Checks the two tutorial hands of the help view: which one is active, where the rect they share
 * is put for a world point, and how a hand moves once it is shown. The help view picks the hand
 * and places the rect; the hand's own behaviour then waits out its delay and follows its curves as
 * frames run. So the motion tests show a hand first and run frames after. HandMotionTest swaps in
 * a short delay and curves of known length, while AngleHandTest takes its expected numbers from
 * the values the hand was built with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/scene/node.h"
#include "game/shooting/hand_view.h"
#include "game/shooting/help_view.h"
#include "tests/game/shooting/shooting_fixture.h"

namespace game {
namespace {

class TutorialHandsTest : public testing_support::ShootingFixture {
protected:
    engine::Node& DragHand() const { return *help->hand1; }
    engine::Node& AngleHand() const { return *help->hand2; }
    // Where the interface shows a screen point: the game's interface camera looks at the canvas
    // with one UI unit per pixel from its lower left corner.
    static glm::vec2 OnCanvas(const glm::vec2& screen) { return screen; }
    // Both help calls move this one rect, so it tells where either hand points. z is dropped
    // because screen points are 2D.
    glm::vec2 RectAt() const { return glm::vec2(help->rect->LocalPosition()); }
};

TEST_F(TutorialHandsTest, TheAngleHandReplacesTheDragHandAtTheNewPoint) {
    const glm::vec3 spawn = shooter->GetSpawnPosition();
    help->ShowDragHelp(spawn);
    EXPECT_TRUE(DragHand().ActiveSelf());
    EXPECT_FALSE(AngleHand().ActiveSelf());
    EXPECT_NEAR(glm::distance(RectAt(), OnCanvas(Screen(spawn))), 0.0f, 0.01f);

    const glm::vec3 aside = spawn + glm::vec3(1.5f, 0, 0.5f);
    // There is no Clear in between: showing the angle hand has to switch the drag hand off by
    // itself.
    help->ShowAngleHelp(aside);
    EXPECT_FALSE(DragHand().ActiveSelf());
    EXPECT_TRUE(AngleHand().ActiveSelf());
    EXPECT_NEAR(glm::distance(RectAt(), OnCanvas(Screen(aside))), 0.0f, 0.01f);
    EXPECT_GT(glm::distance(RectAt(), OnCanvas(Screen(spawn))), 10.0f);  // it did move
}

TEST_F(TutorialHandsTest, ClearWithNoHandShownChangesNothing) {
    help->ShowDragHelp(shooter->GetSpawnPosition());
    const glm::vec3 placed = help->rect->LocalPosition();
    help->Clear();
    // The first call hides the drag hand, so this second one is the case with nothing shown.
    help->Clear();
    EXPECT_FALSE(DragHand().ActiveSelf());
    EXPECT_FALSE(AngleHand().ActiveSelf());
    EXPECT_EQ(help->rect->LocalPosition(), placed);
}

TEST_F(TutorialHandsTest, APointAtTheCentreOfTheViewPutsTheHandUnderTheScreenCentre) {
    const engine::Node& eye = camera->node();
    // Starts well away from the expected (270, 480), so the check cannot pass on a rect that never
    // moved.
    help->rect->SetLocalPosition({100, 100, 0});
    // Eight units along the camera's own -Z, turned by its rotation, so the point projects to the
    // middle however the camera stands in the scene.
    help->ShowDragHelp(eye.WorldPosition() + eye.WorldRotation() * glm::vec3(0, 0, -8));
    // The canvas point under the centre of the 540 x 960 view.
    EXPECT_NEAR(glm::distance(RectAt(), glm::vec2(270, 480)), 0.0f, 0.01f);
}

class HandMotionTest : public TutorialHandsTest {
protected:
    HandMotionTest() : hand(*DragHand().GetBehaviour<HandView>()) {
        hand.delay = 0.5f;
        // Down takes 0.25 s and up another 0.25 s, so one full press lasts 0.5 s, or 30 frames.
        hand.curveMoveDown = engine::Curve::Linear(0.25f, 40.0f, 0.0f);
        hand.curveMoveUp = engine::Curve::Linear(0.25f, 0.0f, 40.0f);
        // x and z are values the motion has to leave alone. y starts at 99, outside the curves' 0
        // to 40, so a hand that never follows them fails the range checks.
        DragHand().SetLocalPosition({7, 99, 3});
    }
    bool Shown(const engine::Handle<engine::Node>& node) const { return node->ActiveSelf(); }

    HandView& hand;
};

TEST_F(HandMotionTest, AfterTheDelayTheHandPressesAndLetsGoOverAndOver) {
    help->ShowDragHelp(shooter->GetSpawnPosition());
    Frames(27);  // 0.45 s of real time
    EXPECT_FALSE(Shown(hand.image));
    EXPECT_FALSE(Shown(hand.arrow));

    // The 0.5 s delay ends around frame 30 and 27 have run, so a limit of 10 more leaves some
    // room.
    FramesUntil([&] { return Shown(hand.image); }, 10);
    EXPECT_TRUE(Shown(hand.arrow));
    EXPECT_TRUE(Shown(hand.spriteClickDown));
    EXPECT_FALSE(Shown(hand.spriteClickUp));
    float lowest = 99.0f;
    bool pressed = false;
    bool letGo = false;
    for (int frame = 0; frame < 70; ++frame) {  // a little over two presses
        Frames(1);
        const glm::vec3 p = DragHand().LocalPosition();
        EXPECT_EQ(p.x, 7.0f);
        EXPECT_EQ(p.z, 3.0f);
        EXPECT_GE(p.y, 0.0f);
        EXPECT_LE(p.y, 40.0f);
        lowest = std::min(lowest, p.y);
        // Reads letGo before the next line updates it, so the pressed sprite counts only after a
        // release in an earlier frame. The first press already shows that sprite and must not pass
        // for a second one.
        pressed = pressed || (Shown(hand.spriteClickDown) && letGo);  // pressing again
        letGo = letGo || Shown(hand.spriteClickUp);
    }
    EXPECT_NEAR(lowest, 0.0f, 1e-4f);
    EXPECT_TRUE(letGo);
    EXPECT_TRUE(pressed);
}

TEST_F(HandMotionTest, ClearStopsTheHandAndHidesItsPicture) {
    help->ShowDragHelp(shooter->GetSpawnPosition());
    // 40 frames are about 0.67 s, past the 0.5 s delay, so the hand is in the middle of its motion
    // when it is cleared.
    Frames(40);
    ASSERT_TRUE(Shown(hand.image));
    hand.Clear();
    EXPECT_FALSE(Shown(hand.image));
    EXPECT_FALSE(Shown(hand.arrow));
    const glm::vec3 stopped = DragHand().LocalPosition();
    Frames(30);
    EXPECT_EQ(DragHand().LocalPosition(), stopped);
    EXPECT_FALSE(Shown(hand.image));
}

TEST_F(HandMotionTest, CurvesEndingAtTimeZeroStillWaitAFramePerPhase) {
    hand.delay = 0.0f;
    // Different heights for the two phases let y tell which phase a frame is in.
    hand.curveMoveDown = engine::Curve::Constant(10.0f);
    hand.curveMoveUp = engine::Curve::Constant(30.0f);
    help->ShowDragHelp(shooter->GetSpawnPosition());
    // Without a frame per phase the routine would never give the frame back.
    Frames(2);
    const float first = DragHand().LocalPosition().y;
    Frames(1);
    const float second = DragHand().LocalPosition().y;
    // Two frames in a row must fall in different phases: 10 then 30, or 30 then 10. Either order
    // passes, since the test does not fix which phase the second frame is in.
    EXPECT_NE(first, second);
    EXPECT_TRUE(first == 10.0f || first == 30.0f);
    EXPECT_TRUE(second == 10.0f || second == 30.0f);
}

TEST_F(HandMotionTest, HiddenAndShownAgainTheHandStartsOverFromTheDelay) {
    help->ShowDragHelp(shooter->GetSpawnPosition());
    Frames(40);
    ASSERT_TRUE(Shown(hand.image));
    help->Clear();
    help->ShowDragHelp(shooter->GetSpawnPosition());
    EXPECT_FALSE(Shown(hand.image));
    // 0.45 s after the second showing is still inside the delay. Had the wait carried on from the
    // first showing, the picture would be up by now.
    Frames(27);
    EXPECT_FALSE(Shown(hand.image));
}

// The second level's hand shows the sideways aim: held at the pull's depth, it sweeps along the
// arc around the point it pressed, over a trail of that arc.
class AngleHandTest : public TutorialHandsTest {
protected:
    AngleHandTest() : hand(*AngleHand().GetBehaviour<HandView>()) {}
    // Unlike the check in HandMotionTest, an empty handle counts as not shown, and a node switched
    // off through a parent counts as hidden.
    bool Shown(const engine::Handle<engine::Node>& node) const {
        return node && node->ActiveInHierarchy();
    }

    HandView& hand;
};

TEST_F(AngleHandTest, TheHandSweepsThePullAlongAnArcOverItsTrail) {
    ASSERT_GT(hand.swingAngle, 0.0f) << "the game's angle hand sweeps";
    help->ShowAngleHelp(shooter->GetSpawnPosition());
    const glm::vec3 rest = AngleHand().LocalPosition();
    EXPECT_FALSE(Shown(hand.trail)) << "not before the hand shows";
    FramesUntil([&] { return Shown(hand.image); }, 120);
    EXPECT_TRUE(Shown(hand.trail));
    // Samples the curve far out, at 99 s, for the height the pull ends on. The pull goes down to a
    // negative y, so the sign is flipped to get a length.
    const float depth = -hand.curveMoveDown.Evaluate(99.0f);
    ASSERT_GT(depth, 10.0f);
    float left = rest.x;
    float right = rest.x;
    int onTheArc = 0;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        Frames(1);
        const glm::vec3 p = AngleHand().LocalPosition();
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        if (p.x != rest.x) {
            // Aside only on the arc: its distance from the pressed point is the pull's depth.
            EXPECT_NEAR(glm::distance(glm::vec2(p), glm::vec2(rest.x, 0.0f)), depth, 1e-3f);
            ++onTheArc;
        }
    }
    // At the end of a swing the hand hangs at the pull's depth, turned by the swing angle, so it
    // is depth * sin(angle) aside: a depth of 100 at 30 degrees would give 50. The 5 % tolerance
    // is there because frames sample the sweep and can miss its very end.
    const float reach = depth * std::sin(glm::radians(hand.swingAngle));
    EXPECT_NEAR(left, rest.x - reach, reach * 0.05f);
    EXPECT_NEAR(right, rest.x + reach, reach * 0.05f);
    // Keeps the arc check in the loop from passing just because the hand never left its resting x.
    EXPECT_GT(onTheArc, 30);

    help->Clear();
    EXPECT_FALSE(Shown(hand.trail)) << "the trail goes with the hand";
}

TEST_F(AngleHandTest, TheDragHandOnlyPulls) {
    const HandView& drag = *DragHand().GetBehaviour<HandView>();
    EXPECT_EQ(drag.swingAngle, 0.0f);
    EXPECT_FALSE(drag.trail);
}

}  // namespace
}  // namespace game
