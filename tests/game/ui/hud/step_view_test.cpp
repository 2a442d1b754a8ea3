/*
 * Checks a counter that draws a number with digit sprites, or an infinity sign for a negative one,
 * and pulses in scale and alpha when the number changes. Each test builds its own counter, calls
 * Set and looks at the slots at once; frames are run only to let a pulse finish. The pulse already
 * shows before a frame has run, because the curves start away from their resting values.
 */
#include "game/ui/hud/step_view.h"

#include "engine/ui/image.h"
#include "tests/support/scene_fixture.h"

namespace game {
namespace {

// A counter with `slots` digit slots; sprite2s are "b/d" and sprite1s "a/d".
class StepViewTest : public testing_support::SceneFixture {
protected:
    StepView& Counter(int slots) {
        engine::Node& node = scene.CreateNode("step");
        engine::Node& num = node.CreateChild("num");
        engine::Node& numContainer = num.CreateChild("numContainer");
        engine::Node& infinity = node.CreateChild("infinity");
        std::vector<engine::Image*> images;
        for (int i = 0; i < slots; ++i) {
            auto& image = numContainer.CreateChild("digit").AddBehaviour<engine::Image>();
            // A colour with three different channels, so a pulse that wrote more than the alpha
            // would be noticed.
            image.color = {0.2f, 0.4f, 0.6f, 1.0f};
            images.push_back(&image);
        }
        StepView& step =
            node.AddBehaviour<StepView>(StepCounterWidgets{num, numContainer, infinity, images});
        // Both curves last 0.25 s, or 15 frames at 60 per second, and end at 1. The 30 frames the
        // tests run are thus twice a pulse.
        step.curveScale = engine::Curve::Linear(0.25f, 1.5f, 1.0f);
        step.curveAlpha = engine::Curve::Linear(0.25f, 0.2f, 1.0f);
        for (int d = 0; d < 10; ++d) {
            step.sprite1s.push_back("a/" + std::to_string(d));
            step.sprite2s.push_back("b/" + std::to_string(d));
        }
        return step;
    }

    // What each slot shows: its sprite, or "-" when hidden.
    static std::vector<std::string> Slots(const StepView& step) {
        std::vector<std::string> shown;
        for (const engine::Image* image : step.images) {
            shown.push_back(image->node().ActiveSelf() ? image->sprite : "-");
        }
        return shown;
    }
    static bool Pulsing(const StepView& step) { return step.num.LocalScale().x > 1.0f; }
};

TEST_F(StepViewTest, DigitsFromTheLeftUpToTenAndFromTheRightAbove) {
    struct Case {
        int slots, num;
        std::vector<std::string> shown;
    };
    // Up to 10 the digits start at the left with the "b" sprites; from 11 they are set against the
    // right edge with the "a" ones. A number too long for the slots loses its leading digits: 123
    // in two slots shows 2 and 3.
    for (const Case& c : {Case{3, 7, {"b/7", "-", "-"}}, Case{3, 0, {"b/0", "-", "-"}},
                          Case{3, 10, {"b/1", "b/0", "-"}}, Case{3, 11, {"-", "a/1", "a/1"}},
                          Case{3, 405, {"a/4", "a/0", "a/5"}}, Case{2, 123, {"a/2", "a/3"}}}) {
        StepView& step = Counter(c.slots);
        step.Set(c.num);
        EXPECT_EQ(Slots(step), c.shown) << c.num << " in " << c.slots << " slots";
        EXPECT_TRUE(step.numContainer.ActiveSelf());
        EXPECT_FALSE(step.infinity.ActiveSelf());
    }
}

TEST_F(StepViewTest, ANegativeNumberShowsInfinityAndPulsesOnEachChange) {
    StepView& step = Counter(3);
    step.Set(-1);
    EXPECT_FALSE(step.numContainer.ActiveSelf());
    EXPECT_TRUE(step.infinity.ActiveSelf());
    EXPECT_TRUE(Pulsing(step));
    Frames(30);
    EXPECT_FALSE(Pulsing(step));
    // The sign stays the same, but -1 to -5 is still a change of number, so it pulses again.
    step.Set(-5);
    EXPECT_TRUE(step.infinity.ActiveSelf());
    EXPECT_TRUE(Pulsing(step));
    EXPECT_EQ(step.OldNum(), -5);
    step.Set(4);  // and back to digits
    EXPECT_EQ(Slots(step), (std::vector<std::string>{"b/4", "-", "-"}));
    EXPECT_FALSE(step.infinity.ActiveSelf());
}

TEST_F(StepViewTest, TheSameNumberPulsesOnceAndZeroOnAFreshCounterNotAtAll) {
    StepView& step = Counter(3);
    // A fresh counter keeps 0 as its number, so setting 0 is no change.
    step.Set(0);
    EXPECT_FALSE(Pulsing(step));
    step.Set(6);
    EXPECT_TRUE(Pulsing(step));
    Frames(30);
    EXPECT_FLOAT_EQ(step.num.LocalScale().x, 1.0f);  // ends on the curve's last value
    step.Set(6);
    EXPECT_FALSE(Pulsing(step));
}

TEST_F(StepViewTest, ThePulseFadesOnlyTheDigitsAlpha) {
    StepView& step = Counter(3);
    step.Set(2);
    const glm::vec4 colour = step.images[2]->color;  // a hidden slot fades too
    EXPECT_LT(colour.a, 1.0f);
    EXPECT_EQ(glm::vec3(colour), glm::vec3(0.2f, 0.4f, 0.6f));
    Frames(30);
    EXPECT_FLOAT_EQ(step.images[0]->color.a, 1.0f);
}

TEST_F(StepViewTest, AHiddenCounterUpdatesWithoutPulsing) {
    StepView& step = Counter(3);
    step.node().SetActive(false);
    step.Set(8);
    EXPECT_EQ(Slots(step), (std::vector<std::string>{"b/8", "-", "-"}));
    EXPECT_FALSE(Pulsing(step));
    // While hidden, the digits are drawn but the kept number stays 0, so 8 still differs from it
    // at a later Set.
    EXPECT_EQ(step.OldNum(), 0);
}

}  // namespace
}  // namespace game
