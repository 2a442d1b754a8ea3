#pragma once

// engine/platform/sdl/: The SDL2 backend of the window.

#include <glm/vec2.hpp>

#include "engine/platform/window.h"

typedef struct SDL_Window SDL_Window;
typedef void* SDL_GLContext;
union SDL_Event;

namespace engine {

// A resizable window with a current OpenGL 3.3 core context (the GLES 3 subset is what the
// renderer uses), over SDL2. The mouse and touches become the engine's primary pointer: the first
// finger down is the pointer until it lifts; mouse events that SDL makes up from touches are
// dropped so a tap counts once. F11 toggles full screen.
class SdlWindow : public Window {
public:
    // Throws WindowError when no window or context can be made.
    explicit SdlWindow(const WindowSettings& settings);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    WindowEvents Poll(Pointer& pointer) override;
    // Sleeps until an event arrives.
    WindowEvents Wait(Pointer& pointer) override;
    bool Paused() const override { return paused_; }
    glm::ivec2 DrawableSize() const override;
    // With no display (the offscreen driver) it waits until the frame is drawn.
    void Present() override;
    // Nothing is shown without a display (the offscreen and dummy drivers).
    void ShowError(const std::string& message) override;
    void ToggleFullScreen();

private:
    void Handle(const SDL_Event& event, Pointer& pointer, WindowEvents& events);
    glm::vec2 FromWindowPoint(float x, float y) const;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    long long finger_ = -1;  // the touch that is the pointer, -1 for none
    bool paused_ = false;
    bool fullScreen_ = false;
    bool waitForGpu_ = false;  // Present waits until the frame is drawn (no display to pace it)
};

}  // namespace engine
