#pragma once

// engine/core/: Small pieces every part of the engine may use: the seeded random generator, rays,
// JSON text bounds.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// The most arrays and objects inside one another that a data file of the game may hold. The
// game's own files need 6; the bound keeps the recursive walks over a document (printing it in a
// message, freeing it) far from the end of the stack.
inline constexpr int MAX_JSON_DEPTH = 64;

// JSON text that cannot be read, and where: byte, line and column from 1, and the key whose
// value was being read ("" outside any object). what() names the line and column, then the
// reason, then the key: "line 3, column 14: number overflow parsing '1e999' (key "pull")"; for
// a syntax error the library's own "parse error at line 3, column 14: ..." (key "pull").
class JsonTextError : public std::runtime_error {
public:
    JsonTextError(std::size_t byte, int line, int column, std::string key, std::string detail);

    std::size_t Byte() const { return byte_; }
    int Line() const { return line_; }
    int Column() const { return column_; }
    const std::string& Key() const { return key_; }
    // Why, without the place: "nested deeper than 64 arrays and objects".
    const std::string& Detail() const { return detail_; }

private:
    std::size_t byte_;
    int line_;
    int column_;
    std::string key_;
    std::string detail_;
};

// Parses text as one JSON value. Besides text that is not JSON, refuses nesting deeper than
// MAX_JSON_DEPTH and a number beyond the range of a double (1e999), before anything recurses over
// them. Throws JsonTextError.
nlohmann::json ParseJsonText(std::string_view text);

}  // namespace engine
