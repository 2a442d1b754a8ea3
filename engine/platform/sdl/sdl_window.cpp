#include "engine/platform/sdl/sdl_window.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <string>

#include "engine/input/pointer.h"
#include "engine/rendering/gl/gl_api.h"

namespace engine {
namespace {

// Mesa's software renderers: multisampling there costs about as much as the rest of the frame.
bool IsSoftwareRenderer() {
    // Needs a current context. A null answer becomes an empty string, since building a std::string
    // from null is undefined, and then counts as hardware.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name != nullptr ? name : "";
    return renderer.find("llvmpipe") != std::string::npos ||
           renderer.find("softpipe") != std::string::npos;
}

// The event CancelTouch queues; registered once.
Uint32 TouchCancelEvent() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

// A touch's place (0..1 across the window from the top left) in drawable pixels from the bottom
// left.
glm::vec2 FromTouchPoint(const SDL_TouchFingerEvent& touch, glm::vec2 drawable) {
    // On a 1080 x 1920 drawable a touch at (0.5, 0.25) becomes (540, 1440).
    return {touch.x * drawable.x, (1.0f - touch.y) * drawable.y};
}

}  // namespace

SdlWindow::SdlWindow(const WindowSettings& settings) : fullScreen_(settings.fullScreen) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw WindowError(
            std::string("no display to open the game's window on (") + SDL_GetError() +
            "); run it on a desktop, under xvfb-run, or with SDL_VIDEODRIVER=offscreen");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gl::ES_ONLY ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, gl::NEEDED_VERSION / 10);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gl::NEEDED_VERSION % 10);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    // Plain edges first: Mesa's software renderers, which shade every sample on the CPU, keep
    // them. A hardware renderer gets smooth edges in a window made again with multisampling.
    for (int samples : {0, 4}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
#ifdef __EMSCRIPTEN__
        // A page's canvas is sized by the page, at its render scale; SDL sets it to the CSS size
        // times the device's density. It gets its own size back before the context is made:
        // a WebGL context made at one size and drawn at another allocates its buffers twice,
        // which is a large part of the first frame's wait on a phone.
        int pageWidth = 0;
        int pageHeight = 0;
        emscripten_get_canvas_element_size("#canvas", &pageWidth, &pageHeight);
#endif
        SDL_Window* window =
            SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.size.x, settings.size.y, flags);
#ifdef __EMSCRIPTEN__
        emscripten_set_canvas_element_size("#canvas", pageWidth, pageHeight);
#endif
        SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
        if (context == nullptr) {
            if (window != nullptr) {
                SDL_DestroyWindow(window);
            }
            break;  // keep the plain one, if there is one
        }
        if (context_ != nullptr) {
            SDL_GL_DeleteContext(context_);
            SDL_DestroyWindow(window_);
        }
        window_ = window;
        context_ = context;
        // A page's canvas keeps the first context it gave: the plain one. Phones' screens are
        // dense enough that edges look smooth without multisampling.
        if (gl::ES_ONLY || IsSoftwareRenderer()) {
            break;
        }
    }
    if (window_ == nullptr || context_ == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError(
            "no OpenGL 3.3 core context (" + reason +
            "); the game needs OpenGL 3.3 or Mesa's software renderer (libgl1-mesa-dri)");
    }
    if (gl::ContextVersion() < gl::NEEDED_VERSION) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("the display offers OpenGL " + std::to_string(gl::ContextVersion() / 10) +
                          "." + std::to_string(gl::ContextVersion() % 10) + "; the game needs 3.3");
    }
    // Without a display nothing waits for the frame to be drawn: frames would queue up in the
    // driver, memory would grow and frame times would read half their cost.
    waitForGpu_ = std::string(SDL_GetCurrentVideoDriver()) == "offscreen";
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    if (SDL_GL_GetSwapInterval() == 0 && settings.vsync) {
        SDL_GL_SetSwapInterval(-1);  // adaptive, where plain vsync is refused
    }
}

// The context goes before the window it was made for, and both before the video subsystem. The
// flags match those of the constructor, since SDL counts uses of each subsystem.
SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 SdlWindow::DrawableSize() const {
    int width = 0;
    int height = 0;
#ifdef __EMSCRIPTEN__
    // SDL takes a page's canvas to be drawn at the device's density; the page may draw it at
    // fewer pixels (its render scale), and the canvas's own size is what is drawn.
    emscripten_get_canvas_element_size("#canvas", &width, &height);
#else
    SDL_GL_GetDrawableSize(window_, &width, &height);
#endif
    return {width, height};
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(window_);
    if (waitForGpu_) {
        glFinish();
    }
}

