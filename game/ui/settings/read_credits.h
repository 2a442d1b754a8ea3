#pragma once

#include <filesystem>
#include <vector>

#include "game/ui/settings/credits_pages.h"

namespace game {

// The credits the game shows, from `folder`/credits.json: {"credits": [{"name": "SDL2",
// "notice": "sdl2.txt", ...}, ...]}, each notice a text file beside it, in that order. Other keys
// of an entry (which builds link it, under what names) are for the tests that check every shipped
// library has its notice. A file that cannot be read or used gives one entry that says why, so
// the screen tells a broken install rather than the game refusing to start.
std::vector<CreditsEntry> ReadCredits(const std::filesystem::path& folder);

}  // namespace game
