// The desktop game as a player starts it: the real executable, its window drawn offscreen by
// Mesa's software renderer, its screenshots checked and kept under build/screenshots.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/sim/run_sim.h"
#include "engine/storage/sqlite/sqlite_key_value_store.h"
#include "tests/support/display_probe.h"
#include "tests/support/png_regions.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Extent;
using testing_support::LargestPatch;
using testing_support::LoadPng;
using testing_support::Patches;
using testing_support::PatchesIn;
using testing_support::Png;
using testing_support::Region;

// The board's tiles, lit: blue-grey, lighter than the floor between them.
bool Tile(int r, int g, int b) {
    return b >= 170 && b - r >= 40 && g > r && r < 165 && g < 175;
}
bool ButtonGreen(int r, int g, int b) {
    return g > 150 && g - r > 80 && g - b > 60;
}
// A popup's secondary buttons: sky blue, brighter than any panel.
bool SecondaryBlue(int r, int g, int b) {
    return b > 200 && g > 120 && r < 130 && b - r > 120;
}
bool CanRed(int r, int g, int b) {
    return r > 180 && g < 90 && b < 90;
}
bool CoinGold(int r, int g, int b) {
    return r > 220 && g > 160 && b < 90;
}
bool CardWhite(int r, int g, int b) {
    return r > 240 && g > 240 && b > 240;
}

// A level map marker of a level not yet open: grey.
bool LockedGrey(int r, int g, int b) {
    return std::abs(r - 128) < 14 && std::abs(g - 135) < 14 && std::abs(b - 153) < 14;
}

struct Outcome {
    int status = -1;
    std::string errors;
    std::string output;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DesktopGameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        noDisplay_ = new std::string(testing_support::NoDisplayReason());
        fs::create_directories(SCREENSHOT_DIR);
    }
    static void TearDownTestSuite() {
        delete noDisplay_;
        noDisplay_ = nullptr;
    }

    // Starts the game with the flags; its save, analytics and home stay in a scratch folder.
    // Every frame is 1/60 s of game time, however long the machine takes to draw it.
    Outcome Start(const std::string& flags, const std::string& videoDriver = "offscreen",
                  const std::string& audioDriver = "dummy") const {
        const fs::path errors = home_ / "stderr.txt";
        const fs::path output = home_ / "stdout.txt";
        const std::string command = "env HOME='" + home_.string() + "' XDG_DATA_HOME='" +
                                    home_.string() + "' SDL_VIDEODRIVER=" + videoDriver +
                                    " SDL_AUDIODRIVER=" + audioDriver +
                                    " '" MERGE_CARS "' --fixed-step " + flags + " >'" +
                                    output.string() + "' 2>'" + errors.string() + "'";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(errors), ReadAll(output)};
    }

    static fs::path Shot(const std::string& name) { return fs::path(SCREENSHOT_DIR) / name; }

    // The window after the fixture script has played, as the screenshot `shot` keeps it.
    Png Played(const std::string& script, const std::string& shot) const {
        const Outcome run = Start("--script '" DESKTOP_FIXTURES_DIR "/" + script +
                                  "' --screenshot '" + Shot(shot).string() + "'");
        EXPECT_EQ(run.status, 0) << run.errors;
        return LoadPng(Shot(shot));
    }

    // A picture of the whole window that shows far more than a cleared screen.
    static void ExpectAFullFrame(const Png& png) {
        ASSERT_EQ(png.width, 540);
        ASSERT_EQ(png.height, 960);
        std::set<unsigned> colours;
        for (std::size_t i = 0; i < png.rgba.size(); i += 4 * 7) {
            colours.insert(png.rgba[i] << 16 | png.rgba[i + 1] << 8 | png.rgba[i + 2]);
        }
        EXPECT_GT(colours.size(), 200u);
    }

    engine::TemporaryFolder folder_;
    const fs::path home_ = folder_.Path();  // the game's home, save and analytics
    static std::string* noDisplay_;
};

