#include "engine/rendering/gl/gl_text_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/sdl/sdl_window.h"
#include "engine/rendering/gl/text_shadow.h"
#include "tests/support/display_probe.h"

namespace engine::gl {
namespace {

constexpr const char* FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Texts on an atlas of their own, in a small offscreen window's context.
class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY(testing_support::NoDisplayReason());
        window = std::make_unique<SdlWindow>(WindowSettings{"test", {64, 64}, false, false});
        atlas = std::make_unique<TextureAtlas>();
        texts = std::make_unique<TextCache>(FONT, *atlas);
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<TextureAtlas> atlas;
    std::unique_ptr<TextCache> texts;
};

TEST_F(TextCacheTest, ATextShownEveryFrameIsKeptWhileOthersComeAndGo) {
    AtlasPicture kept = texts->Get("LEVEL 12", 30).value().ink;
    EXPECT_GT(kept.width, kept.height);
    for (int frame = 0; frame < 1000; ++frame) {
        texts->EndFrame();
        const unsigned moves = atlas->Moves();
        ASSERT_TRUE(texts->Get(std::to_string(frame), 30).has_value());
        const AtlasPicture again = texts->Get("LEVEL 12", 30).value().ink;
        // It moves only when the atlas packs its pictures anew.
        if (atlas->Moves() == moves) {
            ASSERT_EQ(again.uvTopLeft, kept.uvTopLeft) << "frame " << frame;
        }
        ASSERT_EQ(again.width, kept.width);
        ASSERT_EQ(again.height, kept.height);
        kept = again;
    }
    EXPECT_FALSE(texts->Get("", 30).has_value()) << "an empty text has no picture";
}

TEST_F(TextCacheTest, ATextWithADropShadowIsAPictureOfItsOwnWithTheShadowsRowsBelow) {
    const TextPicture plain = texts->Get("PLAY", 40).value();
    const TextPicture shadowed = texts->Get("PLAY", 40, 2.4f).value();
    EXPECT_EQ(shadowed.width, plain.width);
    EXPECT_EQ(shadowed.height, plain.height + ShadowRows(2.4f));
    EXPECT_NE(shadowed.ink.uvTopLeft, plain.ink.uvTopLeft);
    EXPECT_EQ(shadowed.inkTop, plain.inkTop) << "the shadow falls below";
    EXPECT_GT(shadowed.ink.height, plain.ink.height);
    const TextPicture again = texts->Get("PLAY", 40, 2.4f).value();
    EXPECT_EQ(again.ink.uvTopLeft, shadowed.ink.uvTopLeft) << "kept, not rendered again";
    EXPECT_EQ(texts->Get("PLAY", 40).value().ink.uvTopLeft, plain.ink.uvTopLeft);
}

TEST_F(TextCacheTest, OnlyTheRowsWithInkGoOnTheAtlasAndTheirPlaceInTheWholeIsKept) {
    // Capitals fill well under the font's line: its room above and below stays off the atlas.
    const TextPicture text = texts->Get("PLAY", 40).value();
    const SpriteImage whole = texts->Letters("PLAY", 40);
    EXPECT_EQ(text.width, whole.width);
    EXPECT_EQ(text.height, whole.height);
    EXPECT_LT(text.ink.height, whole.height * 3 / 4);
    EXPECT_EQ(text.ink.width, whole.width);
    // Every row of the whole picture outside the ink is clear, and so are the ink's first and last.
    const auto clearRow = [&](int y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.rgba[(static_cast<std::size_t>(y) * whole.width + x) * 4 + 3] != 0) {
                return false;
            }
        }
        return true;
    };
    for (int y = 0; y < whole.height; ++y) {
        const bool inInk = y >= text.inkTop && y < text.inkTop + text.ink.height;
        if (!inInk || y == text.inkTop || y == text.inkTop + text.ink.height - 1) {
            EXPECT_TRUE(clearRow(y)) << "row " << y;
        }
    }
    EXPECT_FALSE(clearRow(text.inkTop + 1));
    EXPECT_FALSE(clearRow(text.inkTop + text.ink.height - 2));
    EXPECT_FLOAT_EQ(text.InkTop(), static_cast<float>(text.inkTop) / whole.height);
}

TEST_F(TextCacheTest, TextsNotShownForAWhileLeaveTheAtlasSoThatItStaysSmall) {
    // A new number every frame (a counter, a timer): two thousand texts of about 2,000 pixels
    // each with their cells would need a 2,048 page if none ever left; those of the last few
    // hundred frames fit a 1,024 one.
    for (int frame = 0; frame < 2000; ++frame) {
        ASSERT_TRUE(texts->Get(std::to_string(1000 + frame), 20).has_value()) << frame;
        texts->EndFrame();
    }
    EXPECT_LE(atlas->Size().x, 1024);
    EXPECT_LE(atlas->Size().y, 1024);
}

// The game's typeface in its three weights: the same text is a picture of its own in each, and
// the heavier the weight, the more ink its letters hold.
TEST(TextCacheWeights, EachWeightIsItsOwnFaceAndHeavierWeightsHoldMoreInk) {
    REQUIRE_DISPLAY(testing_support::NoDisplayReason());
    const SdlWindow window(WindowSettings{"test", {64, 64}, false, false});
    TextureAtlas atlas;
    const std::string folder = "/usr/share/fonts/opentype/league-spartan/";
    TextCache texts(
        FontFamily(folder + "LeagueSpartan-SemiBold.otf", folder + "LeagueSpartan-Bold.otf",
                   folder + "LeagueSpartan-Black.otf"),
        atlas);
    long long previous = 0;
    glm::vec2 previousPlace(-1.0f);
    for (const FontWeight weight : {FontWeight::Body, FontWeight::Bold, FontWeight::Heavy}) {
        const SpriteImage letters = texts.Letters("LEVEL 12", 40, weight);
        long long ink = 0;
        for (std::size_t i = 3; i < letters.rgba.size(); i += 4) {
            ink += letters.rgba[i];
        }
        EXPECT_GT(ink, previous * 21 / 20) << "weight " << static_cast<int>(weight);
        previous = ink;
        const glm::vec2 place = texts.Get("LEVEL 12", 40, 0.0f, weight).value().ink.uvTopLeft;
        EXPECT_NE(place, previousPlace) << "each weight has its own picture on the atlas";
        previousPlace = place;
    }
}

}  // namespace
}  // namespace engine::gl
