/*
 * Passes each event straight to the sink, one call per Send, with nothing queued. Events sent
 * while the sink is null are lost, not delivered once one is set, so set it before the first event
 * that matters.
 */
#include "game/flow/analytics.h"

#include "engine/analytics/analytics_sink.h"

namespace game {

void Analytics::Send(const std::string& eventName) const {
    if (sink_ != nullptr) {
        sink_->Send(eventName, {});
    }
}

void Analytics::Send(const std::string& eventName, const std::string& name,
                     const std::string& value) const {
    // Tested first, so a dropped event builds no parameters.
    if (sink_ != nullptr) {
        engine::AnalyticsParams params;
        params.emplace(name, value);
        sink_->Send(eventName, params);
    }
}

void Analytics::Send(const std::string& eventName, const std::string& name1,
                     const std::string& value1, const std::string& name2,
                     const std::string& value2) const {
    if (sink_ != nullptr) {
        engine::AnalyticsParams params;
        params.emplace(name1, value1);
        params.emplace(name2, value2);
        sink_->Send(eventName, params);
    }
}

}  // namespace game
