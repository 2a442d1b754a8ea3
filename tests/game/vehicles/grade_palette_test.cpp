// The grades' colours seen without hue: a player who cannot tell the hues apart, or a phone in a
// grey-only mode, still tells each grade from the next by how light it is.

#include "game/vehicles/grade_palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/audio/null_audio_device.h"
#include "game/assembly/game_assembly.h"

namespace game {
namespace {

// CIE lightness L* (0 black … 100 white) of an sRGB colour, from its relative luminance.
double Lightness(const glm::vec4& colour) {
    // Undoes the sRGB curve first, since the luminance weights below hold for linear light only. A
    // channel of 0.5 gives ((0.5 + 0.055) / 1.055)^2.4, about 0.214, not 0.5.
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives y = 1. Alpha takes no part.
    const double y =
        0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
    // The two branches meet at L* = 8, so the scale has no jump there. White gives 116 * 1 - 16 =
    // 100; the mid grey of 0.5 gives about 116 * 0.598 - 16 = 53.
    return y > 216.0 / 24389.0 ? 116.0 * std::cbrt(y) - 16.0 : y * 24389.0 / 27.0;
}

// The name goes to the assembly and also ends the test's name, so it must be unique and hold only
// characters that GoogleTest accepts there.
struct PaletteSource {
    std::string name;
    nlohmann::json data;
};

class GradePaletteTest : public testing::TestWithParam<PaletteSource> {
protected:
    // The usual palette's, or the colour-blind one's.
    std::vector<double> Lightnesses(bool colourBlind = false) {
        // Assembled anew on each call and destroyed on return; what leaves the function is plain
        // numbers, which need nothing of the game.
        GameAssembly game(GetParam().data, GetParam().name, audio_);
        std::vector<double> lightness;
        const GradePalette& palette = game.Palette();
        for (const glm::vec4& colour : colourBlind ? palette.ColourBlind() : palette.Usual()) {
            lightness.push_back(Lightness(colour));
        }
        return lightness;
    }

    // Its clock stands at 0. As a member it outlives each assembly that a test builds on it.
    engine::NullAudioDevice audio_{[] { return 0.0; }};
};

TEST_P(GradePaletteTest, EachGradeIsClearlyLighterOrDarkerThanTheNextInGrey) {
    for (const bool colourBlind : {false, true}) {
        const std::vector<double> lightness = Lightnesses(colourBlind);
        ASSERT_EQ(lightness.size(), 10u);
        // Written as g + 1 < size because size() - 1 would wrap round on an empty list. Ten grades
        // give nine neighbouring pairs.
        for (std::size_t g = 0; g + 1 < lightness.size(); ++g) {
            EXPECT_GE(std::abs(lightness[g] - lightness[g + 1]), 20.0)
                << (colourBlind ? "colour-blind: " : "") << "grades " << g + 1 << " and " << g + 2
                << " (L* " << lightness[g] << " and " << lightness[g + 1] << ")";
        }
    }
}

// Looks at all 45 pairs, not just neighbours, so the gap asked for is smaller: 4 here against 20
// between one grade and the next.
TEST_P(GradePaletteTest, NoTwoGradesShareAGreyAndNoneIsDark) {
    for (const bool colourBlind : {false, true}) {
        const std::vector<double> lightness = Lightnesses(colourBlind);
        for (std::size_t a = 0; a < lightness.size(); ++a) {
            EXPECT_GE(lightness[a], 35.0) << colourBlind << " grade " << a + 1;
            for (std::size_t b = a + 1; b < lightness.size(); ++b) {
                EXPECT_GE(std::abs(lightness[a] - lightness[b]), 4.0)
                    << (colourBlind ? "colour-blind: " : "") << "grades " << a + 1 << " and "
                    << b + 1 << " (L* " << lightness[a] << " and " << lightness[b] << ")";
            }
        }
    }
}

// The second palette is another one, not the usual one again.
TEST_P(GradePaletteTest, TheColourBlindPaletteDiffersFromTheUsualOne) {
    GameAssembly game(GetParam().data, GetParam().name, audio_);
    const GradePalette& palette = game.Palette();
    // Must hold before the loop, which reads both palettes with the same index.
    ASSERT_EQ(palette.ColourBlind().size(), palette.Usual().size());
    int differ = 0;
    for (std::size_t g = 0; g < palette.Usual().size(); ++g) {
        // Distance in RGB without alpha: a shift of 0.06 in all three channels is about 0.104 and
        // counts, the same shift in one channel does not.
        differ +=
            glm::distance(glm::vec3(palette.Usual()[g]), glm::vec3(palette.ColourBlind()[g])) > 0.1f
                ? 1
                : 0;
    }
    // With ten grades, up to two may keep nearly the same colour in both palettes.
    EXPECT_GE(differ, 8);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedAndBuiltIn, GradePaletteTest,
    testing::Values(PaletteSource{"assets", LoadSceneJson(ASSETS_DIR "/scene.json")},
                    PaletteSource{"builtIn", nlohmann::json::object()}),
    [](const testing::TestParamInfo<PaletteSource>& source) { return source.param.name; });

}  // namespace
}  // namespace game
