/*
 * Writes analytics events to an append-only log, one line each, and goes quiet after the first
 * failed write.
 */
#include "engine/analytics/json_lines_analytics_sink.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

namespace engine {

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path path)
    : path_(std::move(path)) {
    // A bare file name has no parent, so there is no folder to make.
    if (path_.has_parent_path()) {
        std::error_code ignored;  // a folder that cannot be made shows up as a failed open below
        std::filesystem::create_directories(path_.parent_path(), ignored);
    }
    file_.open(path_, std::ios::out | std::ios::app | std::ios::binary);
    if (!file_) {
        throw std::runtime_error("analytics log \"" + path_.string() +
                                 "\" cannot be opened for appending; check that its folder is "
                                 "writable");
    }
}

void JsonLinesAnalyticsSink::Send(const std::string& name, const AnalyticsParams& params) {
    if (!good_) {
        return;
    }
    const nlohmann::json line = {{"event", name}, {"params", params}};
    file_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Buffered output may fail only when flushed, so the stream is tested after this; once good_
    // is false, later calls return at the top.
    file_.flush();
    good_ = static_cast<bool>(file_);
}

}  // namespace engine
