/*
 * Converts between a seed flag's text and an inclusive range; the text "3" becomes 1 to 3 and
 * prints as "1-3".
 */
#include "app/solve/seed_range.h"

#include <charconv>

#include "app/solve/tool_flags.h"

namespace solve {
namespace {

// For an unsigned value from_chars takes no sign or leading space and reports overflow; comparing
// ptr with the end refuses trailing text such as "12x".
bool ParseSeed(const std::string& text, std::uint64_t& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

std::string SeedRange::Text() const {
    return Count() == 0 ? "none" : std::to_string(first) + "-" + std::to_string(last);
}

SeedRange ParseSeedRange(const std::string& flag, const std::string& text, int most) {
    // Splitting at the first dash refuses "-5", whose first half is empty, and "1-2-3", whose
    // second half is "2-3".
    const std::size_t dash = text.find('-');
    const auto most64 = static_cast<std::uint64_t>(most);
    SeedRange range;
    bool ok = false;
    if (dash == std::string::npos) {
        std::uint64_t count = 0;
        ok = ParseSeed(text, count) && count <= most64;
        // "0" gives {1, 0}, which Count() reads as empty.
        range = {1, count};
    } else {
        // The size is checked as a difference, which cannot overflow as a count could.
        ok = ParseSeed(text.substr(0, dash), range.first) &&
             ParseSeed(text.substr(dash + 1), range.last) && range.first <= range.last &&
             range.last - range.first < most64;
    }
    if (!ok) {
        throw FlagError(flag + " takes A-B (seeds A to B) or N (seeds 1 to N), at most " +
                        std::to_string(most) + " seeds, not \"" + text + "\"");
    }
    return range;
}

}  // namespace solve
