/*
 * Forwards analytics events to one process-wide sink pointer. The public overloads differ only in
 * how many parameters they pack, and they all pass through one helper that holds the null check.
 */
#include "game/flow/af_help.h"

#include "engine/analytics/analytics_sink.h"

namespace game {
namespace {

// Borrowed, never deleted here: clear it with SetSink(nullptr) before the sink is destroyed.
engine::AnalyticsSink* sink = nullptr;

void Send(const std::string& eventName, const engine::AnalyticsParams& params) {
    if (sink != nullptr) {
        sink->Send(eventName, params);
    }
}

}  // namespace

void AFHelp::SetSink(engine::AnalyticsSink* newSink) {
    sink = newSink;
}

engine::AnalyticsSink* AFHelp::Sink() {
    return sink;
}

void AFHelp::SendAFData(const std::string& eventName) {
    // An event without parameters still passes a parameter set, an empty one.
    Send(eventName, {});
}

void AFHelp::SendAFData(const std::string& eventName, const std::string& name,
                        const std::string& index) {
    engine::AnalyticsParams params;
    params.emplace(name, index);
    Send(eventName, params);
}

void AFHelp::SendAFData(const std::string& eventName, const std::string& name1,
                        const std::string& index1, const std::string& name2,
                        const std::string& index2) {
    engine::AnalyticsParams params;
    params.emplace(name1, index1);
    params.emplace(name2, index2);
    Send(eventName, params);
}

}  // namespace game
