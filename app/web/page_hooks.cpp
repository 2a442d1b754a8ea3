/*
 * Carries the game's reports out to JavaScript handlers and reads the page's safe area back. A
 * report whose handler is missing is dropped silently, so the game runs under a page that listens
 * to none. Insets return through a four-float array that the script fills, zeros if the page gives
 * none, and are then scaled.
 */
#include "app/web/page_hooks.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

namespace {

// Each calls the page's handler of the same name on Module, when the page has one.
EM_JS(void, merge_cars_report_frame, (double count), {
    if (Module.onGameFrame) {
        Module.onGameFrame(count);
    }
});

EM_JS(void, merge_cars_report_failure, (const char* message), {
    if (Module.onGameFailure) {
        Module.onGameFailure(UTF8ToString(message));
    }
});

EM_JS(void, merge_cars_report_end, (int status), {
    if (Module.onGameEnd) {
        Module.onGameEnd(status);
    }
});

EM_JS(void, merge_cars_report_replay, (const char* message), {
    if (Module.onReplayReport) {
        Module.onReplayReport(UTF8ToString(message));
    }
});

// The page's insets in CSS pixels: top, bottom, left, right.
EM_JS(void, merge_cars_css_insets, (float* sides), {
    const insets = (window.mergeCars && window.mergeCars.insets) || [ 0, 0, 0, 0 ];
    for (let i = 0; i < 4; ++i) {
        // The address counts bytes but HEAPF32 counts floats, hence the shift: address 1024 is
        // element 256.
        HEAPF32[(sides >> 2) + i] = insets[i];
    }
});

}  // namespace

namespace web {

void ReportFrame(std::size_t count) {
    merge_cars_report_frame(static_cast<double>(count));
}

void ReportFailure(const std::string& message) {
    merge_cars_report_failure(message.c_str());
}

void ReportEnd(int status) {
    merge_cars_report_end(status);
}

void ReportReplay(const std::string& message) {
    merge_cars_report_replay(message.c_str());
}

game::ScreenInsets PageInsets() {
    float css[4] = {};
    merge_cars_css_insets(css);
    int width = 0;
    int height = 0;
    emscripten_get_canvas_element_size("#canvas", &width, &height);
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    // 1170 drawn pixels over 390 CSS pixels give 3, so an inset of 47 becomes 141; the floor of 1
    // prevents division by zero.
    const auto scale = static_cast<float>(width / std::max(cssWidth, 1.0));
    return {css[0] * scale, css[1] * scale, css[2] * scale, css[3] * scale};
}

}  // namespace web