void SdlWindow::ShowError(const std::string& message) {
    const std::string driver =
        SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    // SDL would look for an X display of its own for the box, and wait there for ever.
    if (driver == "offscreen" || driver == "dummy") {
        return;
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Merge Cars", message.c_str(), window_);
}

// fullScreen_ starts from the settings, so the first toggle of a window opened full screen leaves
// that mode.
void SdlWindow::ToggleFullScreen() {
    fullScreen_ = !fullScreen_;
    SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

glm::vec2 SdlWindow::FromWindowPoint(float x, float y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    const glm::vec2 drawable(DrawableSize());
    // Window points to drawable pixels: a 540 x 960 window with a 1080 x 1920 drawable has scale
    // 2, so the point (100, 200) becomes (200, 1520). The lower bound of 1 avoids dividing by zero
    // for a window without area.
    const glm::vec2 scale = drawable / glm::vec2(std::max(width, 1), std::max(height, 1));
    return {x * scale.x, drawable.y - y * scale.y};
}

void SdlWindow::CancelTouch() {
    SDL_Event event{};
    event.type = TouchCancelEvent();
    SDL_PushEvent(&event);
}

void SdlWindow::CancelPress(Pointer& pointer) {
    if (finger_ >= 0) {
        touchCancelled_ = true;
        finger_ = -1;
    }
    mouseHeld_ = false;
    pointer.Cancel();
}

void SdlWindow::HandleFinger(const SDL_Event& event, Pointer& pointer) {
    const glm::vec2 drawable(DrawableSize());
    const long long id = event.tfinger.fingerId;
    switch (event.type) {
        case SDL_FINGERDOWN:
            ++fingersDown_;
            if (finger_ >= 0) {
                CancelPress(pointer);  // a second finger: a pinch is no pull
            } else if (!paused_ && !touchCancelled_) {
                finger_ = id;
                pointer.Press(FromTouchPoint(event.tfinger, drawable));
            }
            break;
        case SDL_FINGERMOTION:
            if (id == finger_) {
                pointer.Move(FromTouchPoint(event.tfinger, drawable));
            }
            break;
        case SDL_FINGERUP:
            fingersDown_ = std::max(fingersDown_ - 1, 0);
            if (id == finger_) {
                finger_ = -1;
                pointer.Release(FromTouchPoint(event.tfinger, drawable));
            }
            if (fingersDown_ == 0) {
                touchCancelled_ = false;
            }
            break;
        default:
            break;
    }
}

// Returns at once when nothing is pending, with all flags false. The flags add up over the queue,
// so one result can hold both a pause and a resume.
WindowEvents SdlWindow::Poll(Pointer& pointer) {
    WindowEvents events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event, pointer, events);
    }
    return events;
}

WindowEvents SdlWindow::Wait(Pointer& pointer) {
    WindowEvents events;
    SDL_Event event;
    if (SDL_WaitEvent(&event) != 0) {
        Handle(event, pointer, events);
    }
    // Takes whatever else has queued up by the time of waking, so one call reports it all
    // together.
    while (SDL_PollEvent(&event) != 0) {
        Handle(event, pointer, events);
    }
    return events;
}

void SdlWindow::Handle(const SDL_Event& event, Pointer& pointer, WindowEvents& events) {
    if (event.type == TouchCancelEvent()) {
        CancelPress(pointer);
        // SDL never heard of the cancel: a lift it makes up later for these fingers (when an
        // identifier comes again) is no release either.
        fingersDown_ = 0;
        touchCancelled_ = false;
        return;
    }
    switch (event.type) {
        case SDL_QUIT:
            events.quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (!paused_) {
                        paused_ = true;
                        events.paused = true;
                        CancelPress(pointer);
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (paused_) {
                        paused_ = false;
                        events.resumed = true;
                    }
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
                ToggleFullScreen();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                !paused_) {
                mouseHeld_ = true;
                pointer.Press(FromWindowPoint(static_cast<float>(event.button.x),
                                              static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                mouseHeld_) {
                mouseHeld_ = false;
                pointer.Release(FromWindowPoint(static_cast<float>(event.button.x),
                                                static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && finger_ < 0 && !paused_) {
                pointer.Move(FromWindowPoint(static_cast<float>(event.motion.x),
                                             static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event, pointer);
            break;
        default:
            break;
    }
}

}  // namespace engine
