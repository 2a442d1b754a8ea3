#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// The most arrays and objects inside one another that a data file of the game may hold. The
// game's scene data needs 8; the bound keeps the recursive walks over a document (printing it in a
// message, freeing it) far from the end of the stack.
inline constexpr int MAX_JSON_DEPTH = 64;

// JSON text that cannot be read. what() names the line and column (from 1), then the reason,
// then the key whose value was being read: "line 3, column 14: number overflow parsing '1e999'
// (key "pull")"; for a syntax error the library's own "parse error at line 3, column 14: ...".
class JsonTextError : public std::runtime_error {
public:
    JsonTextError(std::size_t byte, int line, int column, const std::string& key,
                  const std::string& detail);

    // Where reading stopped, from 1.
    std::size_t Byte() const { return byte_; }

private:
    std::size_t byte_;
};

// Parses text as one JSON value. Besides text that is not JSON, refuses nesting deeper than
// MAX_JSON_DEPTH and a number beyond the range of a double (1e999), before anything recurses over
// them. Throws JsonTextError.
nlohmann::json ParseJsonText(std::string_view text);

}  // namespace engine
