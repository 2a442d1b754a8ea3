#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/analytics/analytics_sink.h"

namespace engine {

// One event as it was sent.
struct AnalyticsEvent {
    std::string name;
    AnalyticsParams params;

    bool operator==(const AnalyticsEvent&) const = default;
};

// Keeps every event in memory, in the order sent; for tests and for the headless runner's trace.
class MemoryAnalyticsSink : public AnalyticsSink {
public:
    void Send(const std::string& name, const AnalyticsParams& params) override {
        events_.push_back({name, params});
    }

    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
