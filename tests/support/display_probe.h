#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace testing_support {

// Why this machine cannot make an OpenGL 3.3 window offscreen (no X server needed), or empty
// when it can. Leaves SDL_VIDEODRIVER set to "offscreen" for the process.
inline std::string NoDisplayReason() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return std::string("SDL's offscreen video does not start: ") + SDL_GetError();
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    std::string reason;
    SDL_Window* window =
        SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        reason = std::string("no OpenGL 3.3 context offscreen: ") + SDL_GetError();
    }
    if (context != nullptr) {
        SDL_GL_DeleteContext(context);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
    return reason;
}

// Whether the tests run under CI (the CI environment variable set, e.g. CI=true), whose machine
// must make the windows the desktop tests draw in: there a missing display is a fault.
inline bool DisplayRequired() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && *ci != '\0';
}

}  // namespace testing_support

// Ends the test when `reason` (from NoDisplayReason) says no display can be made: it fails under
// CI and is skipped elsewhere.
#define REQUIRE_DISPLAY(reason)                                                      \
    do {                                                                             \
        const std::string why = (reason);                                            \
        if (!why.empty()) {                                                          \
            if (testing_support::DisplayRequired()) {                                \
                GTEST_FAIL() << "no display can be made, and CI needs one: " << why; \
            }                                                                        \
            GTEST_SKIP() << "no display can be made: " << why;                       \
        }                                                                            \
    } while (false)
