#pragma once

// engine/platform/: what the app needs of the place the game runs in, the window; each backend
// (SDL2 in platform/sdl) has a folder of its own.

#include <glm/vec2.hpp>
#include <stdexcept>
#include <string>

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

// Where the game is drawn and where its input comes from: a desktop window, or a page's canvas.
// It owns the drawing context the renderer draws with.
class Window {
public:
    virtual ~Window() = default;

    // Handles every pending event, writing pointer edges and position into `pointer` (pixels of
    // the drawable, origin at the bottom left). Call pointer.NextFrame() first.
    virtual WindowEvents Poll(Pointer& pointer) = 0;
    // The same, but waits until at least one event arrives (while paused).
    virtual WindowEvents Wait(Pointer& pointer) = 0;
    // Away from the player (minimised, hidden) since the last poll that said so.
    virtual bool Paused() const = 0;

    // The size of the frame in pixels (more than the window's points on high-density screens).
    virtual glm::ivec2 DrawableSize() const = 0;
    // Shows the frame drawn since the last call.
    virtual void Present() = 0;

    // Tells the player, in a box over the window, why the game cannot go on (the title says it
    // is the game's); returns once they have closed it, at once where no box can be shown.
    virtual void ShowError(const std::string& message) = 0;
};

}  // namespace engine
