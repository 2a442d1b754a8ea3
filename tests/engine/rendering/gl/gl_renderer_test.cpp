#include "engine/rendering/gl/gl_renderer.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/sdl/sdl_window.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/display_probe.h"

namespace engine::gl {
namespace {

constexpr glm::vec4 CLEAR{0.0f, 0.0f, 0.0f, 1.0f};
constexpr const char* FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A 200 x 200 offscreen frame, a camera looking down -z from z = 5, and a canvas of the same size
// seen by an orthographic camera.
class GlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY(testing_support::NoDisplayReason());
        window = std::make_unique<SdlWindow>(WindowSettings{"test", {200, 200}, false, false});
        renderer = std::make_unique<GlRenderer>(FONT, nullptr);
        Node& eye = scene.CreateNode("camera");
        eye.SetLocalPosition({0, 0, 5});
        camera = &eye.AddBehaviour<Camera>();
        camera->viewportSize = {200, 200};
        Node& uiEye = scene.CreateNode("uiCamera");
        uiEye.SetLocalPosition({0, 0, 10});
        uiCamera = &uiEye.AddBehaviour<Camera>();
        uiCamera->orthographic = true;
        uiCamera->viewportSize = {200, 200};
        canvas = &scene.CreateNode("canvas").AddBehaviour<Canvas>();
        canvas->SetReferenceResolution({200, 200});
        canvas->SetScreenSize({200, 200});
        canvas->FitCamera(*uiCamera);
    }

