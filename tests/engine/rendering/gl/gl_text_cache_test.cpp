#include "engine/rendering/gl/gl_text_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/sdl/sdl_window.h"
#include "tests/support/display_probe.h"

namespace engine::gl {
namespace {

constexpr const char* FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Texts on an atlas of their own, in a small offscreen window's context.
class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string reason = testing_support::NoDisplayReason();
        if (!reason.empty()) {
            GTEST_SKIP() << "no display can be made: " << reason;
        }
        window = std::make_unique<SdlWindow>(WindowSettings{"test", {64, 64}, false, false});
        atlas = std::make_unique<TextureAtlas>();
        texts = std::make_unique<TextCache>(FONT, *atlas);
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<TextureAtlas> atlas;
    std::unique_ptr<TextCache> texts;
};

TEST_F(TextCacheTest, ATextShownEveryFrameIsKeptWhileOthersComeAndGo) {
    AtlasPicture kept = texts->Get("LEVEL 12", 30).value();
    EXPECT_GT(kept.width, kept.height);
    for (int frame = 0; frame < 1000; ++frame) {
        texts->EndFrame();
        const unsigned moves = atlas->Moves();
        ASSERT_TRUE(texts->Get(std::to_string(frame), 30).has_value());
        const AtlasPicture again = texts->Get("LEVEL 12", 30).value();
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

}  // namespace
}  // namespace engine::gl
