#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace engine {

// How heavy a text's letters are drawn: the interface's one typeface in three weights, so that a
// screen reads from its title down to its body text.
enum class FontWeight {
    Body,   // sentences: tips, explanations, what a button does
    Bold,   // buttons and labels
    Heavy,  // titles and numbers: counters, amounts, the grades' badges
};

// The font files of one typeface, one for each weight (TrueType or OpenType).
struct FontFamily {
    // One file for every weight.
    FontFamily(std::string all) : files{all, all, std::move(all)} {}
    FontFamily(const char* all) : FontFamily(std::string(all)) {}
    FontFamily(std::string body, std::string bold, std::string heavy)
        : files{std::move(body), std::move(bold), std::move(heavy)} {}

    const std::string& Of(FontWeight weight) const {
        return files[static_cast<std::size_t>(weight)];
    }

    std::array<std::string, 3> files;
};

}  // namespace engine
