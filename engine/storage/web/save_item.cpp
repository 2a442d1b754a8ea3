/*
 * Turns the web save's values into one line of JSON text and back. Reading has two grades of
 * failure: a text that can't be parsed or has no "entries" object yields only a reason, while a
 * single unusable entry or an unfamiliar layout number adds a sentence to the repairs and reading
 * goes on. What is written always carries the current layout number, which the next read compares.
 */
#include "engine/storage/web/save_item.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace engine::web {
namespace {

constexpr int LAYOUT = 1;
// A saved value quoted in a repair sentence is cut to this many characters.
constexpr std::size_t MOST_QUOTED = 40;

std::string Quoted(const nlohmann::json& value) {
    // With the replace handler, bytes that are not valid UTF-8 become a replacement character; the
    // default handler would throw.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > MOST_QUOTED) {
        text = text.substr(0, MOST_QUOTED) + "...";
    }
    return text;
}

// The parser holds non-negative whole numbers as unsigned, so they are compared unsigned first:
// 18446744073709551615 read as a signed 64-bit number would become -1 and pass. A number with a
// fraction part, such as 3.0, is a float and fails both branches.
bool IsSavedInteger(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    return value.is_number_integer() &&
           value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           value.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

}  // namespace

std::variant<SaveItem, std::string> ReadSaveItem(const std::string& text) {
    // The last argument turns exceptions off: a syntax error gives a discarded value instead.
    const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (data.is_discarded()) {
        return std::string("it is not JSON");
    }
    // The order matters: operator[] on a const object requires the key to exist.
    if (!data.is_object() || !data.contains("entries") || !data["entries"].is_object()) {
        return std::string("it is not a save of this game");
    }
    SaveItem item;
    const auto layout = data.find("layout");
    if (layout == data.end() || *layout != LAYOUT) {
        item.repairs.push_back("The save's layout number (" +
                               (layout == data.end() ? std::string("none") : Quoted(*layout)) +
                               ") is not one this game knows; its entries were read as those of "
                               "layout 1.");
    }
    for (const auto& [key, value] : data["entries"].items()) {
        if (value.is_string()) {
            item.values.emplace(key, value.get<std::string>());
        } else if (IsSavedInteger(value)) {
            item.values.emplace(key, static_cast<int>(value.get<std::int64_t>()));
        } else {
            item.repairs.push_back("The saved value of " + Quoted(nlohmann::json(key)) + " (" +
                                   Quoted(value) +
                                   ") is neither a whole number of 32 bits nor a text; it was left "
                                   "out, as if never saved.");
        }
    }
    return item;
}

std::string WriteSaveItem(const SavedValues& values) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        std::visit([&entries, &key = key](const auto& held) { entries[key] = held; }, value);
    }
    return nlohmann::json{{"layout", LAYOUT}, {"entries", entries}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine::web
