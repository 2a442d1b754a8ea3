#pragma once

// game/flow/: The top of the game: the whole scene assembled from the scene data, the game set-up,
// the controller and its turn states, level selection, purchases and analytics.

#include <string>

namespace engine {
class AnalyticsSink;
}

namespace game {

// Sends the game's analytics events: a name and up to two string parameters, in argument order.
// Every event goes to one sink, set at start-up by whoever builds the game; with none set the
// events are dropped, so code that runs without analytics (tools, most tests) needs no set-up.
class AFHelp {
public:
    AFHelp() = delete;

    // The sink must outlive its use; nullptr drops every later event.
    static void SetSink(engine::AnalyticsSink* sink);
    static engine::AnalyticsSink* Sink();

    static void SendAFData(const std::string& eventName);
    static void SendAFData(const std::string& eventName, const std::string& name,
                           const std::string& index);
    static void SendAFData(const std::string& eventName, const std::string& name1,
                           const std::string& index1, const std::string& name2,
                           const std::string& index2);
};

}  // namespace game
