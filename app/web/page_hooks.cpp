#include "app/web/page_hooks.h"

#include <emscripten/emscripten.h>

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

}  // namespace web
