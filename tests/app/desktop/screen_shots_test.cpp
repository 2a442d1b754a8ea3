// The game's screens at the four shapes it is laid out for (a 9:16 and a 20:9 phone, a 3:4 tablet,
// landscape), drawn by the real desktop game offscreen and kept under build/screenshots: home,
// play with a merge popping, the win and fail popups, the pause menu and the settings. Each is
// checked by regions, not pixel by pixel, so that a new style of the panels or the board keeps
// them passing: the panel is one colour over most of its area, its buttons another, and play
// shows the board and the vehicles in their grades' colours.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/display_probe.h"
#include "tests/support/png_regions.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LargestPatch;
using testing_support::LoadPng;
using testing_support::Patches;
using testing_support::Png;
using testing_support::Region;

struct Rgb {
    int r = 0, g = 0, b = 0;
    int Distance(int r2, int g2, int b2) const {
        return std::abs(r - r2) + std::abs(g - g2) + std::abs(b - b2);
    }
    int Distance(const Rgb& other) const { return Distance(other.r, other.g, other.b); }
};

Rgb At(const Png& png, int x, int y) {
    const unsigned char* p = png.At(x, y);
    return {p[0], p[1], p[2]};
}

constexpr glm::vec2 PAIR{190.0f, 84.0f};  // two buttons side by side on a panel

class ScreenShotsTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        noDisplay_ = new std::string(testing_support::NoDisplayReason());
        fs::create_directories(SCREENSHOT_DIR);
    }
    static void TearDownTestSuite() {
        delete noDisplay_;
        noDisplay_ = nullptr;
    }

    // The window at the shape after `flags`, kept as NAME_WxH.png; `at` a frame to shoot at
    // instead of the last.
    Png Shot(const std::string& name, const std::string& flags, int at = 0) {
        const fs::path file = fs::path(SCREENSHOT_DIR) / (name + "_" + GetParam() + ".png");
        const std::string shot = (at > 0 ? std::to_string(at) + ":" : "") + file.string();
        const std::string command =
            "env HOME='" + home_.string() + "' XDG_DATA_HOME='" + home_.string() +
            "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" MERGE_CARS
            "' --fixed-step --today 2026-12-22 --size " +
            GetParam() + " --save '" + (home_ / "save.db").string() + "' " + flags +
            " --screenshot '" + shot + "' >/dev/null 2>'" + (home_ / "errors.txt").string() + "'";
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        Png png = LoadPng(file);
        EXPECT_EQ(std::to_string(png.width) + "x" + std::to_string(png.height), GetParam());
        // A landscape window gets the landscape arrangement, 580 units tall.
        landscape_ = png.width > png.height;
        scale_ = std::min(png.width / 540.0f, png.height / (landscape_ ? 580.0f : 960.0f));
        return png;
    }
    static std::string Script(const std::string& name) {
        return "--script '" DESKTOP_FIXTURES_DIR "/" + name + "'";
    }
    // Canvas units of the reference screen to pixels, from the screen's middle (y up).
    int X(const Png& png, float units) const {
        return static_cast<int>(png.width / 2 + units * scale_);
    }
    int Y(const Png& png, float units) const {
        return static_cast<int>(png.height / 2 - units * scale_);
    }
    int Area(float width, float height) const {
        return static_cast<int>(width * height * scale_ * scale_);
    }

    // The box of a thing the layout places: its middle and size in canvas units from the
    // screen's middle.
    Region Box(const Png& png, glm::vec2 middle, glm::vec2 size) const {
        return {X(png, middle.x - size.x * 0.5f), Y(png, middle.y + size.y * 0.5f),
                X(png, middle.x + size.x * 0.5f), Y(png, middle.y - size.y * 0.5f), 0};
    }
    // The commonest colour inside the box (to 16 levels a channel), and the share of its pixels
    // of that colour: a label or an icon on a face leaves the face's colour the commonest.
    static std::pair<Rgb, float> Dominant(const Png& png, const Region& box) {
        std::map<int, int> counts;
        int all = 0;
        for (int y = std::max(0, box.y0); y < std::min(png.height, box.y1); ++y) {
            for (int x = std::max(0, box.x0); x < std::min(png.width, box.x1); ++x) {
                const Rgb c = At(png, x, y);
                ++counts[(c.r / 16) << 8 | (c.g / 16) << 4 | (c.b / 16)];
                ++all;
            }
        }
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](auto& a, auto& b) { return a.second < b.second; });
        if (most == counts.end()) {
            return {{}, 0.0f};
        }
        const int key = most->first;
        return {{(key >> 8) * 16 + 8, ((key >> 4) & 15) * 16 + 8, (key & 15) * 16 + 8},
                static_cast<float>(most->second) / static_cast<float>(all)};
    }

    // A popup's panel of `size` (canvas units) in the middle of the screen, whole on it, mostly
    // of one colour, with a button of another colour at each of `buttons` (middle and size).
    void ExpectPanel(const Png& png, glm::vec2 size,
                     const std::vector<std::pair<glm::vec2, glm::vec2>>& buttons) {
        const Region panel = Box(png, {0.0f, 0.0f}, size);
        EXPECT_TRUE(panel.InsideOf(png)) << "the panel " << panel.Text();
        // Its colour: the commonest along its inner left edge, beside its buttons.
        const Region edge = Box(png, {-size.x * 0.5f + 12.0f, 0.0f}, {12.0f, size.y * 0.7f});
        const auto [colour, share] = Dominant(png, edge);
        EXPECT_GT(share, 0.5f) << "the panel's edge " << edge.Text() << " is one colour";
        // Its edges stand out from what lies around it.
        const Region outside = Box(png, {0.0f, size.y * 0.5f + 12.0f}, {size.x, 8.0f});
        EXPECT_GT(Dominant(png, outside).first.Distance(colour), 30) << "above the panel";
        for (const auto& [middle, extent] : buttons) {
            const Region button = Box(png, middle, extent);
            const auto [face, faceShare] = Dominant(png, button);
            EXPECT_GT(faceShare, 0.25f) << "a button " << button.Text();
            EXPECT_GT(face.Distance(colour), 60) << "a button " << button.Text();
        }
    }
    // Play: the board stands in its place with many colours of its own (tiles, vehicles, the
    // launch area), and the first grade's vehicles show in their yellow.
    void ExpectThePlayingBoard(const Png& png) {
        std::set<int> colours;
        for (int y = png.height / 4; y < png.height * 3 / 4; y += 3) {
            for (int x = 0; x < png.width; x += 3) {
                const Rgb c = At(png, x, y);
                colours.insert((c.r / 8) << 10 | (c.g / 8) << 5 | (c.b / 8));
            }
        }
        EXPECT_GT(colours.size(), 150u) << "a board, not a cleared screen";
        const auto yellow = [](int r, int g, int b) { return r > 190 && g > 160 && b < 120; };
        EXPECT_GE(Patches(png, yellow, Area(8.0f, 8.0f)).size(), 2u) << "vehicles of grade 1";
    }

    engine::TemporaryFolder folder_;
    const fs::path home_ = folder_.Path();
    float scale_ = 1.0f;  // pixels per canvas unit
    bool landscape_ = false;
    static std::string* noDisplay_;
};

std::string* ScreenShotsTest::noDisplay_ = nullptr;

TEST_P(ScreenShotsTest, Home) {
    REQUIRE_DISPLAY(*noDisplay_);
    const Png png = Shot("shape_home", "--frames 40");
    // PLAY, a wide button of one colour below the board.
    const auto green = [](int r, int g, int b) { return g > r + 60 && g > b + 40; };
    const Region play = LargestPatch(png, green);
    EXPECT_GT(play.pixels, Area(200.0f, 60.0f)) << play.Text();
    EXPECT_TRUE(play.InsideOf(png)) << play.Text();
}

TEST_P(ScreenShotsTest, PlayWithAMergePopping) {
    REQUIRE_DISPLAY(*noDisplay_);
    // The first level's merge comes on frame 113; a few frames on, the new car is popping.
    const Png png = Shot("shape_merge", Script("merge_in_progress.jsonl"), 119);
    ExpectThePlayingBoard(png);
    // The grade made, 2, is red: the new car on the board.
    const auto red = [](int r, int g, int b) { return r > 150 && g < 100 && b < 110; };
    EXPECT_GT(LargestPatch(png, red).pixels, Area(10.0f, 10.0f)) << "the merged car";
}

