// The desktop game as a player plays it, in this process: a session stepped frame by frame while
// mouse events go into SDL's queue at window points, exactly as the mouse would send them.
#include "app/desktop/desktop_session.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_input.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/common/ui_camera.h"
#include "game/flow/game_controller.h"
#include "game/ui/shared/screen_layout.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "tests/support/display_probe.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

class DesktopSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY(testing_support::NoDisplayReason());
        // No sound card is needed, and the analytics log goes to a folder of the test's own.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("HOME", home_.c_str(), 1);
        setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
    }
    // The game as the player starts it, with these flags besides; every drawn frame runs one
    // frame of the game, however long the loaded machine takes to draw it (or, without
    // fixedStep, as many as the system clock asks for).
    void Open(std::vector<std::string> flags = {}, bool fixedStep = true) {
        const std::vector<std::string> usual{
            "--save",    (home_ / "save.db").string(), "--today", "2026-12-22", "--seed", "7",
            "--no-vsync"};
        flags.insert(flags.end(), usual.begin(), usual.end());
        if (fixedStep) {
            flags.push_back("--fixed-step");
        }
        session_ = std::make_unique<desktop::DesktopSession>(
            desktop::ParseDesktopOptions(flags, DESKTOP_ASSETS_DIR),
            engine::FontFamily(DESKTOP_FONT_BODY, DESKTOP_FONT_BOLD, DESKTOP_FONT_HEAVY));
        window_ = SDL_GL_GetCurrentWindow();
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override { session_.reset(); }

    game::Game& Game() { return session_->GameOf(); }
    game::GameController& Controller() { return Game().Controller(); }
    std::string State() { return std::string(game::TurnStateName(Controller().CurrentState())); }

    void Frame() {
        ASSERT_TRUE(session_->Update());
        session_->Draw();
        states_.push_back(State());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    template <typename Done>
    bool FramesUntil(Done done, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            Frame();
            if (done()) {
                return true;
            }
        }
        return false;
    }

    // Drawable pixels from the bottom left, as the cameras give them, to window points from the
    // top left, as the mouse sends them.
    glm::ivec2 WindowPoint(glm::vec2 pixels) const {
        int width = 0;
        int height = 0;
        int drawableWidth = 0;
        int drawableHeight = 0;
        SDL_GetWindowSize(window_, &width, &height);
        SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
        const float sx = static_cast<float>(width) / static_cast<float>(drawableWidth);
        const float sy = static_cast<float>(height) / static_cast<float>(drawableHeight);
        return {static_cast<int>(pixels.x * sx),
                static_cast<int>((static_cast<float>(drawableHeight) - pixels.y) * sy)};
    }
    glm::ivec2 WindowSize() const {
        glm::ivec2 size{0};
        SDL_GetWindowSize(window_, &size.x, &size.y);
        return size;
    }

    void Mouse(Uint32 type, glm::ivec2 point) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = SDL_GetWindowID(window_);
            event.motion.which = 0;
            event.motion.state = SDL_BUTTON_LMASK;
            event.motion.x = point.x;
            event.motion.y = point.y;
        } else {
            event.button.windowID = SDL_GetWindowID(window_);
            event.button.which = 0;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = point.x;
            event.button.y = point.y;
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    // A click in the middle of the button, down and up in two frames.
    void Click(const engine::Button& button) {
        const auto corners = button.node().GetBehaviour<engine::RectTransform>()->WorldCorners();
        const glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
        const glm::vec3 pixels =
            Game().Assembly().Common().uiCamera.Camera().WorldToScreenPoint(middle);
        const glm::ivec2 point = WindowPoint(glm::vec2(pixels));
        Mouse(SDL_MOUSEMOTION, point);
        Mouse(SDL_MOUSEBUTTONDOWN, point);
        Frame();
        Mouse(SDL_MOUSEBUTTONUP, point);
        Frame();
    }

    // Clicks until done holds within 10 frames of a click; false after 20 clicks.
    template <typename Done>
    bool ClickUntil(const engine::Button& button, Done done) {
        for (int clicks = 0; clicks < 20; ++clicks) {
            Click(button);
            if (FramesUntil(done, 10)) {
                return true;
            }
        }
        return false;
    }

    engine::Button* ButtonNamed(const std::string& name) {
        return engine::UiInput(Game().Assembly().Interface().canvas,
                               Game().Assembly().Common().uiCamera.Camera())
            .FindButton(name);
    }
    // A one-time tip's confirm button that a click would press now, or nullptr.
    engine::Button* ShownTip() {
        for (const char* name : {"stepTipSure", "columnTipSure", "goldTipSure", "golderTipSure",
                                 "dragTipSure", "angleTipSure", "tipSure"}) {
            engine::Button* button = ButtonNamed(std::string(name) + "Btn");
            if (button != nullptr && button->IsInteractable()) {
                return button;
            }
        }
        return nullptr;
    }

    // Presses play and confirms the tip, until the first vehicle waits on the launch area.
    void StartTheLevel() {
        Frame();
        engine::Button* play = ButtonNamed("playBtn");
        ASSERT_NE(play, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return play->IsInteractable(); }));
        ASSERT_TRUE(ClickUntil(*play, [&] { return Controller().IsLevelRunning(); }));

        // The start animation, then either play or a tip whose confirm button opens play.
        ASSERT_TRUE(FramesUntil([&] {
            return State() == "UpdateSMFindShootVehicle" || ShownTip() != nullptr;
        })) << State();
        // A popup takes clicks only once it has come in: click again until the tip goes.
        if (engine::Button* tip = ShownTip()) {
            ASSERT_TRUE(ClickUntil(*tip, [&] { return State() == "UpdateSMFindShootVehicle"; }));
        }
        ASSERT_TRUE(FramesUntil([&] { return ShownTip() == nullptr; }));
    }

    // Down on the vehicle to shoot, a pull back toward the bottom of the window over a few
    // frames, up: the shot flies, a step is spent and the next vehicle comes.
    void ShootWithTheMouse() {
        game::Vehicle* shot = Controller().ControlledVehicle();
        ASSERT_NE(shot, nullptr);
        const int steps = Controller().Step();
        const std::size_t before = states_.size();

        const glm::vec3 seen =
            Game().Assembly().Common().mainCamera.WorldToScreenPoint(shot->node().WorldPosition());
        const glm::ivec2 from = WindowPoint(glm::vec2(seen));
        const glm::ivec2 to{from.x, WindowSize().y - 10};
        // A vehicle still settling on the launch area may miss the touch: lift and touch again.
        for (int tries = 0; tries < 20 && State() != "UpdateSMDragShootVehicle"; ++tries) {
            Mouse(SDL_MOUSEMOTION, from);
            Mouse(SDL_MOUSEBUTTONDOWN, from);
            Frame();
            if (State() != "UpdateSMDragShootVehicle") {
                Mouse(SDL_MOUSEBUTTONUP, from);
                Frames(10);
            }
        }
        ASSERT_EQ(State(), "UpdateSMDragShootVehicle");
        constexpr int PULL_FRAMES = 8;
        for (int i = 1; i <= PULL_FRAMES; ++i) {
            Mouse(SDL_MOUSEMOTION, from + (to - from) * i / PULL_FRAMES);
            Frame();
        }
        EXPECT_EQ(State(), "UpdateSMDragShootVehicle");
        Mouse(SDL_MOUSEBUTTONUP, to);
        ASSERT_TRUE(FramesUntil([&] {
            return State() == "UpdateSMFindShootVehicle" &&
                   Controller().ControlledVehicle() != shot;
        }));

        const std::vector<std::string> passed(states_.begin() + static_cast<long>(before),
                                              states_.end());
        const auto drag = std::find(passed.begin(), passed.end(), "UpdateSMDragShootVehicle");
        ASSERT_NE(drag, passed.end());
        EXPECT_NE(std::find(drag, passed.end(), "UpdateSMSpawnShootVehicle"), passed.end());
        EXPECT_EQ(Controller().Step(), steps - 1);
        EXPECT_NE(Controller().ControlledVehicle(), nullptr);
    }

    engine::TemporaryFolder folder_;
    const fs::path home_ = folder_.Path();
    std::unique_ptr<desktop::DesktopSession> session_;
    SDL_Window* window_ = nullptr;
    std::vector<std::string> states_;  // the turn state after each frame
};

