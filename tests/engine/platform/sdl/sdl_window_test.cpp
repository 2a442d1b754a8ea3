/*
 * Feeds made-up SDL events into the real event queue and checks what a window's poll makes of them
 * in a Pointer and in the returned window events. Each test pushes events, runs a frame and reads
 * the pointer; since SDL hands events out in the order they were pushed, the order of pushes
 * within a frame is part of what is tested. The pointer carries state from frame to frame, so
 * later checks in a test build on the presses and lifts before them.
 */
#include "engine/platform/sdl/sdl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/input/pointer.h"
#include "tests/support/display_probe.h"

namespace engine {
namespace {

class SdlWindowTest : public ::testing::Test {
protected:
    // The display check comes before the window is made, so a machine without a display never
    // reaches SdlWindow. The pointer is replaced after the first poll so that nothing the opening
    // did to it leaks into a test.
    void SetUp() override {
        REQUIRE_DISPLAY(testing_support::NoDisplayReason());
        window = std::make_unique<SdlWindow>(WindowSettings{"test", {540, 960}, false, false});
        pixels = window->DrawableSize();
        pointer.NextFrame();
        window->Poll(pointer);  // what the window's own opening sent
        pointer = Pointer{};
    }

    // Takes the event by value because SDL_PushEvent wants a non-const pointer; SDL copies it into
    // its queue, so the local may die here. A failed ASSERT leaves only this helper, and the test
    // itself goes on.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // x and y are in window units with y counted down from the top. Passing SDL_TOUCH_MOUSEID as
    // which marks the event as one that SDL derived from a touch.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.which = which;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    // Finger coordinates are fractions of the window, not pixels, with y again counted from the
    // top: y = 0.75 of 960 is 720 from the top, so 240 from the bottom.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    // NextFrame has to run before Poll: it ends the edges of the previous frame, and Poll then
    // sets those of this one. The other way round would wipe the new edges before a test could
    // read them.
    WindowEvents Frame() {
        pointer.NextFrame();
        return window->Poll(pointer);
    }

    std::unique_ptr<SdlWindow> window;
    glm::ivec2 pixels{0};
    Pointer pointer;
};

TEST_F(SdlWindowTest, AMouseClickIsAPressAndReleaseAtItsPixelFromTheBottomLeft) {
    // The expected positions below are worked out from this size, so any other drawable size stops
    // the test here.
    ASSERT_EQ(pixels, glm::ivec2(540, 960));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    Frame();
    EXPECT_TRUE(pointer.wentDown);
    EXPECT_TRUE(pointer.held);
    EXPECT_EQ(pointer.position, glm::vec2(100, 960 - 200));

    Frame();  // edges last one frame
    EXPECT_FALSE(pointer.wentDown);
    EXPECT_TRUE(pointer.held);

    Push(Mouse(SDL_MOUSEBUTTONUP, 120, 210));
    Frame();
    EXPECT_TRUE(pointer.released);
    EXPECT_FALSE(pointer.held);
    EXPECT_EQ(pointer.position, glm::vec2(120, 960 - 210));
}

TEST_F(SdlWindowTest, TheFirstFingerIsThePointerAndMouseEventsMadeFromTouchesAreDropped) {
    Push(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 135, 720, SDL_TOUCH_MOUSEID));  // SDL's copy of the touch
    Frame();
    EXPECT_TRUE(pointer.wentDown);
    EXPECT_EQ(pointer.position, glm::vec2(0.25f * 540, 0.25f * 960));

    Push(Finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f));  // another finger's motion
    // Finger 7 gives (0.5 * 540, (1 - 0.25) * 960) = (270, 720); had finger 8 been followed, y
    // would be 480.
    Push(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f));
    Frame();
    EXPECT_EQ(pointer.position, glm::vec2(270, 720));
    EXPECT_TRUE(pointer.held);

    // The derived mouse lift comes while finger 7 is still down, so it must not end the press;
    // only the finger's own lift does.
    Push(Mouse(SDL_MOUSEBUTTONUP, 270, 240, SDL_TOUCH_MOUSEID));
    Frame();
    EXPECT_FALSE(pointer.released);
    Push(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    Frame();
    EXPECT_TRUE(pointer.released);
    EXPECT_FALSE(pointer.held);
}

