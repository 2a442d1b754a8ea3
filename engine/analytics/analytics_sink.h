#pragma once

// engine/analytics/: Analytics: the sink events go to, one writing JSON lines to a file and one
// keeping them in memory.

#include <map>
#include <string>

namespace engine {

// The string parameters of one analytics event, by name.
using AnalyticsParams = std::map<std::string, std::string>;

// Where the game's analytics events go. Sending never stops play: a sink that cannot deliver an
// event drops it and says so through its own means.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Send(const std::string& name, const AnalyticsParams& params) = 0;
};

}  // namespace engine
