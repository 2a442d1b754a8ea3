#pragma once

#include "engine/platform/sharing.h"

namespace engine {

// Shares a code by putting it on the system's clipboard through SDL (the window must be open).
class SdlClipboard final : public Sharing {
public:
    Outcome Share(const std::string& code) override;
};

}  // namespace engine