// A pinch that starts on the vehicle: the spread of two fingers is no pull.
TEST_F(SdlWindowTest, ASecondFingerCancelsTheTouchUntilAllFingersHaveLifted) {
    Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.75f));
    Frame();
    ASSERT_TRUE(pointer.held);
    Push(Finger(SDL_FINGERDOWN, 8, 0.6f, 0.7f));
    Frame();
    EXPECT_TRUE(pointer.cancelled);
    EXPECT_FALSE(pointer.held);

    // Finger 9 lands before finger 8 lifts, so the number of fingers down never reaches zero in
    // this frame and the cancelled state has to hold, even though the first finger is gone.
    Push(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.9f));
    Push(Finger(SDL_FINGERUP, 7, 0.5f, 0.9f));
    Push(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));  // while finger 8 is still down
    Frame();
    EXPECT_FALSE(pointer.released) << "the cancelled touch's lift is no release";
    EXPECT_FALSE(pointer.wentDown);
    Push(Finger(SDL_FINGERUP, 8, 0.6f, 0.7f));
    Push(Finger(SDL_FINGERUP, 9, 0.5f, 0.5f));
    Frame();
    EXPECT_FALSE(pointer.released);

    Push(Finger(SDL_FINGERDOWN, 10, 0.5f, 0.75f));  // all lifted: a new touch
    Frame();
    EXPECT_TRUE(pointer.wentDown);
    EXPECT_TRUE(pointer.held);
}

// A browser's touchcancel reaches the window as CancelTouch only (SDL never hears of it).
TEST_F(SdlWindowTest, ATouchTheSystemCancelsEndsWithoutARelease) {
    Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.75f));
    Frame();
    // The call is static and names no window or finger; its effect shows on the pointer at the
    // next poll.
    SdlWindow::CancelTouch();
    Frame();
    EXPECT_TRUE(pointer.cancelled);
    EXPECT_FALSE(pointer.held);
    Push(Finger(SDL_FINGERDOWN, 8, 0.5f, 0.75f));  // a new touch
    Frame();
    EXPECT_TRUE(pointer.wentDown);

    SdlWindow::CancelTouch();
    // The identifier comes again: SDL makes up the lost lift before the new touch.
    Push(Finger(SDL_FINGERUP, 8, 0.5f, 0.9f));
    Push(Finger(SDL_FINGERDOWN, 8, 0.5f, 0.75f));
    Frame();
    EXPECT_FALSE(pointer.released) << "the made-up lift is no release";
    EXPECT_TRUE(pointer.wentDown);
    EXPECT_TRUE(pointer.held);
}

// A click on a window that is away (unfocused, minimised) must not land when it comes back;
// a press held when it goes away is cancelled, and its release is dropped.
TEST_F(SdlWindowTest, PressesWhileTheWindowIsAwayAreDropped) {
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    Frame();
    ASSERT_TRUE(pointer.held);
    Push(focus);
    Frame();
    EXPECT_TRUE(pointer.cancelled);
    EXPECT_FALSE(pointer.held);

    // These three are queued ahead of the focus gain, so they are handled while the window still
    // counts as away, although one frame takes them all in.
    Push(Mouse(SDL_MOUSEBUTTONUP, 100, 200));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 300, 400));
    Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(focus);
    Frame();
    EXPECT_FALSE(pointer.released);
    EXPECT_FALSE(pointer.wentDown) << "the click made while unfocused";
    // These lifts arrive with the window back in front, yet the presses they belong to were
    // dropped, so they have to be dropped as well.
    Push(Mouse(SDL_MOUSEBUTTONUP, 300, 400));
    Push(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    Frame();
    EXPECT_FALSE(pointer.released) << "nor its release";

    Push(Mouse(SDL_MOUSEBUTTONDOWN, 300, 400));
    Frame();
    EXPECT_TRUE(pointer.wentDown) << "back in front, a click is a click";
}

TEST_F(SdlWindowTest, APressAndReleaseWithinOneFrameAreBothSeen) {
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    Push(Mouse(SDL_MOUSEBUTTONUP, 10, 10));
    Frame();
    EXPECT_TRUE(pointer.wentDown);
    EXPECT_TRUE(pointer.released);
    EXPECT_TRUE(pointer.pressReleased) << "the release belongs to this frame's press";
    EXPECT_FALSE(pointer.held);

    // Here the release ends the press of the frame before and a new press follows. Both wentDown
    // and released are set, just as in the first half, so only pressReleased and held tell the two
    // orders apart.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    Frame();
    Push(Mouse(SDL_MOUSEBUTTONUP, 10, 10));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 20, 20));
    Frame();
    EXPECT_TRUE(pointer.wentDown);
    EXPECT_TRUE(pointer.released);
    EXPECT_FALSE(pointer.pressReleased) << "a new press after an earlier one's release";
    EXPECT_TRUE(pointer.held);
}

TEST_F(SdlWindowTest, LeavingPausesComingBackResumesAndClosingQuits) {
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    EXPECT_TRUE(Frame().paused);
    EXPECT_TRUE(window->Paused());
    Push(focus);
    EXPECT_FALSE(Frame().paused) << "only the change is reported";

    // Being restored resumes the window too, without a focus gain event.
    focus.window.event = SDL_WINDOWEVENT_RESTORED;
    Push(focus);
    EXPECT_TRUE(Frame().resumed);
    EXPECT_FALSE(window->Paused());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_TRUE(Frame().quit);
}

}  // namespace
}  // namespace engine
