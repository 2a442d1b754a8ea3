#include "engine/core/json_text.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::json;

struct Place {
    int line = 1;
    int column = 1;
};

// Line and column of the byte at offset (from 0) of text.
Place PlaceOf(std::string_view text, std::size_t offset) {
    Place place;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    return place;
}

// The offset of the first bracket that opens one level too many, or npos. Brackets inside
// strings do not count; whether the text is JSON at all is the parser's business.
std::size_t TooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_JSON_DEPTH) {
                return i;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

// Builds the document from the library's reading events, and keeps the key being read and the
// library's message when the text is refused.
class DocumentBuilder : public Json::json_sax_t {
public:
    explicit DocumentBuilder(Json& document) : document_(document) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override {
        open_.push_back(&Put(Json::object()));
        keys_.emplace_back();
        return true;
    }
    bool key(string_t& name) override {
        keys_.back() = name;
        member_ = &(*open_.back())[name];
        return true;
    }
    bool end_object() override {
        keys_.pop_back();
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        open_.push_back(&Put(Json::array()));
        return true;
    }
    bool end_array() override {
        open_.pop_back();
        return true;
    }

    bool parse_error(std::size_t position, const std::string&,
                     const Json::exception& error) override {
        position_ = position;
        // Drop the library's "[json.exception.parse_error.101] " tag.
        std::string_view what = error.what();
        if (const auto tagEnd = what.find("] "); tagEnd != std::string_view::npos) {
            what.remove_prefix(tagEnd + 2);
        }
        message_ = std::string{what};
        return false;
    }

    std::size_t Position() const { return position_; }
    const std::string& Message() const { return message_; }
    std::string Key() const { return keys_.empty() ? "" : keys_.back(); }

private:
    bool Add(Json value) {
        Put(std::move(value));
        return true;
    }
    // Puts the value where the document is at: the root, the end of the open array, or the
    // member whose key was read last (a repeated key keeps the last value, as the library does).
    Json& Put(Json value) {
        if (open_.empty()) {
            document_ = std::move(value);
            return document_;
        }
        if (open_.back()->is_array()) {
            open_.back()->push_back(std::move(value));
            return open_.back()->back();
        }
        *member_ = std::move(value);
        return *member_;
    }

    Json& document_;
    std::vector<Json*> open_;        // the arrays and objects being filled, innermost last
    Json* member_ = nullptr;         // the member of the innermost object whose key was read last
    std::vector<std::string> keys_;  // the key being read in each open object
    std::size_t position_ = 0;
    std::string message_;
};

std::string Located(int line, int column, const std::string& key, const std::string& detail) {
    // The library's syntax errors say where they are already.
    std::string text =
        detail.starts_with("parse error at line")
            ? detail
            : "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + detail;
    if (!key.empty()) {
        text += " (key \"" + key + "\")";
    }
    return text;
}

}  // namespace

JsonTextError::JsonTextError(std::size_t byte, int line, int column, const std::string& key,
                             const std::string& detail)
    : std::runtime_error(Located(line, column, key, detail)), byte_(byte) {}

Json ParseJsonText(std::string_view text) {
    if (const std::size_t deep = TooDeep(text); deep != std::string_view::npos) {
        const Place place = PlaceOf(text, deep);
        throw JsonTextError(
            deep + 1, place.line, place.column, "",
            "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " arrays and objects");
    }
    Json root;
    DocumentBuilder parser{root};
    if (!Json::sax_parse(text.begin(), text.end(), &parser)) {
        // The library counts the byte it stopped at from 1.
        const std::size_t byte = parser.Position();
        const Place place = PlaceOf(text, byte == 0 ? 0 : byte - 1);
        throw JsonTextError(byte, place.line, place.column, parser.Key(), parser.Message());
    }
    return root;
}

}  // namespace engine
