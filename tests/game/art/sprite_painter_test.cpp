/*
 * Paints pictures by name and checks their size, stretch border and colour, as well as the names
 * that must be refused. Blocks takes the place of a font, so pictures with numbers can be made
 * without one. Paint answers with an optional picture, and Alias turns a grade's name into the one
 * for the palette in use. The colour checks read single pixels straight from the RGBA bytes.
 */
#include "game/art/sprite_painter.h"

#include <gtest/gtest.h>

#include "game/vehicles/grade_palette.h"

namespace game {
namespace {

// Letters stand-in: a solid block as wide as the text, so pictures with numbers can be checked.
engine::SpriteImage Blocks(const std::string& text, int pixels) {
    engine::SpriteImage image;
    // The halving comes first and drops a remainder: two letters at 25 pixels are 12 * 2 = 24
    // wide. Empty text gives a width of 0 and no bytes.
    image.width = pixels / 2 * static_cast<int>(text.size());
    image.height = pixels;
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 255);
    return image;
}

int OpaquePixels(const engine::SpriteImage& image) {
    int count = 0;
    // Byte 3 of each four is the alpha. Soft edges at half opacity or less are not counted.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        count += image.rgba[i] > 128 ? 1 : 0;
    }
    return count;
}

TEST(SpritePainterTest, EveryInterfaceNameHasAWellFormedPicture) {
    const SpritePainter painter({{1, 0, 0, 1}, {0, 1, 0, 1}}, Blocks);
    for (const char* name :
         {"panel",    "button",  "bar",     "goal/back",     "goal/finish", "star",   "coin",
          "gasoline", "point",   "tick",    "cross",         "strike",      "plus",   "glow",
          "infinity", "digit/0", "digit/9", "digit/small/5", "grade/1",     "grade/2"}) {
        const auto image = painter.Paint(name);
        ASSERT_TRUE(image.has_value()) << name;
        EXPECT_GT(image->width, 0) << name;
        EXPECT_EQ(image->rgba.size(), static_cast<std::size_t>(image->width) * image->height * 4)
            << name;
        // More than a twentieth must be opaque: a 64 by 64 picture needs at least 205 of its 4096
        // pixels.
        EXPECT_GT(OpaquePixels(*image), image->width * image->height / 20) << name;
        // The two borders may meet but not overlap. The + 1 makes the strict comparison allow
        // equality, so a side of 32 takes a border of 16.
        EXPECT_LT(image->border * 2, std::min(image->width, image->height) + 1) << name;
    }
}

TEST(SpritePainterTest, PanelsStretchByNineSlicesAndIconsWhole) {
    // No grades at all: these three pictures need no grade colour.
    const SpritePainter painter(std::vector<glm::vec4>{}, Blocks);
    EXPECT_GT(painter.Paint("panel")->border, 0);
    EXPECT_GT(painter.Paint("button")->border, 0);
    EXPECT_EQ(painter.Paint("coin")->border, 0);
}

TEST(SpritePainterTest, AGradeBadgeIsPaintedInItsGradesColour) {
    const SpritePainter painter({{1, 0, 0, 1}, {0, 0, 1, 1}}, Blocks);
    // Badge numbers count from 1, so grade/2 takes the second colour, at index 1.
    const engine::SpriteImage badge = *painter.Paint("grade/2");
    // Just inside the rim, left of the number: the grade's colour (blue).
    const std::size_t at = (static_cast<std::size_t>(badge.height / 2) * badge.width + 16) * 4;
    // The offset points at the pixel's red byte, so green is at + 1 and blue at + 2. The limits of
    // 60 and 180 leave room for shading.
    EXPECT_LT(badge.rgba[at], 60);
    EXPECT_GT(badge.rgba[at + 2], 180);
}

// The colour-blind palette's badges: "grade/N" stands for "grade/alt/N" while it is in use, and
// that picture carries its colour, so a renderer that keeps each name's picture shows the switch.
TEST(SpritePainterTest, AGradesBadgeFollowsThePaletteInUse) {
    // The first list holds the usual colours and the second the colour-blind ones, both in grade
    // order.
    GradePalette palette({{1, 0, 0, 1}, {0, 0, 1, 1}}, {{0, 1, 0, 1}, {1, 1, 0, 1}});
    // The painter is made once and must notice later switches of the palette, so the palette is
    // declared first and outlives it.
    const SpritePainter painter(palette, Blocks);
    EXPECT_EQ(painter.Alias("grade/2"), "grade/2");
    palette.UseColourBlind(true);
    EXPECT_EQ(painter.Alias("grade/2"), "grade/alt/2");
    EXPECT_EQ(painter.Alias("grade/3"), "grade/3") << "no such grade";
    EXPECT_EQ(painter.Alias("panel"), "panel");
    const engine::SpriteImage badge = *painter.Paint("grade/alt/1");
    const std::size_t at = (static_cast<std::size_t>(badge.height / 2) * badge.width + 16) * 4;
    EXPECT_LT(badge.rgba[at], 60) << "green, the colour-blind palette's first";
    EXPECT_GT(badge.rgba[at + 1], 180);
    // The second list has two colours, so a third badge is refused under the alternative name too.
    EXPECT_EQ(painter.Paint("grade/alt/3"), std::nullopt);
    palette.UseColourBlind(false);
    EXPECT_EQ(painter.Alias("grade/2"), "grade/2");
}

TEST(SpritePainterTest, UnknownNamesAndNumbersWithoutLettersAreNotPainted) {
    const SpritePainter withLetters({{1, 1, 1, 1}}, Blocks);
    // One grade makes grade/1 the only valid badge: 0 lies before it and 2 past it. A digit name
    // needs exactly one digit, so both digit/10 and digit/ fail.
    for (const char* name :
         {"", "nothing", "grade/0", "grade/2", "grade/x", "digit/10", "digit/"}) {
        EXPECT_FALSE(withLetters.Paint(name).has_value()) << name;
    }
    // A null letter function is allowed. It rules out the pictures that carry a number, while the
    // others are still painted.
    const SpritePainter withoutLetters({{1, 1, 1, 1}}, nullptr);
    EXPECT_FALSE(withoutLetters.Paint("digit/3").has_value());
    EXPECT_FALSE(withoutLetters.Paint("grade/1").has_value());
    EXPECT_TRUE(withoutLetters.Paint("panel").has_value());
}

}  // namespace
}  // namespace game
