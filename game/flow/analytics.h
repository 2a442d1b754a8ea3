#pragma once

// game/flow/: The game flow: the controller, its turn machine, the one-time tips at a level start,
// the play clock, level selection, the gasoline shop, the volume buttons and analytics.

#include <string>

namespace engine {
class AnalyticsSink;
}

namespace game {

// The game's analytics events: a name and up to two string parameters, in argument order, sent to
// one sink, which whoever runs the game sets (the runner's trace, the apps' JSON-lines log).
// Without one the events are dropped, so code that runs without analytics (tools, most tests)
// needs no set-up. Each game has its own.
class Analytics {
public:
    // The sink must outlive its use; nullptr drops every later event.
    void SetSink(engine::AnalyticsSink* sink) { sink_ = sink; }
    engine::AnalyticsSink* Sink() const { return sink_; }

    void Send(const std::string& eventName) const;
    void Send(const std::string& eventName, const std::string& name,
              const std::string& value) const;
    void Send(const std::string& eventName, const std::string& name1, const std::string& value1,
              const std::string& name2, const std::string& value2) const;

private:
    engine::AnalyticsSink* sink_ = nullptr;
};

}  // namespace game
