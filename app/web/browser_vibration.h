#pragma once

#include "engine/platform/vibration.h"

namespace web {

// The phone's vibration through the browser (navigator.vibrate). A browser without it (desktop
// browsers, some phones) or a page the browser does not let vibrate yet (before the first
// touch) feels nothing, and says nothing.
class BrowserVibration final : public engine::Vibration {
public:
    void Vibrate(std::initializer_list<int> pattern) override;
};

}  // namespace web