TEST_F(DesktopSessionTest, AMouseDragInTheWindowShootsTheVehicleAndTheLevelGoesOn) {
    Open();
    ASSERT_NO_FATAL_FAILURE(StartTheLevel());
    ShootWithTheMouse();
}

// A click made while the window is in the background (it lost the focus) is dropped: it must
// not land on MUSIC when the window comes back and change a saved setting.
TEST_F(DesktopSessionTest, AClickWhileTheWindowIsAwayIsDropped) {
    Open();
    Frame();
    engine::Button* settings = ButtonNamed("settingsBtn");
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return settings->IsInteractable(); }));
    Click(*settings);
    engine::Button* music = ButtonNamed("musicBtn");
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return music->IsInteractable(); }));
    const int volume = Game().Volumes().Music();
    const auto corners = music->node().GetBehaviour<engine::RectTransform>()->WorldCorners();
    const glm::vec3 pixels = Game().Assembly().Common().uiCamera.Camera().WorldToScreenPoint(
        (corners[0] + corners[2]) * 0.5f);
    const glm::ivec2 point = WindowPoint(glm::vec2(pixels));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.windowID = SDL_GetWindowID(window_);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    ASSERT_EQ(SDL_PushEvent(&focus), 1);
    Mouse(SDL_MOUSEMOTION, point);
    Mouse(SDL_MOUSEBUTTONDOWN, point);
    Mouse(SDL_MOUSEBUTTONUP, point);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    ASSERT_EQ(SDL_PushEvent(&focus), 1);
    Frames(10);
    EXPECT_EQ(Game().Volumes().Music(), volume) << "the click made while away";

    Click(*music);
    Frames(2);
    EXPECT_NE(Game().Volumes().Music(), volume) << "back in front, a click is a click";
}

