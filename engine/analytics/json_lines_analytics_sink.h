#pragma once

#include <filesystem>
#include <fstream>

#include "engine/analytics/analytics_sink.h"

namespace engine {

// The file name of the analytics log inside the user's data folder.
inline constexpr const char* ANALYTICS_FILE_NAME = "analytics.jsonl";

// Appends each event to a file as one JSON object a line:
//   {"event":"gameWin","params":{"chapter":"0","chapterTime":"12"}}
// The file is opened for appending, so the events of earlier runs stay; every line is flushed as
// it is written, so a crash loses no event that Send returned from. Bytes that are not UTF-8 are
// written as U+FFFD rather than breaking the line.
class JsonLinesAnalyticsSink : public AnalyticsSink {
public:
    // Creates the file's folder when it is missing. Throws std::runtime_error naming the path
    // when the file cannot be opened for appending.
    explicit JsonLinesAnalyticsSink(std::filesystem::path path);

    // A write that fails (disk full, file gone) drops the event and leaves Good() false.
    void Send(const std::string& name, const AnalyticsParams& params) override;

    // False once a write has failed.
    bool Good() const { return good_; }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::ofstream file_;
    bool good_ = true;
};

}  // namespace engine
