/*
 * Runs a row of result stars through openings of its panel and compares frame counts with the
 * configured delays. Set only stores the level and the number of stars earned; the lighting starts
 * when the panel becomes active and moves on with the frames. Each star takes the lit colour,
 * plays its own sound and pops along a curve, and the next one follows after the pop and an
 * interval. The frame counts assume 60 frames a second.
 */
#include "game/ui/popups/win_stars.h"

#include <gtest/gtest.h>

#include "engine/audio/null_audio_device.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/effects/effect_manager.h"
#include "tests/support/live.h"
#include "tests/support/scene_fixture.h"

namespace game {
namespace {

using testing_support::Live;

// A result panel with three stars, hidden as a popup is until it opens, and an effect manager
// whose star sounds are silent clips on a null device.
class WinStarsTest : public testing_support::SceneFixture {
protected:
    WinStarsTest() {
        for (int i = 0; i < 3; ++i) {
            engine::Node& sound = effects.node().CreateChild("star" + std::to_string(i));
            auto clip = std::make_shared<const engine::AudioClip>(
                engine::AudioClip::Silence("star", 0.5, 1000));
            effects.starAudios.push_back(
                engine::HandleTo(sound.AddBehaviour<engine::AudioSource>(device, clip)));
        }
        // A star starts at 0.2 of its size, peaks at 1.4 after 0.1 s and rests at 1.0 after 0.2 s.
        // The checks below derive their frame counts from these times and the two delays.
        widget.popCurve = engine::Curve({{0.0f, 0.2f}, {0.1f, 1.4f}, {0.2f, 1.0f}});
        widget.firstDelay = 0.3f;
        widget.starInterval = 0.1f;
        panel.SetActive(false);
    }

    // Three stars and the level's number on the panel.
    static WinStarsWidgets Widgets(engine::Node& on) {
        std::vector<engine::Image*> stars;
        for (int i = 0; i < 3; ++i) {
            stars.push_back(
                &on.CreateChild("star" + std::to_string(i)).AddBehaviour<engine::Image>());
        }
        return {stars, on.CreateChild("level").AddBehaviour<engine::Text>()};
    }

    // Compares the image's colour, which checks the visible result apart from the widget's own
    // count.
    bool Lit(int i) const { return widget.stars[i]->color == widget.litColour; }
    bool Sounding(int i) const { return Live(effects.starAudios[i]).IsPlaying(); }
    float Scale(int i) const { return widget.stars[i]->node().LocalScale().x; }

    // The clock is the fixture's real time, so how far a sound has played depends on the frames
    // run and not on how fast the test runs.
    engine::NullAudioDevice device{[this] { return realTime_; }};
    EffectManager& effects = scene.CreateNode("EffectManager").AddBehaviour<EffectManager>();
    engine::Node& panel = scene.CreateNode("win");
    WinStars& widget = panel.AddBehaviour<WinStars>(Widgets(panel), effects);
};

TEST_F(WinStarsTest, TheEarnedStarsLightOneAfterAnotherEachWithItsSoundOnceThePopupShows) {
    widget.Set(4, 2);
    EXPECT_EQ(widget.levelText.text, "LEVEL 5");
    // Half a second, longer than the 0.3 s first delay, so a timer running behind the closed panel
    // would have lit a star.
    Frames(30);
    EXPECT_EQ(widget.Lit(), 0) << "nothing lights while the popup is closed";

    panel.SetActive(true);
    // The delay of 0.3 s is 18 frames, and this stops one short.
    Frames(17);  // just under the first delay
    EXPECT_EQ(widget.Lit(), 0);
    EXPECT_FALSE(Lit(0));
    FramesUntil([&] { return widget.Lit() == 1; }, 5);
    EXPECT_TRUE(Lit(0));
    EXPECT_TRUE(Sounding(0));
    EXPECT_FALSE(Lit(1));
    // Six frames are 0.1 s, the time of the curve's peak.
    Frames(6);
    EXPECT_GT(Scale(0), 1.2f) << "the star pops past its size";

    // The pop (0.2 s) and the interval (0.1 s) pass before the next star.
    const int gap = FramesUntil([&] { return widget.Lit() == 2; }, 60);
    // From star to star is 0.3 s or 18 frames, of which 6 have already run, leaving 12 with two
    // frames of tolerance.
    EXPECT_NEAR(gap, 18 - 6, 2);
    EXPECT_TRUE(Sounding(1));
    Frames(60);
    EXPECT_EQ(widget.Lit(), 2);
    EXPECT_FALSE(Lit(2)) << "the star not earned stays dim";
    EXPECT_FALSE(Sounding(2));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Scale(i), 1.0f) << i;
    }
}

TEST_F(WinStarsTest, EachOpeningOfThePopupLightsTheStarsAgainFromDim) {
    widget.Set(0, 3);
    panel.SetActive(true);
    // Three stars need about 0.3 + 2 * 0.3 = 0.9 s, or 54 frames, well within the limit.
    FramesUntil([&] { return widget.Lit() == 3; }, 120);
    EXPECT_EQ(widget.levelText.text, "LEVEL 1");

    panel.SetActive(false);
    widget.Set(1, 1);
    panel.SetActive(true);
    // No frame has run since the panel reopened, so the three stars of the last opening must be
    // cleared by the activation itself.
    EXPECT_EQ(widget.Lit(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Lit(i)) << i;
    }
    Frames(120);
    EXPECT_EQ(widget.Lit(), 1);
    EXPECT_TRUE(Lit(0));
    EXPECT_FALSE(Lit(1));
    EXPECT_EQ(widget.levelText.text, "LEVEL 2");
}

}  // namespace
}  // namespace game
