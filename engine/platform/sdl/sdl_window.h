#pragma once

#include <glm/vec2.hpp>
#include <stdexcept>
#include <string>

typedef struct SDL_Window SDL_Window;
typedef void* SDL_GLContext;
union SDL_Event;

namespace engine {

struct Pointer;

// The window could not be made: no display, or no OpenGL 3.3. The message says which and what
// to try.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSettings {
    std::string title = "Merge Cars";
    glm::ivec2 size{540, 960};  // screen points; portrait like a phone
    bool fullScreen = false;
    bool vsync = true;
};

// What happened to the application since the last poll.
struct WindowEvents {
    bool quit = false;     // the window was closed
    bool paused = false;   // minimised or left: stop the game's time
    bool resumed = false;  // back in front
};

// A resizable window with a current OpenGL 3.3 core context (the GLES 3 subset is what the
// renderer uses), over SDL2. The mouse and touches become the engine's primary pointer: the first
// finger down is the pointer until it lifts; mouse events that SDL makes up from touches are
// dropped so a tap counts once. F11 toggles full screen.
class SdlWindow {
public:
    // Throws WindowError when no window or context can be made.
    explicit SdlWindow(const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles every pending event, writing pointer edges and position into `pointer` (pixels of
    // the drawable, origin at the bottom left). Call pointer.NextFrame() first.
    WindowEvents Poll(Pointer& pointer);
    // The same, but sleeps until at least one event arrives (while paused).
    WindowEvents Wait(Pointer& pointer);

    // The size of the frame in pixels (more than the window's points on high-density screens).
    glm::ivec2 DrawableSize() const;
    // Shows the frame; with no display (the offscreen driver) it waits until the frame is drawn.
    void Present();
    void ToggleFullScreen();
    bool Paused() const { return paused_; }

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
