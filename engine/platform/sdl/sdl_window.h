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
// dropped so a tap counts once. A second finger (a pinch), a touch the system cancels
// (CancelTouch) and the window going away (minimised or unfocused) cancel the touch held; the
// fingers then mean nothing until all have lifted. Presses that come while the window is away are
// dropped, and so is the release of a press that was. F11 toggles full screen.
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
    // The system took every touch (a browser's touchcancel, which then never reaches SDL): the
    // touch held ends with no release and the fingers down are forgotten. Queued with the
    // window's events, so it keeps its place among them.
    static void CancelTouch();

private:
    void Handle(const SDL_Event& event, Pointer& pointer, WindowEvents& events);
    glm::vec2 FromWindowPoint(float x, float y) const;
    void HandleFinger(const SDL_Event& event, Pointer& pointer);
    // Ends the touch or mouse press held, if any, without a release.
    void CancelPress(Pointer& pointer);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    long long finger_ = -1;  // the touch that is the pointer, -1 for none
    int fingersDown_ = 0;
    bool touchCancelled_ = false;  // the fingers down mean nothing until all have lifted
    bool mouseHeld_ = false;       // the left button's press reached the pointer
    bool paused_ = false;
    bool fullScreen_ = false;
    bool waitForGpu_ = false;  // Present waits until the frame is drawn (no display to pace it)
};

}  // namespace engine