std::string* DesktopGameTest::noDisplay_ = nullptr;

#define SKIP_WITHOUT_DISPLAY() REQUIRE_DISPLAY(*noDisplay_)

TEST_F(DesktopGameTest, TheHomeScreenShowsTheTitleTheCountersAndTheBoard) {
    SKIP_WITHOUT_DISPLAY();
    const Outcome run = Start("--save '" + (home_ / "save.db").string() +
                              "' --frames 40 --screenshot '" + Shot("home.png").string() + "'");
    ASSERT_EQ(run.status, 0) << run.errors;
    const Png png = LoadPng(Shot("home.png"));
    ExpectAFullFrame(png);
    const auto white = [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; };
    const auto red = [](int r, int g, int b) { return r > 180 && g < 90 && b < 90; };
    const auto gold = [](int r, int g, int b) { return r > 220 && g > 160 && b < 90; };
    EXPECT_GT(png.Count(0, 170, 540, 270, white), 3000) << "the title";
    EXPECT_GT(png.Count(40, 0, 130, 80, red), 300) << "the gasoline can";
    EXPECT_GT(png.Count(300, 0, 400, 80, gold), 300) << "the coin";
    // The board below the title is not the land around it.
    const unsigned char* land = png.At(10, 150);
    const auto notLand = [land](int r, int g, int b) {
        return std::abs(r - land[0]) + std::abs(g - land[1]) + std::abs(b - land[2]) > 60;
    };
    EXPECT_GT(png.Count(150, 350, 390, 650, notLand), 240 * 300 * 9 / 10);
}

TEST_F(DesktopGameTest, ALevelInPlayShowsTheVehiclesOnTheBoard) {
    SKIP_WITHOUT_DISPLAY();
    const Png png = Played("level_in_play.jsonl", "level.png");
    ExpectAFullFrame(png);
    // The first grade is yellow: the starting vehicles on the board and the one to shoot.
    const auto yellow = [](int r, int g, int b) { return r > 190 && g > 160 && b < 110; };
    EXPECT_GT(png.Count(60, 280, 480, 680, yellow), 300) << "vehicles on the board";
    EXPECT_GT(png.Count(180, 700, 360, 860, yellow), 300) << "the vehicle on the launch area";
    // Their grade badges: white discs on the roofs.
    const auto white = [](int r, int g, int b) { return r > 235 && g > 235 && b > 235; };
    EXPECT_GT(png.Count(60, 280, 480, 860, white), 200);
}

