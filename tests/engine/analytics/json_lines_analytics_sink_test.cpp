/*
 * Sends events through the sink into files in temporary folders, then parses the files back line
 * by line to check what reached the disk. The cases cover escaping, appending across sinks, and
 * bytes that are not UTF-8. Failures show in two ways: a path that cannot be opened throws from
 * the constructor, while a failed write leaves the sink usable and turns Good() false.
 */
#include "engine/analytics/json_lines_analytics_sink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

// Every line of the file parsed as JSON; a line that does not parse fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
    // A missing file yields no lines rather than an error, so callers check the count before
    // indexing.
    std::ifstream file(path, std::ios::binary);
    std::vector<nlohmann::json> lines;
    std::string line;
    while (std::getline(file, line)) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(JsonLinesAnalyticsSink, WritesOneParseableObjectPerEventFlushedAtOnce) {
    TemporaryFolder folder;
    const auto path = folder.Path() / "data" / ANALYTICS_FILE_NAME;  // folder made on demand
    JsonLinesAnalyticsSink sink(path);
    sink.Send("login", {});
    sink.Send("gameWin", {{"chapter", "0"}, {"chapterTime", "12"}});
    // A raw newline here would split the event over two lines, and neither would parse.
    sink.Send("quote\"and\nnewline", {{"k", "tab\tvalue"}});

    // Read while the sink is still open: nothing waits in a buffer.
    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"event":"login","params":{}})"));
    EXPECT_EQ(lines[1], nlohmann::json::parse(
                            R"({"event":"gameWin","params":{"chapter":"0","chapterTime":"12"}})"));
    EXPECT_EQ(lines[2]["event"], "quote\"and\nnewline");
    EXPECT_EQ(lines[2]["params"]["k"], "tab\tvalue");
    EXPECT_TRUE(sink.Good());
}

TEST(JsonLinesAnalyticsSink, AppendsToTheEventsOfEarlierRuns) {
    TemporaryFolder folder;
    const auto path = folder.Path() / ANALYTICS_FILE_NAME;
    { JsonLinesAnalyticsSink(path).Send("first", {{"run", "1"}}); }
    { JsonLinesAnalyticsSink(path).Send("second", {{"run", "2"}}); }
    // Each sink above is a temporary, closed at the end of its statement, so the second opens a
    // file that already has content. Truncating on open would leave one line.
    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "first");
    EXPECT_EQ(lines[1]["event"], "second");
}

TEST(JsonLinesAnalyticsSink, TextThatIsNotUtf8StillMakesAParseableLine) {
    TemporaryFolder folder;
    const auto path = folder.Path() / ANALYTICS_FILE_NAME;
    JsonLinesAnalyticsSink sink(path);
    // The byte ff never occurs in UTF-8, and c3 starts a two-byte sequence that is cut short here.
    sink.Send("bad\xff", {{"name", "\xc3"}});
    sink.Send("after", {});
    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    // The bytes ef bf bd encode U+FFFD, the replacement character.
    EXPECT_EQ(lines[0]["event"], "bad\xef\xbf\xbd");
    EXPECT_EQ(lines[1]["event"], "after");
}

TEST(JsonLinesAnalyticsSink, AFileThatCannotBeOpenedIsAnErrorNamingIt) {
    TemporaryFolder folder;
    const auto blocker = folder.Path() / "not-a-folder";
    // A regular file in the place of the parent folder makes both creating the folder and opening
    // the file fail.
    std::ofstream(blocker) << "x";
    try {
        JsonLinesAnalyticsSink sink(blocker / ANALYTICS_FILE_NAME);
        FAIL() << "opened a file below a regular file";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("not-a-folder"), std::string::npos);
    }
}

TEST(JsonLinesAnalyticsSink, AFailedWriteIsReportedNotHidden) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full on this system";
    }
    // On Linux this device opens normally but fails writes with "no space left", so the
    // constructor succeeds and the error comes with the send.
    JsonLinesAnalyticsSink sink("/dev/full");
    sink.Send("lost", {});
    EXPECT_FALSE(sink.Good());
}

}  // namespace
}  // namespace engine
