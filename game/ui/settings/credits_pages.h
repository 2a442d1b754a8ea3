#pragma once

#include <string>
#include <vector>

namespace game {

// One library or font the game ships, and its licence notice as plain text.
struct CreditsEntry {
    std::string name;
    std::string notice;
};

// A page of the credits: the entry it belongs to and its lines.
struct CreditsPage {
    std::string title;
    int entry = 0;  // the index of its entry
    std::vector<std::string> lines;
};

// The entries' notices laid out for the screen: each wrapped at `width` characters (UTF-8 code
// points; words stay whole unless one is longer than a line, blank lines are kept, spaces at a
// line's start are dropped, and a notice's lines wrapped for a wider page flow together) and cut
// into pages of at most `height` lines, every entry starting on a page of its own. A page's title
// is its entry's name, with "(2/3)" after it when the entry takes several. width and height are at
// least 1.
std::vector<CreditsPage> CreditsPages(const std::vector<CreditsEntry>& entries, int width,
                                      int height);

}  // namespace game