TEST_F(DesktopGameTest, EveryVehiclesNumberIsAtLeast18PixelsTall) {
    SKIP_WITHOUT_DISPLAY();
    const Png png = Played("level_in_play.jsonl", "numbers.png");
    const int boardTop = Extent(png, Tile, 10).y0;
    const std::vector<Region> whites = Patches(png, CardWhite, 150);
    // White inside a larger white patch's box is a part of that card (the next vehicle's).
    const auto onACard = [&whites](const Region& patch) {
        return std::any_of(whites.begin(), whites.end(), [&patch](const Region& card) {
            return card.pixels > patch.pixels && card.x0 <= patch.x0 && card.y0 <= patch.y0 &&
                   card.x1 >= patch.x1 && card.y1 >= patch.y1;
        });
    };
    int badges = 0;
    for (const Region& badge : whites) {
        if (badge.y0 < boardTop || onACard(badge)) {
            continue;  // the interface above the board, or the next vehicle's card
        }
        // The dark digits inside the round badge.
        const float cx = (badge.x0 + badge.x1) * 0.5f;
        const float cy = (badge.y0 + badge.y1) * 0.5f;
        const float r =
            0.42f * static_cast<float>(std::min(badge.x1 - badge.x0, badge.y1 - badge.y0));
        int top = png.height;
        int bottom = -1;
        for (int y = badge.y0; y < badge.y1; ++y) {
            for (int x = badge.x0; x < badge.x1; ++x) {
                const unsigned char* p = png.At(x, y);
                const float dx = static_cast<float>(x) - cx;
                const float dy = static_cast<float>(y) - cy;
                if (std::max({p[0], p[1], p[2]}) < 120 && dx * dx + dy * dy < r * r) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        ASSERT_GE(bottom, top) << "a badge without a number " << badge.Text();
        EXPECT_GE(bottom - top + 1, 18) << "the number on the badge " << badge.Text();
        ++badges;
    }
    EXPECT_GE(badges, 4) << "the first level's vehicles and the one to shoot";
}

TEST_F(DesktopGameTest, ThePauseMenuShowsItsPanelAndSixButtons) {
    SKIP_WITHOUT_DISPLAY();
    const Png png = Played("paused.jsonl", "paused.png");
    ExpectAFullFrame(png);
    const auto panel = [](int r, int, int b) { return b > 90 && b > r + 50; };
    EXPECT_GT(png.Count(60, 220, 480, 740, panel), 420 * 520 / 3) << "the menu's panel";
    // Resume, restart and home, the two volume buttons, and the settings: RESUME is the one
    // primary (green) button, at the top; the others are secondary (blue), under it.
    const auto inPanel = [&](const auto& test) {
        std::vector<Region> inside;
        for (const Region& button : Patches(png, test, 4000)) {
            if (button.y0 > 120 && button.y1 < 840) {
                inside.push_back(button);
            }
        }
        return inside;
    };
    const std::vector<Region> primary = inPanel(ButtonGreen);
    const std::vector<Region> secondary = inPanel(SecondaryBlue);
    ASSERT_EQ(primary.size(), 1u) << "RESUME";
    EXPECT_EQ(secondary.size(), 5u);
    for (const Region& button : secondary) {
        EXPECT_GT(button.y0, primary.front().y1) << button.Text() << " above RESUME";
    }
}

TEST_F(DesktopGameTest, WinningTheFirstLevelOpensTheWinPopup) {
    SKIP_WITHOUT_DISPLAY();
    const Outcome run =
        Start("--script '" DESKTOP_FIXTURES_DIR "/win_first_level.jsonl' --screenshot '" +
              Shot("win.png").string() + "'");
    ASSERT_EQ(run.status, 0) << run.errors;
    const Png png = LoadPng(Shot("win.png"));
    ExpectAFullFrame(png);
    const auto panel = [](int r, int, int b) { return b > 90 && b > r + 50; };
    const auto green = [](int r, int g, int b) { return g > r + 60 && g > b + 60; };
    const auto white = [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; };
    EXPECT_GT(png.Count(80, 300, 460, 660, panel), 380 * 360 / 2) << "the popup's panel";
    // NEXT, the primary action, green at the right; HOME, the secondary one, blue at its left.
    EXPECT_GT(png.Count(275, 560, 470, 670, green), 8000) << "its primary button";
    EXPECT_GT(png.Count(70, 560, 265, 670, SecondaryBlue), 8000) << "its secondary button";
    EXPECT_EQ(png.Count(70, 560, 265, 670, green), 0) << "HOME is not green";
    // The title: white letters on an orange ribbon.
    const auto orange = [](int r, int g, int b) { return r > 200 && g > 110 && g < 180 && b < 90; };
    EXPECT_GT(png.Count(80, 290, 460, 380, white), 1500) << "its title";
    EXPECT_GT(png.Count(80, 290, 460, 380, orange), 8000) << "its title's ribbon";
}

// The tutorial hand's skin, unlit: no vehicle, tile or rim has this colour.
bool HandSkin(int r, int g, int b) {
    return r > 235 && g > 185 && g < 225 && b > 135 && b < 185;
}

TEST_F(DesktopGameTest, TheWinPopupLightsTheStarsOfAOneShotWin) {
    SKIP_WITHOUT_DISPLAY();
    const Outcome run = Start("--script '" DESKTOP_FIXTURES_DIR "/win_stars.jsonl' --screenshot '" +
                              Shot("win_stars.png").string() + "'");
    ASSERT_EQ(run.status, 0) << run.errors;
    const Png png = LoadPng(Shot("win_stars.png"));
    ExpectAFullFrame(png);
    const auto panel = [](int r, int, int b) { return b > 90 && b > r + 50; };
    const Region popup = LargestPatch(png, panel);
    ASSERT_GT(popup.pixels, 380 * 360 / 2);
    // Above the reward's coin, under the title: three lit stars, each a patch of gold.
    Region stars = popup;
    stars.y1 = popup.y0 + (popup.y1 - popup.y0) * 55 / 100;
    EXPECT_EQ(PatchesIn(png, CoinGold, 300, stars).size(), 3u) << "in " << stars.Text();
}

TEST_F(DesktopGameTest, TheFirstLevelsHandShowsOverTheLaunchVehicleAndMoves) {
    SKIP_WITHOUT_DISPLAY();
    // The first turn opens within a second of PLAY; the hand shows a second later and presses,
    // pulls back and lets go over 2.3 seconds, again and again. The script plays on past frame
    // 420, so shots every 20 frames from 200 to 420 see it whatever the start's exact length.
    std::vector<std::pair<int, std::string>> shots;
    for (int frame = 200; frame <= 420; frame += 20) {
        shots.emplace_back(frame, "hand_" + std::to_string(frame) + ".png");
    }
    std::string flags = "--fixed-step --script '" DESKTOP_FIXTURES_DIR
                        "/first_level_hand.jsonl' --save '" +
                        (home_ / "save.db").string() + "'";
    for (const auto& [frame, file] : shots) {
        flags += " --screenshot " + std::to_string(frame) + ":'" + Shot(file).string() + "'";
    }
    const Outcome run = Start(flags);
    ASSERT_EQ(run.status, 0) << run.errors;
    int seen = 0;
    int highest = 1 << 30;
    int lowest = -1;
    for (const auto& [frame, file] : shots) {
        const Png png = LoadPng(Shot(file));
        const Region hand = LargestPatch(png, HandSkin);
        if (hand.pixels < 1500) {
            continue;  // before it shows
        }
        ++seen;
        EXPECT_TRUE(hand.InsideOf(png)) << file << ": the hand " << hand.Text() << " is cut";
        // Over the launch vehicle, in the lower middle of the view.
        EXPECT_LT(std::abs((hand.x0 + hand.x1) / 2 - png.width / 2), 60) << file << hand.Text();
        EXPECT_GT(hand.y0, png.height * 3 / 4) << file << hand.Text();
        highest = std::min(highest, hand.y0);
        lowest = std::max(lowest, hand.y0);
    }
    EXPECT_GE(seen, 6) << "the hand is on the screen";
    EXPECT_GT(lowest - highest, 40) << "and moves: pressed, pulled back, let go";
}

TEST_F(DesktopGameTest, BenchFramesPrintsTheMeanAndThe99thPercentileWithAndWithoutVehicles) {
    SKIP_WITHOUT_DISPLAY();
    std::vector<double> triangles;  // per frame: with vehicles, then the home screen alone
    std::vector<double> opaque;     // fragments of the opaque meshes in the last frame
    std::vector<double> window;     // all fragments of the last frame, times the window's pixels
    for (const std::string vehicles : {"", " --bench-vehicles 0"}) {
        const Outcome run = Start("--save '" + (home_ / "save.db").string() +
                                  "' --bench-frames 30 --no-vsync" + vehicles);
        ASSERT_EQ(run.status, 0) << vehicles << ": " << run.errors;
        EXPECT_NE(run.output.find("frames 30: mean "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(" ms, 99th percentile "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("\ncpu per frame "), std::string::npos) << run.output;
        const std::string label = "mesh triangles per frame ";
        const std::size_t at = run.output.find(label);
        ASSERT_NE(at, std::string::npos) << run.output;
        triangles.push_back(std::stod(run.output.substr(at + label.size())));
        // Mesa's contexts count fragments; a context that cannot says nothing.
        const std::size_t shaded = run.output.find("fragments shaded in the last frame: ");
        ASSERT_NE(shaded, std::string::npos) << run.output;
        const std::string line = run.output.substr(shaded, run.output.find('\n', shaded) - shaded);
        const std::size_t meshes = line.find("opaque meshes ");
        const std::size_t times = line.find(" times the window's pixels");
        ASSERT_NE(meshes, std::string::npos) << line;
        ASSERT_NE(times, std::string::npos) << line;
        opaque.push_back(std::stod(line.substr(meshes + 14)));
        window.push_back(std::stod(line.substr(line.rfind(' ', times - 1) + 1)));
    }
    // Every copy of a mesh counts: the board alone has hundreds, forty vehicles thousands more.
    EXPECT_GT(triangles[1], 500.0);
    EXPECT_GT(triangles[0], triangles[1] + 5000.0);
    // The land and the board fill the view: every pixel is shaded at least once; the vehicles
    // stand over the board and add theirs.
    EXPECT_GE(window[1], 1.0);
    EXPECT_GT(opaque[0], opaque[1]);
}

TEST_F(DesktopGameTest, WithoutADisplayTheGameSaysSoAndExitsWithStatus1) {
    const Outcome run = Start("--frames 5", "no-such-video-driver");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("no display"), std::string::npos) << run.errors;
}

TEST_F(DesktopGameTest, WithoutASoundDeviceTheGameSaysSoInOneLineAndPlaysSilently) {
    SKIP_WITHOUT_DISPLAY();
    const Outcome run = Start("--save '" + (home_ / "save.db").string() + "' --frames 20",
                              "offscreen", "no-such-audio-driver");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("no sound device"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("playing silently"), std::string::npos) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}

TEST_F(DesktopGameTest, AScriptWaitingForAButtonThatNeverComesGivesUpAfterItsFrames) {
    SKIP_WITHOUT_DISPLAY();
    const fs::path script = home_ / "never.jsonl";
    std::ofstream(script) << "{\"press\": \"retry\"}\n";  // the home screen has no retry
    const fs::path trace = home_ / "trace.jsonl";
    const Outcome run = Start("--save '" + (home_ / "save.db").string() + "' --script '" +
                              script.string() + "' --give-up 2 --trace '" + trace.string() + "'");
    EXPECT_EQ(run.status, sim::EXIT_ACTION_TIMEOUT) << run.errors;
    EXPECT_NE(run.errors.find("script line 1"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("within 2 seconds of game time"), std::string::npos) << run.errors;
    // Counted in frames drawn: 2 seconds are 120 of them, whatever time they took.
    EXPECT_NE(ReadAll(trace).find("{\"f\":121,\"end\":"), std::string::npos) << ReadAll(trace);
    for (const std::string seconds : {"0", "86401", "soon"}) {
        const Outcome bad = Start("--script '" + script.string() + "' --give-up " + seconds);
        EXPECT_EQ(bad.status, 2) << seconds;
        EXPECT_NE(bad.errors.find("--give-up"), std::string::npos) << bad.errors;
    }
}

TEST_F(DesktopGameTest, BenchVehiclesNeedsBenchFramesAndACountFrom0) {
    for (const std::string flags : {"--bench-vehicles 10", "--bench-frames 5 --bench-vehicles -1",
                                    "--bench-frames 5 --bench-vehicles 5000"}) {
        const Outcome run = Start(flags);
        EXPECT_EQ(run.status, 2) << flags;
        EXPECT_NE(run.errors.find("--bench-vehicles"), std::string::npos) << run.errors;
    }
}

TEST_F(DesktopGameTest, ABadLevelTableStopsTheGameWithAMessageNotACrash) {
    SKIP_WITHOUT_DISPLAY();
    const fs::path table = home_ / "levels.json";
    std::ofstream(table) << R"([{"Chapter": 1, "Stage": 1, "Map": [1], "StepLimit": 5,
        "Mechanism": [], "InitialScene": [], "LaunchCar_1": [1, 100], "LaunchCar_2": [1, 100],
        "LaunchCar_3": [1, 100], "Gold": 1, "Food": 1}])";
    const Outcome run = Start("--levels '" + table.string() + "' --frames 5");
    EXPECT_EQ(run.status, 1) << run.errors;
    EXPECT_NE(run.errors.find("row 0"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("\"Map\""), std::string::npos) << run.errors;
}

// Asking for the usage is no error, wherever --help stands and whatever else the line holds.
TEST_F(DesktopGameTest, HelpPrintsTheUsageAndSucceeds) {
    for (const std::string flags : {"--help", "-h", "--size 300x400 --help", "--size --help"}) {
        const Outcome run = Start(flags);
        EXPECT_EQ(run.status, 0) << flags << ": " << run.errors;
        EXPECT_NE(run.output.find("usage: merge-cars"), std::string::npos) << flags;
        EXPECT_NE(run.output.find("--fixed-step"), std::string::npos) << flags;
        EXPECT_EQ(run.errors, "") << flags;
    }
}

// Two copies of the game on one save once wrote their values over each other's (the level and
// the gold went back). This test's process holds the save as a running copy would.
TEST_F(DesktopGameTest, ASecondCopyOnTheSameSaveSaysSoAndStopsWithStatus2) {
    SKIP_WITHOUT_DISPLAY();
    const fs::path save = home_ / "save.db";
    std::ostringstream notices;
    engine::SqliteKeyValueStore playing(save, notices);
    playing.SetInt("level", 4);
    const Outcome run = Start("--save '" + save.string() + "' --frames 5");
    EXPECT_EQ(run.status, 2) << run.errors;
    EXPECT_NE(run.errors.find("merge-cars: the save file " + save.string() +
                              " is in use by another running copy of the game"),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(playing.GetInt("level", -1), 4);
    EXPECT_FALSE(playing.HasKey("reward")) << "a start that went on would have saved its refill";
}

TEST_F(DesktopGameTest, ABadFlagIsAUsageError) {
    const Outcome run = Start("--bench-frames zero");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find("--bench-frames"), std::string::npos) << run.errors;
    for (const std::string insets : {"1,2", "1,2,3,-4", "a,b,c,d"}) {
        const Outcome bad = Start("--insets " + insets);
        EXPECT_EQ(bad.status, 2) << insets;
        EXPECT_NE(bad.errors.find("--insets"), std::string::npos) << bad.errors;
    }
}

TEST_F(DesktopGameTest, InsetsKeepTheTopBarBelowANotch) {
    SKIP_WITHOUT_DISPLAY();
    const Outcome run = Start("--size 540x1200 --insets 90,40,0,0 --frames 40 --save '" +
                              (home_ / "save.db").string() + "' --screenshot '" +
                              Shot("home_notch_540x1200.png").string() + "'");
    ASSERT_EQ(run.status, 0) << run.errors;
    const Png png = LoadPng(Shot("home_notch_540x1200.png"));
    const Region can = LargestPatch(png, CanRed);
    ASSERT_FALSE(can.Empty());
    EXPECT_GE(can.y0, 90) << "the gasoline can " << can.Text() << " under the notch";
}

class ScreenShapeTest : public DesktopGameTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The window at the shape, after `flags`; the screenshot kept as NAME_WxH.png.
    Png ShotAt(const std::string& name, const std::string& flags) {
        const fs::path file = Shot(name + "_" + GetParam() + ".png");
        const Outcome run =
            Start("--size " + std::string(GetParam()) + " --save '" + (home_ / "save.db").string() +
                  "' " + flags + " --screenshot '" + file.string() + "'");
        EXPECT_EQ(run.status, 0) << run.errors;
        return LoadPng(file);
    }
    // The board shows whole, and each patch is on the screen and off the board.
    static void ExpectOnScreenAndOffTheBoard(
        const Png& png, const std::vector<std::pair<const char*, Region>>& patches) {
        const Region board = Extent(png, Tile, 10);
        ASSERT_GT(board.pixels, png.width * png.height / 12) << "the board shows";
        EXPECT_TRUE(board.InsideOf(png)) << "the board " << board.Text();
        for (const auto& [name, patch] : patches) {
            ASSERT_FALSE(patch.Empty()) << name << " is not on the screen";
            EXPECT_TRUE(patch.InsideOf(png)) << name << " " << patch.Text() << " is cut";
            EXPECT_FALSE(patch.Overlaps(board))
                << name << " " << patch.Text() << " lies over the board " << board.Text();
        }
    }
};

TEST_P(ScreenShapeTest, TheHomeScreenShowsPlayAndTheTopBarBesideTheWholeBoard) {
    SKIP_WITHOUT_DISPLAY();
    const Png png = ShotAt("home", "--frames 40");
    const Region play = LargestPatch(png, ButtonGreen);
    EXPECT_GT(play.pixels, 10000 * png.height / 960 * png.height / 960 / 2)
        << "PLAY " << play.Text();
    ExpectOnScreenAndOffTheBoard(png, {{"PLAY", play},
                                       {"the gasoline can", LargestPatch(png, CanRed)},
                                       {"the coin", LargestPatch(png, CoinGold)}});
}

TEST_P(ScreenShapeTest, InPlayTheGoalBarSitsBesideTheWholeBoard) {
    SKIP_WITHOUT_DISPLAY();
    const Png png = ShotAt("level", "--script '" DESKTOP_FIXTURES_DIR "/level_in_play.jsonl'");
    // The goal card: the topmost white card as tall as a goal slot (90 reference pixels); the
    // next vehicle's card sits by the launch area, the vehicles' badges are smaller.
    const float scale = std::min(png.width / 540.0f, png.height / 960.0f);
    Region card;
    for (const Region& patch : Patches(png, CardWhite, static_cast<int>(1500 * scale * scale))) {
        const bool slotTall = patch.y1 - patch.y0 >= static_cast<int>(75 * scale);
        if (slotTall && (card.Empty() || patch.y0 < card.y0)) {
            card = patch;
        }
    }
    ExpectOnScreenAndOffTheBoard(png, {{"the goal card", card}});
}

// A board full of vehicles, the far row too: every badge shows whole, below the safe area's top
// (the insets, when given, as "T,B,L,R" pixels).
void ExpectEveryBadgeWholeBelow(const Png& png, int safeTop, const std::string& name) {
    const Region board = Extent(png, Tile, 10);
    ASSERT_GT(board.pixels, 0) << name << ": the board shows";
    // White above the safe area's top, over the board's columns, is a badge cut off there.
    EXPECT_EQ(png.Count(board.x0, 0, board.x1, safeTop + 2, CardWhite), 0)
        << name << ": badges cut at the top, over " << board.Text();
    // Badges of 36 pixels across, dozens of them (touching ones merge into one patch).
    EXPECT_GT(png.Count(board.x0, 0, board.x1, png.height, CardWhite), 20 * 700)
        << name << ": the vehicles' badges show";
}

TEST_P(ScreenShapeTest, AFullBoardShowsEveryBadgeWhole) {
    SKIP_WITHOUT_DISPLAY();
    const Png png =
        ShotAt("full_board", "--bench-frames 5 --bench-vehicles 60 --no-vsync --seed 1");
    ExpectEveryBadgeWholeBelow(png, 0, GetParam());
}

TEST_F(DesktopGameTest, AFullBoardShowsEveryBadgeBelowANotch) {
    SKIP_WITHOUT_DISPLAY();
    for (const auto& [size, insets, top] :
         {std::tuple<std::string, std::string, int>{"540x1200", "90,40,0,0", 90},
          {"960x540", "30,0,60,40", 30}}) {
        const fs::path file = Shot("full_board_notch_" + size + ".png");
        const Outcome run = Start(
            "--size " + size + " --insets " + insets + " --save '" + (home_ / "save.db").string() +
            "' --bench-frames 5 --bench-vehicles 60 --no-vsync --seed 1 --screenshot '" +
            file.string() + "'");
        ASSERT_EQ(run.status, 0) << run.errors;
        ExpectEveryBadgeWholeBelow(LoadPng(file), top, size + " with insets " + insets);
    }
}

// Level 12 reached, levels 9 to 11 won with 2, 1 and 3 stars: the map opens at chapter 2, whose
// first page holds levels 9 to 16.
TEST_P(ScreenShapeTest, TheLevelMapShowsOpenLevelsWithTheirStarsAndLockedOnes) {
    SKIP_WITHOUT_DISPLAY();
    {
        std::ostringstream notices;
        engine::SqliteKeyValueStore save(home_ / "save.db", notices);
        save.SetInt("level", 11);
        save.SetString("stars", "33333333213");
    }
    const Png png = ShotAt("level_map", "--script '" DESKTOP_FIXTURES_DIR "/level_map.jsonl'");
    const float scale = std::min(png.height / 960.0f, png.width / 540.0f);
    const int marker = static_cast<int>(8000 * scale * scale);  // of a marker's 200 x 130
    const std::vector<Region> locked = Patches(png, LockedGrey, marker);
    ASSERT_EQ(locked.size(), 4u) << "levels 13 to 16";
    for (const Region& level : locked) {
        EXPECT_TRUE(level.InsideOf(png)) << level.Text();
        EXPECT_GT(png.Count(level.x0, level.y0, level.x1, level.y1, CoinGold), marker / 20)
            << "a padlock on " << level.Text();
    }
    // The open markers are the green patches above the locked ones, in reading order.
    std::vector<Region> open;
    for (const Region& patch : Patches(png, ButtonGreen, marker)) {
        if (patch.y1 <= locked.front().y0) {
            open.push_back(patch);
        }
    }
    ASSERT_EQ(open.size(), 4u) << "levels 9 to 12";
    std::sort(open.begin(), open.end(), [](const Region& a, const Region& b) {
        return a.y0 / 10 != b.y0 / 10 ? a.y0 < b.y0 : a.x0 < b.x0;
    });
    // Gold shows as much as the stars lit: 2, 1, 3 and none (the pixels are counted, not the
    // patches: a small star's gold breaks into pieces).
    const int lit[] = {2, 1, 3, 0};
    std::vector<int> gold;
    for (const Region& level : open) {
        EXPECT_TRUE(level.InsideOf(png)) << level.Text();
        gold.push_back(png.Count(level.x0, level.y0, level.x1, level.y1, CoinGold));
    }
    const int perStar = gold[1];
    ASSERT_GT(perStar, marker / 200) << "level 10's one star";
    // Each star lit more adds at least half a star's gold (drawn small they snap to pixels).
    for (std::size_t i = 0; i < open.size(); ++i) {
        for (std::size_t j = 0; j < open.size(); ++j) {
            if (lit[i] > lit[j]) {
                EXPECT_GT(gold[i] - gold[j], (lit[i] - lit[j]) * perStar / 2)
                    << "levels " << 9 + i << " and " << 9 + j;
            }
        }
    }
    EXPECT_LT(gold[3], perStar / 4) << "level 12 has no star lit";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest,
                         ::testing::Values("540x960", "540x1200", "768x1024", "960x540"),
                         [](const ::testing::TestParamInfo<const char*>& shape) {
                             std::string name = std::string("window_") + shape.param;
                             return name;
                         });

}  // namespace