TEST_F(DesktopSessionTest, TheWindowChangesShapeWhilePlayingAndTheGameFollowsIt) {
    Open();
    ASSERT_NO_FATAL_FAILURE(StartTheLevel());
    for (const glm::ivec2 size :
         {glm::ivec2(540, 1200), glm::ivec2(768, 1024), glm::ivec2(960, 540)}) {
        SDL_SetWindowSize(window_, size.x, size.y);
        Frames(2);
        glm::ivec2 drawable{0};
        SDL_GL_GetDrawableSize(window_, &drawable.x, &drawable.y);
        ASSERT_EQ(drawable, size) << "the window did not take the new size";
        const game::ScreenLayout& layout = Game().Assembly().Layout();
        EXPECT_EQ(layout.ScreenSize(), glm::vec2(size));
        EXPECT_EQ(layout.ColumnAtSide(), size.x > size.y) << size.x << " x " << size.y;
        const engine::Camera& camera = Game().Assembly().Common().mainCamera;
        EXPECT_EQ(camera.viewportSize, glm::vec2(size));
        const game::Vehicle* next = Controller().ControlledVehicle();
        ASSERT_NE(next, nullptr);
        const glm::vec2 seen(camera.WorldToScreenPoint(next->node().WorldPosition()));
        EXPECT_TRUE(layout.BoardRegion().Contains(seen)) << "the vehicle to shoot shows";
    }
    // The mouse still finds the vehicle and pulls it in the window's new shape.
    ShootWithTheMouse();
}

TEST_F(DesktopSessionTest, WithAFixedStepEveryFrameIsASixtiethOfASecondOfGameAndRealTime) {
    Open();
    Frames(30);
    const engine::Scene& scene = Game().Assembly().Scene();
    EXPECT_EQ(scene.FrameCount(), 30u);
    EXPECT_NEAR(scene.GameTime(), 30.0 / 60.0, 1e-5);
    EXPECT_NEAR(scene.RealTime(), 30.0 / 60.0, 1e-5);
}

