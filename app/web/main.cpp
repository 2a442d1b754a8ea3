// The web game: the desktop session (the SDL window on the page's canvas, WebGL2, WebAudio,
// touch) drawn once per animation frame of the browser, the game advancing in the fixed ticks the
// time since the last one asks for (as on the desktop). The page (shell.html) passes its
// query's flags as arguments and shows what the game reports through the page hooks.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/desktop_options.h"
#include "app/desktop/desktop_session.h"
#include "app/sim/replay_player.h"
#include "app/sim/sim_options.h"
#include "app/web/browser_sharing.h"
#include "app/web/browser_vibration.h"
#include "app/web/page_hooks.h"
#include "app/web/test_probe.h"
#include "engine/platform/sdl/sdl_window.h"
#include "engine/rendering/render_scale.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/effects/effect_manager.h"
#include "game/ui/ui_manager.h"

namespace {

// Where the page's packed files appear in the game's file system.
constexpr const char* ASSETS_DIR = "/assets";
// The interface's typeface by weight: body text, buttons and labels, titles and numbers (Lato,
// cut down to the game's characters by the build).
constexpr const char* FONT_BODY = "/fonts/MergeCarsSans-Semibold.ttf";
constexpr const char* FONT_BOLD = "/fonts/MergeCarsSans-Bold.ttf";
constexpr const char* FONT_HEAVY = "/fonts/MergeCarsSans-Black.ttf";

// Lives until its run is over (a script or --frames ended); the player's game lives as long as
// the page, which the browser ends by closing it.
desktop::DesktopSession* session = nullptr;
// The phone's motor, for the game's buzzes, and its share sheet; as long-lived as the page.
web::BrowserVibration vibration;
web::BrowserSharing sharing;
// The page's safe area, unless the flags give --insets.
bool insetsFromPage = true;
// Drawn pixels per CSS pixel, and when the last frame started (milliseconds of the page's clock).
engine::RenderScale renderScale(1.0f);
double lastFrameStart = 0.0;

// The canvas's drawing buffer at the render scale: SDL sizes it at the device's density whenever
// the page changes shape, and the game follows whatever size it has.
void SizeCanvas() {
    renderScale.SetDeviceScale(static_cast<float>(emscripten_get_device_pixel_ratio()));
    // A bench may hold the scale where it says (window.mergeCarsRenderScale).
    const double fixed = EM_ASM_DOUBLE({ return window.mergeCarsRenderScale || 0; });
    const double scale = fixed > 0.0 ? fixed : renderScale.Scale();
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * scale)));
    int drawnWidth = 0;
    int drawnHeight = 0;
    emscripten_get_canvas_element_size("#canvas", &drawnWidth, &drawnHeight);
    if (width != drawnWidth || height != drawnHeight) {
        emscripten_set_canvas_element_size("#canvas", width, height);
    }
}

// The run is over: the session ends as on the desktop (a watched run writes its last trace
// line), and the page is told how it went (a replay also what it came to).
void Stop() {
    emscripten_cancel_main_loop();
    const int status = session->ExitStatus();
    const std::string report = session->Run().Report();
    if (!report.empty()) {
        web::ReportReplay(report);
    }
    web::SetProbedSession(nullptr);
    delete session;
    session = nullptr;
    web::ReportEnd(status);
}

// The render scale follows each frame's time.
void FitCanvas() {
    const double now = emscripten_get_now();
    if (lastFrameStart > 0.0) {
        renderScale.AddFrame(now - lastFrameStart);
    }
    lastFrameStart = now;
    SizeCanvas();
}

void Frame() {
    FitCanvas();
    if (insetsFromPage) {
        session->SetInsets(web::PageInsets());
    }
    if (!session->Update()) {
        Stop();
        return;
    }
    session->Draw();
    web::ReportFrame(session->Times().Count());
    if (session->Over()) {
        Stop();
    }
}

// A hidden page stops getting animation frames: pause the game and its sound at once, so the
// play time and the sound stop with it, and pick up where it was when it shows again.
EM_BOOL OnVisibilityChange(int /*eventType*/, const EmscriptenVisibilityChangeEvent* event,
                           void* /*userData*/) {
    if (session != nullptr) {
        session->SetAway(event->hidden != 0);
    }
    return EM_FALSE;
}

}  // namespace

// The page calls this when the browser cancels the touches (touchcancel: a gesture of the
// system, an alert) and keeps the event from SDL, which would take it for the fingers' lift (a
// release, so a shot) and try to cancel an event that cannot be (a console error).
extern "C" EMSCRIPTEN_KEEPALIVE void merge_cars_touch_cancelled() {
    engine::SdlWindow::CancelTouch();
}

int main(int argc, char** argv) {
    desktop::DesktopOptions options;
    try {
        options = desktop::ParseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc),
                                               ASSETS_DIR);
    } catch (const sim::UsageError& e) {
        web::ReportFailure(std::string("The page's flags are wrong: ") + e.what());
        return 2;
    }
    options.waitWhileAway = false;
    // A shared replay plays on a save of its own, so the player's is never touched; a code that
    // cannot be played says why, and the game starts as it would without it.
    if (!options.run.replay.empty()) {
        try {
            const game::ReplayCode code = game::DecodeReplayCode(options.run.replay);
            sim::ReplayPlayer::RunOptions(code, options.run);
            web::ReportReplay("replay: the code claims " + sim::ReplayPlayer::Claim(code));
        } catch (const game::ReplayCodeError& e) {
            web::ReportReplay(std::string("replay refused: ") + e.what());
            options.run.replay.clear();
        }
    }
    insetsFromPage = std::find(argv + 1, argv + argc, std::string("--insets")) == argv + argc;
    // The canvas has its drawing size before the window takes it, so its context is made at
    // the size the first frame draws.
    SizeCanvas();
    try {
        session = new desktop::DesktopSession(options,
                                              engine::FontFamily(FONT_BODY, FONT_BOLD, FONT_HEAVY));
    } catch (const desktop::StartError& e) {
        web::ReportFailure(e.what());
        return e.status;
    }
    web::SetProbedSession(session);
    session->GameOf().Assembly().Effects().vibration = &vibration;
    session->GameOf().Assembly().UI().SetSharing(&sharing);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &OnVisibilityChange);
    // 0: one frame per animation frame of the browser, at the display's rate.
    emscripten_set_main_loop(&Frame, 0, 1);
    return 0;
}
