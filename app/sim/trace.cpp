/*
 * Turns game events into JSON lines and into results that can be asked for afterwards. The
 * handlers update their members first and then hand one key and value to Write, which adds the
 * frame number and does nothing when the stream is null. Send builds its own line, since it
 * carries two keys beside the frame. CheckMerges is told of no single merge, so it compares
 * running counters with those it saw last.
 */
#include "app/sim/trace.h"

#include "engine/scene/scene.h"
#include "game/ui/popups/popup_view.h"

namespace sim {
namespace {

using nlohmann::ordered_json;

// Finds the popup by address, not by content: the node must be the very member of this view. Any
// other node gives "unknown".
std::string PopupName(const game::PopupView& p, const engine::Node& node) {
    const std::pair<const engine::Node*, const char*> popups[] = {
        {&p.win, "win"},           {&p.fail, "fail"},
        {&p.finish, "finish"},     {&p.buyPower, "buyPower"},
        {&p.powerGet, "powerGet"}, {&p.tip, "tip"},
        {&p.stepTip, "stepTip"},   {&p.dragTip, "dragTip"},
        {&p.angleTip, "angleTip"}, {&p.columnTip, "columnTip"},
        {&p.goldTip, "goldTip"},   {&p.golderTip, "golderTip"}};
    for (const auto& [popup, name] : popups) {
        if (popup == &node) {
            return name;
        }
    }
    return "unknown";
}

}  // namespace

void Trace::Write(const std::string& key, ordered_json value) {
    if (out_ == nullptr) {
        return;
    }
    // ordered_json keeps insertion order, so "f" comes first on the line.
    ordered_json line;
    line["f"] = frame_();
    line[key] = std::move(value);
    *out_ << line.dump() << '\n';
}

void Trace::Send(const std::string& name, const engine::AnalyticsParams& params) {
    // Kept before the stream is checked, and pushed together, so that entry i of both lists is the
    // same event.
    names_.push_back(name);
    params_.push_back(params);
    if (out_ == nullptr) {
        return;
    }
    ordered_json line;
    line["f"] = frame_();
    line["event"] = name;
    line["params"] = ordered_json::object();
    for (const auto& [key, value] : params) {
        line["params"][key] = value;
    }
    *out_ << line.dump() << '\n';
}

void Trace::OnLevelStart(int chapter, int stage, int level) {
    Write("level_start", {{"chapter", chapter}, {"stage", stage}, {"level", level}});
}

void Trace::OnVictory(int reward) {
    ++victories_;
    lastReward_ = reward;
    Write("victory", {{"reward", reward}});
}

void Trace::OnStars(const game::StarAward& award) {
    stars_.push_back(award);
    Write("stars", {{"level", award.level},
                    {"shots", award.shots},
                    {"par", award.par},
                    {"stars", award.stars},
                    {"best", award.best}});
}

engine::Sharing::Outcome Trace::Share(const std::string& code) {
    Write("shared", code);
    return Outcome::CodeCopied;
}

void Trace::OnReplayCode(std::string_view code) {
    Write("replay", std::string(code));
}

void Trace::OnFail() {
    ++fails_;
    Write("fail", ordered_json::object());
}

void Trace::OnStateChange(std::string_view state) {
    // An empty state is written as null, not as an empty string.
    Write("state", state.empty() ? ordered_json(nullptr) : ordered_json(std::string(state)));
}

void Trace::OnPopupOpen(const game::PopupView& popup, const engine::Node& node) {
    popups_.push_back(PopupName(popup, node));
    Write("popup", popups_.back());
}

// With 2 merges seen for a grade, a count of 5 writes three lines. If the count then falls to 1,
// the seen value goes back to 0 and one line is written.
void Trace::CheckMerges(const std::vector<int>& composeGrades) {
    seenComposes_.resize(composeGrades.size(), 0);
    for (std::size_t g = 0; g < composeGrades.size(); ++g) {
        // The counters start over at each level start.
        if (composeGrades[g] < seenComposes_[g]) {
            seenComposes_[g] = 0;
        }
        for (; seenComposes_[g] < composeGrades[g]; ++seenComposes_[g]) {
            Write("merge", {{"grade", g}});
        }
    }
}

void Trace::End(int level, int power, int gold, const std::vector<int>& remain,
                const std::vector<int>& compose) {
    Write("end", {{"level", level},
                  {"power", power},
                  {"gold", gold},
                  {"remain", remain},
                  {"compose", compose}});
}

}  // namespace sim
