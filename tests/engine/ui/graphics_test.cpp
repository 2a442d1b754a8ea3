/*
 * Checks how much of an image is visible: the part of its rectangle that is filled, and its alpha
 * after fading. Fill and alpha are set directly, animated by a ClipPlayer that finds the image by
 * its path below the player's node, or scaled by CanvasGroups higher in the tree. Frames are run
 * by hand with a fixed step, so the animated values can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

TEST(Image, AFilledImageShowsThePartOfItsRectangleGivenByTheFillAmount) {
    Scene scene;
    Image& image = scene.CreateNode("Bar").AddBehaviour<Image>();
    image.Rect().SetSizeDelta({200, 20});  // pivot at the centre: x -100 … 100, y -10 … 10
    image.filled = true;
    image.SetFillAmount(0.25f);
    struct Case {
        FillDirection direction;
        UiRect shown;
    };
    // A quarter of the 200 width is 50 and of the 20 height is 5, and the fill grows from the side
    // named first. RightToLeft therefore keeps the right edge at 100 and starts at x = 50.
    const Case cases[] = {
        {FillDirection::LeftToRight, {{-100, -10}, {50, 20}}},
        {FillDirection::RightToLeft, {{50, -10}, {50, 20}}},
        {FillDirection::BottomToTop, {{-100, -10}, {200, 5}}},
        {FillDirection::TopToBottom, {{-100, 5}, {200, 5}}},
    };
    for (const Case& c : cases) {
        image.fillDirection = c.direction;
        EXPECT_EQ(image.ShownRect().min, c.shown.min) << static_cast<int>(c.direction);
        EXPECT_EQ(image.ShownRect().size, c.shown.size) << static_cast<int>(c.direction);
    }
    // The fill amount is still 0.25 here, but it has no effect once filled is off.
    image.filled = false;
    EXPECT_EQ(image.ShownRect().size, glm::vec2(200, 20));
}

TEST(Image, ClipsAnimateAlphaAndAClampedFill) {
    Scene scene;
    Node& root = scene.CreateNode("Hud");
    Image& bar = root.CreateChild("Bar").AddBehaviour<Image>();
    ClipPlayer& player = root.AddBehaviour<ClipPlayer>();
    player.AddClip(Clip::FromJson(nlohmann::json::parse(R"({"name": "Fill", "channels": [
        {"path": "Bar", "property": "fillAmount", "curve": [[0, 0], [1, 2]]},
        {"path": "Bar", "property": "alpha", "curve": [[0, 1], [1, 0]]}]})")));
    player.Play("Fill");
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.0f);
    // 15 steps of 1/60 s bring the clip to 0.25 s: the fill curve, rising to 2 in one second, is
    // at 0.5 and alpha has dropped to 0.75. Progress comes from the summed step lengths, so the
    // clock argument can start at 0 again in the next loop.
    for (int i = 0; i < 15; ++i) {
        scene.RunFrame(1.0f / 60.0f, i / 60.0);
    }
    EXPECT_NEAR(bar.FillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(bar.color.a, 0.75f, 1e-4f);
    // The total is now 1.25 s, past the last key at 1 s, and the end values have to stay in place.
    for (int i = 0; i < 60; ++i) {
        scene.RunFrame(1.0f / 60.0f, i / 60.0);
    }
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1.0f);  // the curve's 2 is clamped
    EXPECT_FLOAT_EQ(bar.color.a, 0.0f);
}

TEST(CanvasGroup, FadesEveryGraphicBelowIt) {
    Scene scene;
    Node& popup = scene.CreateNode("Popup");
    Node& panel = popup.CreateChild("Panel");
    Image& icon = panel.CreateChild("Icon").AddBehaviour<Image>();
    icon.color.a = 0.8f;
    popup.AddBehaviour<CanvasGroup>().alpha = 0.5f;
    CanvasGroup& inner = panel.AddBehaviour<CanvasGroup>();
    inner.SetFloatProperty("alpha", 0.5f);
    // The image's own alpha is multiplied by that of each enabled group above it: 0.8 * 0.5 * 0.5
    // = 0.2. Disabling the inner group takes its factor out, leaving 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(icon.EffectiveAlpha(), 0.2f);
    inner.enabled = false;
    EXPECT_FLOAT_EQ(icon.EffectiveAlpha(), 0.4f);
}

}  // namespace
}  // namespace engine
