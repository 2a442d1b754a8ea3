#include "game/ui/settings/credits_pages.h"

#include <algorithm>
#include <cstddef>
#include <sstream>

namespace game {
namespace {

// Code points in a UTF-8 text: every byte that does not continue a sequence.
std::size_t Length(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

// The first `count` code points of text, in bytes.
std::size_t Bytes(const std::string& text, std::size_t count) {
    std::size_t points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u) {
            if (points == count) {
                return i;
            }
            ++points;
        }
    }
    return text.size();
}

void Wrap(const std::string& paragraph, std::size_t width, std::vector<std::string>& lines) {
    std::istringstream words(paragraph);
    std::string line;
    std::string word;
    while (words >> word) {
        while (Length(word) > width) {
            if (!line.empty()) {
                lines.push_back(line);
                line.clear();
            }
            const std::size_t cut = Bytes(word, width);
            lines.push_back(word.substr(0, cut));
            word.erase(0, cut);
        }
        if (line.empty()) {
            line = word;
        } else if (Length(line) + 1 + Length(word) <= width) {
            line += ' ' + word;
        } else {
            lines.push_back(line);
            line = word;
        }
    }
    lines.push_back(line);
}

// A line of a notice continues the paragraph above when neither is blank, it is not indented
// (a list, a table, a name under a heading) and the line above was filled: the notices are
// wrapped for a wide page, and a phone's lines are shorter.
bool Continues(const std::string& above, const std::string& line) {
    constexpr std::size_t FILLED = 50;  // characters
    return !above.empty() && !line.empty() && line.front() != ' ' && line.front() != '\t' &&
           Length(above) >= FILLED;
}

std::vector<std::string> WrappedLines(const std::string& notice, std::size_t width) {
    std::vector<std::string> paragraphs;
    std::string above;
    std::istringstream text(notice);
    std::string line;
    while (std::getline(text, line)) {
        if (!paragraphs.empty() && Continues(above, line)) {
            paragraphs.back() += ' ' + line;
        } else {
            paragraphs.push_back(line);
        }
        above = line;
    }
    std::vector<std::string> lines;
    for (const std::string& paragraph : paragraphs) {
        Wrap(paragraph, width, lines);
    }
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

}  // namespace

std::vector<CreditsPage> CreditsPages(const std::vector<CreditsEntry>& entries, int width,
                                      int height) {
    const auto pageLines = static_cast<std::size_t>(std::max(1, height));
    std::vector<CreditsPage> pages;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const CreditsEntry& entry = entries[index];
        const std::vector<std::string> lines =
            WrappedLines(entry.notice, static_cast<std::size_t>(std::max(1, width)));
        const std::size_t parts =
            std::max<std::size_t>(1, (lines.size() + pageLines - 1) / pageLines);
        for (std::size_t part = 0; part < parts; ++part) {
            CreditsPage page;
            page.title = entry.name;
            page.entry = static_cast<int>(index);
            if (parts > 1) {
                page.title += " (" + std::to_string(part + 1) + "/" + std::to_string(parts) + ")";
            }
            const std::size_t from = part * pageLines;
            const std::size_t to = std::min(lines.size(), from + pageLines);
            page.lines.assign(lines.begin() + static_cast<std::ptrdiff_t>(from),
                              lines.begin() + static_cast<std::ptrdiff_t>(to));
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

}  // namespace game
