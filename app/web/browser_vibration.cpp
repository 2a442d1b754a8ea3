#include "app/web/browser_vibration.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>

namespace {

// The pattern as milliseconds on and off in turn, `count` numbers of HEAP32 from `steps`.
EM_JS(void, merge_cars_vibrate, (const int* steps, int count), {
    if (!navigator.vibrate) {
        return;
    }
    const pattern = [];
    for (let i = 0; i < count; ++i) {
        pattern.push(HEAP32[(steps >> 2) + i]);
    }
    try {
        navigator.vibrate(pattern);
    } catch (error) {
        // A browser that refuses (a page not yet touched) just stays still.
    }
});

constexpr std::size_t MOST_STEPS = 16;

}  // namespace

namespace web {

void BrowserVibration::Vibrate(std::initializer_list<int> pattern) {
    std::array<int, MOST_STEPS> steps{};
    const std::size_t count = std::min(pattern.size(), MOST_STEPS);
    std::copy_n(pattern.begin(), count, steps.begin());
    merge_cars_vibrate(steps.data(), static_cast<int>(count));
}

}  // namespace web
