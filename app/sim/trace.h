#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/analytics/analytics_sink.h"
#include "engine/platform/sharing.h"
#include "game/flow/game_controller.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {
class PopupView;
}

namespace sim {

// Writes what happens in a run as JSON lines, each with the frame number "f" (see the README,
// "Headless runner"), and counts the results for whoever drives the run. The stream may be null:
// the counts are kept all the same. It is also where SHARE puts a code in a headless run: a
// line "shared".
class Trace : public engine::AnalyticsSink, public game::GameFlowListener, public engine::Sharing {
public:
    // frame: the runner's frame number, read for every line.
    Trace(std::function<long long()> frame, std::ostream* out)
        : frame_(std::move(frame)), out_(out) {}

    void Send(const std::string& name, const engine::AnalyticsParams& params) override;
    void OnLevelStart(int chapter, int stage, int level) override;
    void OnVictory(int reward) override;
    void OnStars(const game::StarAward& award) override;
    void OnReplayCode(std::string_view code) override;
    void OnFail() override;
    void OnStateChange(std::string_view state) override;
    Outcome Share(const std::string& code) override;

    // A popup of the layer started to open.
    void OnPopupOpen(const game::PopupView& popup, const engine::Node& node);
    // After every frame: one line per merge since the last look.
    void CheckMerges(const std::vector<int>& composeGrades);
    void End(int level, int power, int gold, const std::vector<int>& remain,
             const std::vector<int>& compose);

    int Victories() const { return victories_; }
    int Fails() const { return fails_; }
    int LastReward() const { return lastReward_; }
    // The stars of every win, in order.
    const std::vector<game::StarAward>& Stars() const { return stars_; }
    const std::vector<engine::AnalyticsParams>& EventParams() const { return params_; }
    const std::vector<std::string>& EventNames() const { return names_; }
    const std::vector<std::string>& Popups() const { return popups_; }

private:
    void Write(const std::string& key, nlohmann::ordered_json value);

    std::function<long long()> frame_;
    std::ostream* out_;
    int victories_ = 0;
    int fails_ = 0;
    int lastReward_ = 0;
    std::vector<game::StarAward> stars_;
    std::vector<int> seenComposes_;
    std::vector<std::string> names_;
    std::vector<engine::AnalyticsParams> params_;
    std::vector<std::string> popups_;
};

}  // namespace sim