// A win's code replays in the runner's frames: on the system clock the window runs frames of
// the game of exactly 1/60 s, as many as the time drawn asks for, never one of the time taken.
TEST_F(DesktopSessionTest, OnTheSystemClockEveryFrameOfTheGameIsASixtiethOfASecond) {
    Open({}, false);
    const engine::Scene& scene = Game().Assembly().Scene();
    int drawn = 0;
    while (scene.FrameCount() < 30u && drawn < 100'000) {
        Frame();
        ++drawn;
    }
    ASSERT_GE(scene.FrameCount(), 30u);
    EXPECT_FLOAT_EQ(scene.DeltaTime(), 1.0f / 60.0f);
    EXPECT_NEAR(scene.GameTime(), static_cast<double>(scene.FrameCount()) / 60.0, 1e-5);
    EXPECT_NEAR(scene.RealTime(), static_cast<double>(scene.FrameCount()) / 60.0, 1e-5);
}

TEST_F(DesktopSessionTest, TheBenchKeepsItsVehiclesOnTheBoardAndMovesThem) {
    constexpr int VEHICLES = 40;
    Open({"--bench-frames", "1000"});
    const auto vehicles = [this] {
        return Game().Assembly().Vehicles().node().GetBehavioursInChildren<game::Vehicle>();
    };
    EXPECT_TRUE(vehicles().empty());
    Frames(3);
    ASSERT_EQ(static_cast<int>(vehicles().size()), VEHICLES);
    EXPECT_EQ(Controller().ControlledVehicle(), nullptr);  // nothing waits to be shot
    std::vector<std::pair<engine::Handle<game::Vehicle>, glm::vec3>> before;
    for (game::Vehicle* vehicle : vehicles()) {
        before.emplace_back(engine::HandleTo(*vehicle), vehicle->node().WorldPosition());
    }
    // Settled, then pushed: most of them are somewhere else.
    Frames(desktop::BenchBoard::PUSH_FRAMES + 10);
    int moved = 0;
    for (const auto& [vehicle, at] : before) {
        moved += vehicle && glm::distance(vehicle->node().WorldPosition(), at) > 0.2f ? 1 : 0;
    }
    EXPECT_GT(moved, VEHICLES / 2);
    // The home screen stays; no level was started for them.
    EXPECT_FALSE(Controller().IsLevelRunning());
}

TEST_F(DesktopSessionTest, ABenchMeasuresItsFramesAfterTheGameHasStartedAndBuiltItsBoard) {
    constexpr long long MEASURED = 5;
    Open({"--bench-frames", std::to_string(MEASURED)});
    long long drawn = 0;
    while (!session_->Over() && drawn < 100) {
        Frame();
        ++drawn;
    }
    EXPECT_EQ(drawn, desktop::DesktopSession::BENCH_WARM_UP_FRAMES + MEASURED);
    EXPECT_EQ(static_cast<long long>(session_->Times().Count()), MEASURED);
    EXPECT_GT(session_->DrawCallsPerFrame(), 0.0);
    // The CPU time of the measured frames, the warm-up left out.
    EXPECT_GT(session_->CpuPerFrame(), 0.0);
}

TEST(DesktopOptionsTest, OnlyAPlayedWindowWaitsWhileItIsAway) {
    // A bench run keeps measuring when another window on the display takes the focus.
    const auto waits = [](std::vector<std::string> flags) {
        return desktop::ParseDesktopOptions(flags, DESKTOP_ASSETS_DIR).waitWhileAway;
    };
    EXPECT_TRUE(waits({}));
    EXPECT_TRUE(waits({"--bot"}));
    EXPECT_FALSE(waits({"--bench-frames", "10"}));
    EXPECT_FALSE(waits({"--bench-frames", "10", "--bench-vehicles", "0"}));
}

TEST_F(DesktopSessionTest, ABusyBoardOfFortyVehiclesIsDrawnInAtMost30DrawsAFrame) {
    Open({"--bench-frames", "1000"});
    // Settled, then pushed about: labels, shadows and the interface all in the frames.
    Frames(desktop::BenchBoard::PUSH_FRAMES + 30);
    EXPECT_LE(session_->DrawCallsPerFrame(), 30.0);
    // One draw for each quad pass: blob shadows, badges, their numbers, particles, interface.
    EXPECT_LE(session_->QuadDrawCallsPerFrame(), 5.0);
}

}  // namespace