    std::vector<std::uint8_t> Draw() {
        renderer->Begin({200, 200}, CLEAR);
        renderer->DrawScene(scene, *camera);
        renderer->DrawCanvas(*canvas, *uiCamera);
        renderer->End();
        return renderer->ReadPixels();
    }
    // RGB at (x, y), rows from the top.
    static glm::ivec3 At(const std::vector<std::uint8_t>& pixels, int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * 200 + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    Text& AddText(glm::vec2 centre, glm::vec2 size, const std::string& words, int fontSize) {
        Node& node = canvas->node().CreateChild("text");
        Text& text = node.AddBehaviour<Text>();
        text.Rect().SetAnchors({0, 0}, {0, 0});
        text.Rect().SetSizeDelta(size);
        text.Rect().SetAnchoredPosition(centre);
        text.text = words;
        text.fontSize = static_cast<float>(fontSize);
        return text;
    }
    // Pixels of bright red in the rectangle [x0, x1) x [y0, y1), rows from the top: white ink.
    static int InkIn(const std::vector<std::uint8_t>& pixels, int x0, int y0, int x1, int y1) {
        int ink = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                ink += At(pixels, x, y).r > 200 ? 1 : 0;
            }
        }
        return ink;
    }
    Image& AddImage(glm::vec2 centre, glm::vec2 size, glm::vec4 colour) {
        Node& node = canvas->node().CreateChild("image");
        Image& image = node.AddBehaviour<Image>();
        image.Rect().SetAnchors({0, 0}, {0, 0});
        image.Rect().SetSizeDelta(size);
        image.Rect().SetAnchoredPosition(centre);
        image.color = colour;
        return image;
    }

    Scene scene;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    Camera* camera = nullptr;
    Camera* uiCamera = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(GlRendererTest, ARendererMadeAfterTheCompilerWasLetGoDrawsTheSame) {
    // The fixture's renderer has released the shader compiler; the driver makes it again.
    scene.CreateNode("box").AddBehaviour<MeshRenderer>(Primitive::Box, glm::vec3(2.0f),
                                                       glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    AddImage({170, 170}, {40, 40}, {0.0f, 0.0f, 1.0f, 1.0f});
    const std::vector<std::uint8_t> first = Draw();
    ASSERT_GT(At(first, 100, 100).r, 60) << "the box";
    ASSERT_GT(At(first, 170, 30).b, 200) << "the image";
    renderer = std::make_unique<GlRenderer>(FONT, nullptr);
    EXPECT_EQ(Draw(), first);
    EXPECT_NO_THROW(Program("void main() { gl_Position = vec4(0.0); }",
                            "out vec4 colour; void main() { colour = vec4(1.0); }"));
}

TEST_F(GlRendererTest, AMeshShowsInItsColourLitFromAboveAndOnlyWhileActive) {
    Node& box = scene.CreateNode("box");
    box.AddBehaviour<MeshRenderer>(Primitive::Box, glm::vec3(2.0f),
                                   glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    std::vector<std::uint8_t> pixels = Draw();
    const glm::ivec3 side = At(pixels, 100, 100);
    EXPECT_GT(side.r, 60);
    EXPECT_LT(side.g, 20);
    EXPECT_EQ(At(pixels, 5, 5), glm::ivec3(0));

    // The same box seen from above: its top faces the light.
    camera->node().SetLocalPosition({0, 5, 0});
    camera->node().SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
    pixels = Draw();
    EXPECT_GT(At(pixels, 100, 100).r, side.r + 60);

    box.SetActive(false);
    pixels = Draw();
    EXPECT_EQ(At(pixels, 100, 100), glm::ivec3(0));
}

TEST_F(GlRendererTest, WhatAFrameDrawsFollowsTheScenesChangesSinceTheLastFrame) {
    // Each case: a box drawn in the middle of the frame, then a change, then the next frame.
    struct Case {
        const char* what;
        std::function<void(Node& box, MeshRenderer& mesh)> change;
        bool shown;
    };
    Node& away = scene.CreateNode("away");
    away.SetActive(false);
    const std::vector<Case> cases{
        {"destroyed", [&](Node& box, MeshRenderer&) { box.Destroy(); }, false},
        {"disabled", [](Node&, MeshRenderer& mesh) { mesh.enabled = false; }, false},
        {"its parent deactivated", [](Node& box, MeshRenderer&) { box.Parent()->SetActive(false); },
         false},
        {"moved under an inactive node", [&](Node& box, MeshRenderer&) { box.SetParent(away); },
         false},
        {"a second mesh added after it, hidden",
         [](Node& box, MeshRenderer& mesh) {
             mesh.enabled = false;
             box.AddBehaviour<MeshRenderer>(Primitive::Box, glm::vec3(2.0f),
                                            glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
         },
         true},
    };
    for (const Case& c : cases) {
        Node& holder = scene.CreateNode("holder");
        Node& box = holder.CreateChild("box");
        MeshRenderer& mesh = box.AddBehaviour<MeshRenderer>(Primitive::Box, glm::vec3(2.0f),
                                                            glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
        ASSERT_GT(At(Draw(), 100, 100).r, 60) << c.what << ": shown at first";
        c.change(box, mesh);
        scene.FlushDestroyed();
        EXPECT_EQ(At(Draw(), 100, 100).r > 60, c.shown) << c.what;
        holder.Destroy();
        box.Destroy();
        scene.FlushDestroyed();
        ASSERT_EQ(At(Draw(), 100, 100), glm::ivec3(0)) << c.what << ": gone after the case";
    }
}

TEST_F(GlRendererTest, StillMeshesLookAsTheyWouldMovingAndFollowWhatChanges) {
    // Two tiles side by side, one painted, and a rounded block on one of them.
    const auto addTile = [&](const char* name, glm::vec3 at, glm::vec4 colour) -> MeshRenderer& {
        Node& node = scene.CreateNode(name);
        node.SetLocalPosition(at);
        return node.AddBehaviour<MeshRenderer>(Primitive::Box, glm::vec3(1.5f, 0.2f, 1.5f), colour);
    };
    camera->node().SetLocalPosition({0, 5, 3});
    camera->node().SetLocalRotation(glm::angleAxis(glm::radians(-55.0f), glm::vec3(1, 0, 0)));
    MeshRenderer& left = addTile("left", {-0.8f, 0, 0}, {1, 0, 0, 1});
    MeshRenderer& right = addTile("right", {0.8f, 0, 0}, {0, 1, 0, 1});
    MeshRenderer& block = scene.CreateNode("block").AddBehaviour<MeshRenderer>(
        Primitive::RoundedBox, glm::vec3(0.6f), glm::vec4(0, 0, 1, 1));
    block.node().SetLocalPosition({0.8f, 0.4f, 0});
    const std::vector<std::uint8_t> moving = Draw();
    for (MeshRenderer* mesh : {&left, &right, &block}) {
        mesh->still = true;
    }
    EXPECT_TRUE(Draw() == moving) << "merged, the same picture";

    const glm::vec3 leftCentre = camera->WorldToScreenPoint({-0.8f, 0.1f, 0});
    const auto leftPixel = [&](const std::vector<std::uint8_t>& pixels) {
        return At(pixels, static_cast<int>(leftCentre.x), 199 - static_cast<int>(leftCentre.y));
    };
    ASSERT_GT(leftPixel(moving).r, 60);
    left.colour = {0, 0, 1, 1};
    std::vector<std::uint8_t> pixels = Draw();
    EXPECT_EQ(leftPixel(pixels).r, 0) << "a new colour shows";
    EXPECT_GT(leftPixel(pixels).b, 60);

    left.node().SetLocalPosition({-0.8f, 0, -4});
    EXPECT_EQ(leftPixel(Draw()), glm::ivec3(0)) << "a moved tile shows where it went";

    // Another level's board: the old tiles go, new ones come.
    left.node().Destroy();
    right.node().Destroy();
    scene.FlushDestroyed();
    addTile("new", {-0.8f, 0, 0}, {1, 1, 0, 1}).still = true;
    pixels = Draw();
    EXPECT_GT(leftPixel(pixels).g, 60);
    EXPECT_GT(leftPixel(pixels).r, 60);
    block.node().SetActive(false);
    EXPECT_FALSE(Draw() == pixels) << "an inactive still mesh is not drawn";
}

TEST_F(GlRendererTest, StillMeshesOutOfViewAreNotDrawnUntilTheViewTurnsToThem) {
    // A still box in the middle of the view and one far to its right.
    const auto addBox = [&](glm::vec3 at) -> MeshRenderer& {
        Node& node = scene.CreateNode("box");
        node.SetLocalPosition(at);
        MeshRenderer& mesh = node.AddBehaviour<MeshRenderer>(Primitive::Box, glm::vec3(1.0f),
                                                             glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
        mesh.still = true;
        return mesh;
    };
    addBox({0, 0, 0});
    addBox({40, 0, 0});
    Draw();
    EXPECT_EQ(renderer->MeshTriangles(), 12) << "the box in view alone";
    camera->node().SetLocalPosition({40, 0, 5});
    EXPECT_GT(At(Draw(), 100, 100).r, 60) << "the far box, once the view is on it";
    EXPECT_EQ(renderer->MeshTriangles(), 24);
}

TEST_F(GlRendererTest, ABlobShadowDarkensTheGroundAroundAShapeAndFadesAsItRises) {
    Node& floor = scene.CreateNode("floor");
    floor.SetLocalPosition({0, -0.5f, 0});
    floor.AddBehaviour<MeshRenderer>(Primitive::Box, glm::vec3(20, 1, 20), glm::vec4(1));
    Node& car = scene.CreateNode("car");
    car.AddBehaviour<MeshRenderer>(Primitive::Box, glm::vec3(1, 0.5f, 1), glm::vec4(1, 0, 0, 1))
        .blobShadow = true;
    // Far above with a narrow view, so that a raised box does not hide the ground beside it.
    camera->node().SetLocalPosition({0, 30, 0});
    camera->node().SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
    camera->fieldOfView = 10.0f;
    // The ground just beside the box (0.12 units out), and far from it.
    const auto groundAt = [&](float height) {
        car.SetLocalPosition({0, height + 0.25f, 0});
        const std::vector<std::uint8_t> pixels = Draw();
        const glm::vec3 beside = camera->WorldToScreenPoint({0.62f, 0, 0});
        const glm::vec3 far = camera->WorldToScreenPoint({2, 0, 2});
        return std::pair{At(pixels, static_cast<int>(beside.x), 199 - static_cast<int>(beside.y)).g,
                         At(pixels, static_cast<int>(far.x), 199 - static_cast<int>(far.y)).g};
    };
    const auto [standing, far] = groundAt(0.0f);
    EXPECT_LT(standing, far - 30);
    const auto [lifted, far2] = groundAt(1.5f);
    EXPECT_GT(lifted, standing + 10);
    EXPECT_LT(lifted, far2);
    const auto [high, far3] = groundAt(3.0f);
    EXPECT_EQ(high, far3);
}

TEST_F(GlRendererTest, AFilledImageCoversOnlyItsFillAmount) {
    Image& bar = AddImage({100, 100}, {160, 40}, {0, 1, 0, 1});
    bar.filled = true;
    bar.SetFillAmount(0.5f);
    const std::vector<std::uint8_t> pixels = Draw();
    EXPECT_GT(At(pixels, 40, 100).g, 200);  // the left half, filled
    EXPECT_EQ(At(pixels, 160, 100).g, 0);   // the right half, empty
    EXPECT_EQ(At(pixels, 100, 40).g, 0);    // above the bar
}

TEST_F(GlRendererTest, LaterGraphicsDrawOverEarlierOnesAndFadeWithTheirAlpha) {
    AddImage({100, 100}, {100, 100}, {1, 0, 0, 1});
    AddImage({100, 100}, {50, 50}, {0, 0, 1, 0.5f});
    const std::vector<std::uint8_t> pixels = Draw();
    const glm::ivec3 mixed = At(pixels, 100, 100);
    EXPECT_NEAR(mixed.r, 128, 3);
    EXPECT_NEAR(mixed.b, 128, 3);
    EXPECT_EQ(At(pixels, 60, 60), glm::ivec3(255, 0, 0));
}

TEST_F(GlRendererTest, TextIsDrawnAtTheCanvasScaleInItsRectangle) {
    Text& text = AddText({100, 100}, {180, 60}, "88", 40);
    std::vector<std::uint8_t> pixels = Draw();
    const int small = InkIn(pixels, 0, 0, 200, 200);
    EXPECT_GT(small, 200);
    EXPECT_EQ(InkIn(pixels, 0, 0, 200, 60), 0) << "nothing above the rectangle";

    // Twice the font size: glyphs twice as tall, about four times the ink.
    text.fontSize = 80;
    pixels = Draw();
    EXPECT_GT(InkIn(pixels, 0, 0, 200, 200), small * 3);
}

TEST_F(GlRendererTest, EachQuadPassIsOneDrawAndTheCanvasKeepsItsDrawingOrder) {
    // Three labelled shapes with blob shadows on a dark floor, seen from far above: they fill
    // the middle of the frame, clear of the texts above and below.
    Node& floor = scene.CreateNode("floor");
    floor.SetLocalPosition({0, -0.5f, 0});
    floor.AddBehaviour<MeshRenderer>(Primitive::Box, glm::vec3(20, 1, 20),
                                     glm::vec4(0.2f, 0.2f, 0.2f, 1));
    camera->node().SetLocalPosition({0, 30, 0});
    camera->node().SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
    camera->fieldOfView = 10.0f;
    for (int i = 0; i < 3; ++i) {
        Node& car = scene.CreateNode("car");
        car.SetLocalPosition({static_cast<float>(i - 1) * 1.5f, 0.25f, 0});
        MeshRenderer& mesh = car.AddBehaviour<MeshRenderer>(Primitive::Box, glm::vec3(1, 0.5f, 1),
                                                            glm::vec4(1, 0, 0, 1));
        mesh.blobShadow = true;
        mesh.label = std::to_string(i + 1);
    }
    // Texts of three sizes and images between them: a text under an opaque image is hidden, an
    // image under a text is not.
    AddText({50, 40}, {80, 40}, "88", 30);
    AddImage({50, 40}, {90, 50}, {0, 0, 1, 1});
    AddImage({150, 40}, {90, 50}, {0, 0, 1, 1});
    AddText({150, 40}, {80, 40}, "88", 24);
    AddText({100, 160}, {160, 40}, "LEVEL", 20);
    const std::vector<std::uint8_t> pixels = Draw();
    // Shadows, badges, the labels' texts and the canvas: one draw each, whatever the pictures.
    EXPECT_EQ(renderer->QuadDrawCalls(), 4);
    EXPECT_EQ(InkIn(pixels, 10, 140, 90, 180), 0) << "the first text is under its image";
    EXPECT_GT(InkIn(pixels, 110, 140, 190, 180), 50) << "the second text is over its image";
    EXPECT_GT(InkIn(pixels, 20, 20, 180, 60), 50) << "the third text";
    int badge = 0;  // white pixels on the middle shape's roof
    for (int y = 85; y < 115; ++y) {
        for (int x = 85; x < 115; ++x) {
            badge += At(pixels, x, y).g > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(badge, 100) << "the middle shape's badge";
}

TEST_F(GlRendererTest, TextsThatOutgrowTheAtlasAreAllDrawnAsTheyWillBeOnceKept) {
    // Eighteen large texts at once: more than the atlas's first page holds, so it grows while
    // the frame is gathered, moving the texts placed before.
    for (int i = 0; i < 18; ++i) {
        AddText({20 + (i % 6) * 32, 30 + (i / 6) * 60}, {30, 50}, std::to_string(10 + i), 140);
    }
    const std::vector<std::uint8_t> first = Draw();
    for (int i = 0; i < 18; ++i) {
        const int x = 20 + (i % 6) * 32;
        const int y = 199 - (30 + (i / 6) * 60);
        EXPECT_GT(InkIn(first, x - 15, y - 25, x + 15, y + 25), 20) << "text " << i;
    }
    // The next frame draws the kept texts, moved nowhere: the same pixels.
    EXPECT_EQ(Draw(), first);
}

}  // namespace
}  // namespace engine::gl
