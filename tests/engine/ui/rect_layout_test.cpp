/*
 * Checks the layout arithmetic from screen to rectangle: the canvas turns a pixel size into its
 * own units, and RectTransforms derive their place from anchors, pivot, size delta and anchored
 * position. World coordinates start at the canvas's lower left corner with y pointing up. Several
 * tests change a canvas, parent or node after setup and expect dependent values to follow without
 * being set again. Where no screen size is given, the canvas is 540 x 960.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// One rectangle's settings and where they should put it. The expected minimum is a function of the
// canvas height because anchors at the top or middle move with it, while those at the bottom do
// not.
struct Placement {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    // Expected world rectangle on a canvas `height` units tall (the width is always 540).
    glm::vec2 (*expectedMin)(float height);
    glm::vec2 expectedSize;  // for the 960-unit canvas; stretched heights add (height - 960)
    bool stretchesVertically;
};

// Size is the span between the anchors plus sizeDelta, and the pivot lands at the anchor point
// plus anchoredPosition. The bottom bar spans 540 - 20 = 520 and starts at 270 - 260 = 10. The top
// right corner has its pivot at (530, h - 20), so its minimum is (530 - 100, h - 20 - 50) = (430,
// h - 70).
const Placement PLACEMENTS[] = {
    {"top right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {100, 50},
     {-10, -20},
     [](float h) { return glm::vec2(430, h - 70); },
     {100, 50},
     false},
    {"bottom bar",
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {-20, 80},
     {0, 10},
     [](float) { return glm::vec2(10, 10); },
     {520, 80},
     false},
    {"full screen with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-40, -40},
     {0, 0},
     [](float) { return glm::vec2(20, 20); },
     {500, 920},
     true},
    {"centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {200, 100},
     {0, 30},
     [](float h) { return glm::vec2(170, h / 2 - 20); },
     {200, 100},
     false},
};

// Compares two opposite corners, which fixes both position and size: corner 0 is the lower left
// and corner 2 the upper right. The anchored position must also read back as it was set, whatever
// the canvas height.
void ExpectPlaced(const RectTransform& rect, const Placement& placement, float height) {
    const auto corners = rect.WorldCorners();
    const glm::vec2 min = placement.expectedMin(height);
    glm::vec2 size = placement.expectedSize;
    if (placement.stretchesVertically) {
        // A stretched rectangle takes up the whole height difference: at 1200 the full screen one
        // is 920 + 240 = 1160 tall.
        size.y += height - 960.0f;
    }
    EXPECT_NEAR(corners[0].x, min.x, 1e-3f) << placement.name << ", canvas height " << height;
    EXPECT_NEAR(corners[0].y, min.y, 1e-3f) << placement.name << ", canvas height " << height;
    EXPECT_NEAR(corners[2].x, min.x + size.x, 1e-3f) << placement.name << ", height " << height;
    EXPECT_NEAR(corners[2].y, min.y + size.y, 1e-3f) << placement.name << ", height " << height;
    EXPECT_NEAR(rect.AnchoredPosition().x, placement.anchoredPosition.x, 1e-3f) << placement.name;
    EXPECT_NEAR(rect.AnchoredPosition().y, placement.anchoredPosition.y, 1e-3f) << placement.name;
}

TEST(RectLayout, AnchorsPlaceRectanglesOnScreensOfTwoShapesAndFollowAResize) {
    Scene scene;
    Canvas& canvas = scene.CreateNode("Canvas").AddBehaviour<Canvas>();
    canvas.SetScreenSize({1080, 1920});  // 9:16, the canvas is 540 x 960
    // Filled in table order, because the checks below pair rects[i] with PLACEMENTS[i].
    std::vector<RectTransform*> rects;
    for (const Placement& placement : PLACEMENTS) {
        auto& rect = canvas.node().CreateChild(placement.name).AddBehaviour<RectTransform>();
        rect.SetAnchors(placement.anchorMin, placement.anchorMax);
        rect.SetPivot(placement.pivot);
        rect.SetSizeDelta(placement.sizeDelta);
        rect.SetAnchoredPosition(placement.anchoredPosition);
        rects.push_back(&rect);
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
        ExpectPlaced(*rects[i], PLACEMENTS[i], 960.0f);
    }
    // No setter runs on the rectangles after this, so the second round passes only if the resize
    // itself lays them out again from their anchors.
    canvas.SetScreenSize({1080, 2400});  // 9:20, the canvas grows to 540 x 1200
    for (std::size_t i = 0; i < rects.size(); ++i) {
        ExpectPlaced(*rects[i], PLACEMENTS[i], 1200.0f);
    }
}

TEST(RectLayout, NestedRectanglesLayOutInTheirParentsRectangle) {
    Scene scene;
    Canvas& canvas = scene.CreateNode("Canvas").AddBehaviour<Canvas>();
    auto& panel = canvas.node().CreateChild("Panel").AddBehaviour<RectTransform>();
    panel.SetAnchors({0, 1}, {1, 1});  // a strip along the top, 200 tall
    // With the pivot on the top edge, a larger height extends the panel downwards and its top
    // stays at the canvas's top.
    panel.SetPivot({0.5f, 1});
    panel.SetSizeDelta({0, 200});
    panel.SetAnchoredPosition({0, 0});
    auto& icon = panel.node().CreateChild("Icon").AddBehaviour<RectTransform>();
    icon.SetAnchors({1, 0}, {1, 0});  // the panel's lower right corner
    icon.SetSizeDelta({40, 40});
    icon.SetAnchoredPosition({-30, 30});

    canvas.SetScreenSize({540, 1200});
    // The panel's lower right corner is at (540, 1000), and the icon's default pivot is its
    // centre, so the offset (-30, 30) puts that centre at (510, 1030).
    EXPECT_NEAR(icon.WorldCenter().x, 510.0f, 1e-3f);
    EXPECT_NEAR(icon.WorldCenter().y, 1200.0f - 200.0f + 30.0f, 1e-3f);

    // Growing the panel moves its lower edge, and the icon with it.
    panel.SetSizeDelta({0, 300});
    EXPECT_NEAR(icon.WorldCenter().y, 1200.0f - 300.0f + 30.0f, 1e-3f);
    EXPECT_NEAR(icon.AnchoredPosition().y, 30.0f, 1e-3f);
}

TEST(RectLayout, AnchoredPositionIsTheNodesPositionSeenFromTheAnchors) {
    Scene scene;
    Canvas& canvas = scene.CreateNode("Canvas").AddBehaviour<Canvas>();
    auto& rect = canvas.node().CreateChild("Rect").AddBehaviour<RectTransform>();
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetAnchoredPosition({-50, -60});
    // The anchor point is the canvas's top right corner, (540, 960), and the local position is
    // that plus the offset: 540 - 50 = 490 and 960 - 60 = 900.
    EXPECT_EQ(rect.node().LocalPosition(), glm::vec3(490, 900, 0));

    // A clip or a flight moves the node; the anchored position follows.
    rect.node().SetLocalPosition({100, 200, 5});
    // The same sum backwards: 100 - 540 = -440 and 200 - 960 = -760. The anchored position has to
    // be derived from the node, or code that moves the node directly would leave it stale.
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(-440, -760));
    rect.SetAnchoredPosition({0, 0});
    EXPECT_EQ(rect.node().LocalPosition(), glm::vec3(540, 960, 5));  // z is left alone
}

TEST(RectLayout, PivotSetsWhereTheRectangleSitsAroundItsPosition) {
    Scene scene;
    Canvas& canvas = scene.CreateNode("Canvas").AddBehaviour<Canvas>();
    auto& rect = canvas.node().CreateChild("Rect").AddBehaviour<RectTransform>();
    rect.SetSizeDelta({100, 40});
    rect.SetAnchoredPosition({0, 0});
    // Changing the pivot keeps the anchored position and shifts the rectangle around it. The
    // default anchors are the canvas centre, (270, 480), so pivot (0, 0) puts the lower left
    // corner there and (1, 1) the upper right one.
    rect.SetPivot({0, 0});
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(rect.WorldCorners()[0], glm::vec3(270, 480, 0));
    rect.SetPivot({1, 1});
    EXPECT_EQ(rect.WorldCorners()[2], glm::vec3(270, 480, 0));
}

// The scale factor is in screen pixels per canvas unit, and canvasSize is the screen size divided
// by it.
struct ScaleCase {
    CanvasMatch match;
    glm::vec2 screen;
    float scaleFactor;
    glm::vec2 canvasSize;
};

TEST(Canvas, ScaleFactorKeepsTheMatchedSideAtItsReferenceLength) {
    // The reference is 540 x 960. Width divides the screen's width by 540, Height its height by
    // 960, and Expand takes the smaller quotient. For 768 x 1024 these are about 1.42 and 1.07;
    // Expand picks 1.07, which keeps the height at 960 and widens the canvas to 768 / 1.0667 =
    // 720.
    const ScaleCase cases[] = {
        {CanvasMatch::Width, {540, 960}, 1.0f, {540, 960}},
        {CanvasMatch::Width, {1080, 1920}, 2.0f, {540, 960}},
        {CanvasMatch::Width, {1080, 2400}, 2.0f, {540, 1200}},
        {CanvasMatch::Width, {720, 960}, 720.0f / 540.0f, {540, 720}},
        {CanvasMatch::Height, {1080, 1920}, 2.0f, {540, 960}},
        {CanvasMatch::Height, {1440, 1920}, 2.0f, {720, 960}},
        {CanvasMatch::Height, {1080, 2400}, 2.5f, {432, 960}},
        // Expand: the binding side keeps its length, the canvas only grows.
        {CanvasMatch::Expand, {540, 960}, 1.0f, {540, 960}},
        {CanvasMatch::Expand, {540, 1200}, 1.0f, {540, 1200}},
        {CanvasMatch::Expand, {768, 1024}, 1024.0f / 960.0f, {720, 960}},
        {CanvasMatch::Expand, {960, 540}, 540.0f / 960.0f, {960.0f * 960.0f / 540.0f, 960}},
    };
    for (const ScaleCase& c : cases) {
        // A fresh scene for each row keeps the match mode and screen size of one case out of the
        // next.
        Scene scene;
        Canvas& canvas = scene.CreateNode("Canvas").AddBehaviour<Canvas>();
        canvas.SetMatch(c.match);
        canvas.SetScreenSize(c.screen);
        const std::string what = "screen " + std::to_string(c.screen.x) + " x " +
                                 std::to_string(c.screen.y) + " matching " +
                                 std::to_string(static_cast<int>(c.match));
        EXPECT_NEAR(canvas.ScaleFactor(), c.scaleFactor, 1e-5f) << what;
        EXPECT_NEAR(canvas.Rect().Size().x, c.canvasSize.x, 1e-3f) << what;
        EXPECT_NEAR(canvas.Rect().Size().y, c.canvasSize.y, 1e-3f) << what;
    }
}

// Scaling divides by both the reference lengths and the resulting factor, so a zero or negative
// side has no usable result. The factor is read after both refusals to show that neither left a
// partial change behind.
TEST(Canvas, RefusesAScreenWithoutArea) {
    Scene scene;
    Canvas& canvas = scene.CreateNode("Canvas").AddBehaviour<Canvas>();
    EXPECT_THROW(canvas.SetScreenSize({0, 960}), std::invalid_argument);
    EXPECT_THROW(canvas.SetReferenceResolution({540, -1}), std::invalid_argument);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);  // unchanged
}

}  // namespace
}  // namespace engine
