/*
 * Checks that ParseJsonText refuses harmful or malformed text with a message telling where, and
 * otherwise yields the same document as nlohmann::json. ErrorOf turns each outcome into a string,
 * so accepted and refused texts share one table, and Nested builds texts on either side of the
 * depth limit.
 */
#include "engine/core/json_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using ::testing::HasSubstr;

std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// Catches only JsonTextError; an exception of another type escapes and fails the test.
std::string ErrorOf(const std::string& text) {
    try {
        ParseJsonText(text);
    } catch (const JsonTextError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(JsonText, RefusesWhatWouldHarmTheReaderNamingWhere) {
    // Columns count from 1. The 65th bracket is the first too deep, 1e999 is reported at its last
    // character, column 9, and the trailing comma at the bracket after it, column 13.
    const std::pair<std::string, std::string> cases[] = {
        {Nested(MAX_JSON_DEPTH), "(no error)"},
        {Nested(MAX_JSON_DEPTH + 1), "line 1, column 65: nested deeper than 64 arrays and objects"},
        // A million brackets are refused at the first one too many, before anything recurses.
        {std::string(1'000'000, '['),
         "line 1, column 65: nested deeper than 64 arrays and objects"},
        // Brackets in strings, escaped quotes among them, are text, not nesting.
        {"[\"" + std::string(200, '[') + "\\\"" + std::string(200, '{') + "\"]", "(no error)"},
        {"{\"a\": {\"b\": [1,\n 2, 1e999]}}",
         "line 2, column 9: number overflow parsing '1e999' (key \"b\")"},
        {"{\"a\": 1, \"b\": -1e400}", "number overflow parsing '-1e400' (key \"b\")"},
        {"{\"a\": [1, 2,]}", "parse error at line 1, column 13"},
    };
    for (const auto& [text, expected] : cases) {
        // The text is cut because one case is a million characters long.
        EXPECT_THAT(ErrorOf(text), HasSubstr(expected)) << text.substr(0, 80);
    }
    EXPECT_EQ(ParseJsonText("{\"a\": [1, {\"b\": \"x\"}]}")["a"][1]["b"], "x");
}

TEST(JsonText, ReadsTheDocumentTheLibraryReads) {
    const std::string texts[] = {
        "null",
        "-12",
        "\"text\"",
        "[]",
        "{}",
        "[1, -2, 3.5, 18446744073709551615, true, false, null, \"a\\u00e9\"]",
        "{\"a\": {\"b\": [[], {}, [1, [2, {\"c\": null}]]]}, \"d\": 0.25, \"e\": [{}, {\"f\": 1}]}",
        // A repeated key keeps its last value.
        "{\"a\": 1, \"b\": 2, \"a\": [3]}",
        Nested(MAX_JSON_DEPTH),
    };
    for (const std::string& text : texts) {
        // Comparing dumps also shows up a changed number type: 18446744073709551615 is the largest
        // unsigned 64-bit value and would not print the same as a double.
        EXPECT_EQ(ParseJsonText(text).dump(), nlohmann::json::parse(text).dump()) << text;
    }
}

}  // namespace
}  // namespace engine
