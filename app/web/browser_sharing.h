#pragma once

#include "engine/platform/sharing.h"

namespace web {

// Shares a win as a link to this page that plays it (`<page>#replay=CODE`): through the
// browser's share sheet where it has one (phones), else on the clipboard.
class BrowserSharing final : public engine::Sharing {
public:
    Outcome Share(const std::string& code) override;
};

}  // namespace web