TEST_P(ScreenShotsTest, TheWinPopup) {
    REQUIRE_DISPLAY(*noDisplay_);
    const Png png = Shot("shape_win", Script("win_first_level.jsonl"));
    // 440 x 420, NEXT and HOME side by side along its bottom.
    ExpectPanel(png, {440.0f, 420.0f}, {{{-103.0f, -140.0f}, PAIR}, {{103.0f, -140.0f}, PAIR}});
}

TEST_P(ScreenShotsTest, TheFailPopup) {
    REQUIRE_DISPLAY(*noDisplay_);
    const Png png =
        Shot("shape_fail", "--levels '" TEST_FIXTURES_DIR "/levels/flow_limited_unwinnable.json' " +
                               Script("fail_level.jsonl"));
    // 440 x 500, RETRY and HOME along its bottom.
    ExpectPanel(png, {440.0f, 500.0f}, {{{-103.0f, -180.0f}, PAIR}, {{103.0f, -180.0f}, PAIR}});
}

TEST_P(ScreenShotsTest, ThePauseMenu) {
    REQUIRE_DISPLAY(*noDisplay_);
    const Png png = Shot("shape_pause", Script("paused.jsonl"));
    // 440 x 720: RESUME, RESTART, HOME, the volumes and SETTINGS; in landscape 760 x 480, what
    // leaves or restarts the level at the left, the volumes and SETTINGS at the right.
    const glm::vec2 wide{260.0f, 84.0f};
    const glm::vec2 volume{190.0f, 68.0f};
    if (landscape_) {
        ExpectPanel(png, {760.0f, 480.0f},
                    {{{-190.0f, 96.0f}, wide},
                     {{-190.0f, 0.0f}, wide},
                     {{-190.0f, -118.0f}, wide},
                     {{190.0f, 96.0f}, volume},
                     {{190.0f, 0.0f}, volume},
                     {{190.0f, -118.0f}, wide}});
        return;
    }
    ExpectPanel(png, {440.0f, 720.0f},
                {{{0.0f, 200.0f}, wide},
                 {{0.0f, 102.0f}, wide},
                 {{0.0f, -20.0f}, wide},
                 {{-100.0f, -180.0f}, volume},
                 {{100.0f, -180.0f}, volume},
                 {{0.0f, -290.0f}, wide}});
}

TEST_P(ScreenShotsTest, TheSettings) {
    REQUIRE_DISPLAY(*noDisplay_);
    const Png png = Shot("shape_settings", Script("settings_open.jsonl"));
    const glm::vec2 wide{400.0f, 84.0f};
    if (landscape_) {
        // 880 x 500: the volumes and three switches at the left; CREDITS, RESET PROGRESS and,
        // under the notice, BACK at the right.
        std::vector<std::pair<glm::vec2, glm::vec2>> buttons{{{-315.0f, 96.0f}, PAIR},
                                                             {{-105.0f, 96.0f}, PAIR},
                                                             {{210.0f, 96.0f}, wide},
                                                             {{210.0f, 0.0f}, wide},
                                                             {{210.0f, -192.0f}, wide}};
        for (const float y : {0.0f, -96.0f, -192.0f}) {
            buttons.push_back({{-210.0f, y}, wide});
        }
        ExpectPanel(png, {880.0f, 500.0f}, buttons);
        return;
    }
    // 480 x 860: the volumes, then a button a row down to BACK.
    std::vector<std::pair<glm::vec2, glm::vec2>> buttons{{{-105.0f, 290.0f}, PAIR},
                                                         {{105.0f, 290.0f}, PAIR}};
    for (const float y : {192.0f, 94.0f, -4.0f, -102.0f, -200.0f, -350.0f}) {
        buttons.push_back({{0.0f, y}, wide});
    }
    ExpectPanel(png, {480.0f, 860.0f}, buttons);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShotsTest,
                         ::testing::Values("540x960", "540x1200", "768x1024", "960x540"),
                         [](const ::testing::TestParamInfo<const char*>& shape) {
                             return std::string("window_") + shape.param;
                         });

}  // namespace
