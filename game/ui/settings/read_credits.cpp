/*
 * Reads the credits' list and then each notice file it names, checking the list's shape on the
 * way. Any failure is thrown out of Read, and ReadCredits turns it into a single entry that the
 * credits screen can show like any other.
 */
#include "game/ui/settings/read_credits.h"

#include <string>

#include "engine/core/input_file.h"
#include "engine/core/json_text.h"

namespace game {
namespace {

// The limit is for each file by itself, the list included.
constexpr std::size_t MOST_BYTES = 1 << 20;  // a licence text is a few tens of kilobytes

std::vector<CreditsEntry> Read(const std::filesystem::path& folder) {
    const std::filesystem::path list = folder / "credits.json";
    const nlohmann::json data =
        engine::ParseJsonText(engine::ReadInputFile(list, MOST_BYTES, "the credits"));
    if (!data.is_object() || !data.contains("credits") || !data["credits"].is_array()) {
        throw std::runtime_error(list.string() + " holds no \"credits\" list");
    }
    std::vector<CreditsEntry> entries;
    for (const nlohmann::json& entry : data["credits"]) {
        // The contains checks must come first: data is const, and [] on a const object needs the
        // key to be there.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("notice") || !entry["notice"].is_string()) {
            throw std::runtime_error(list.string() +
                                     ": each credit needs a \"name\" and a \"notice\" file");
        }
        const std::string notice = entry["notice"].get<std::string>();
        entries.push_back({entry["name"].get<std::string>(),
                           engine::ReadInputFile(folder / notice, MOST_BYTES, "the notice")});
    }
    return entries;
}

}  // namespace

std::vector<CreditsEntry> ReadCredits(const std::filesystem::path& folder) {
    try {
        return Read(folder);
    } catch (const std::exception& error) {
        // One bad notice replaces the whole list, even the entries already read.
        return {{"Credits", std::string("The credits cannot be shown: ") + error.what()}};
    }
}

}  // namespace game
