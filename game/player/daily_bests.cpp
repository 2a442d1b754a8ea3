/*
 * Keeps the best result of each date in a map that mirrors one string in the store. Load fills the
 * map from that string. Record and Clear change the map at once but only add the new string to the
 * caller's batch, so the store lags behind until the caller commits.
 */
#include "game/player/daily_bests.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace game {
namespace {

constexpr int MOST_STARS = 3;

std::string Written(const std::map<engine::CalendarDate, DailyResult>& bests) {
    std::string text;
    for (const auto& [date, result] : bests) {
        if (!text.empty()) {
            text += ';';
        }
        text +=
            date.ToIso() + ' ' + std::to_string(result.stars) + ' ' + std::to_string(result.shots);
    }
    return text;
}

}  // namespace

void DailyBests::Load() {
    bests_.clear();
    std::istringstream entries(store_.GetString(DAILY_BEST_KEY, ""));
    std::string entry;
    while (std::getline(entries, entry, ';')) {
        std::istringstream fields(entry);
        std::string iso;
        DailyResult result;
        std::string rest;
        // A fourth field spoils the entry: "2027-01-03 3 5 x" is skipped as a whole.
        if (!(fields >> iso >> result.stars >> result.shots) || (fields >> rest)) {
            continue;
        }
        const std::optional<engine::CalendarDate> date = engine::CalendarDate::FromIso(iso);
        if (date && result.stars >= 1 && result.stars <= MOST_STARS && result.shots >= 0) {
            // A date that appears twice keeps its last valid entry.
            bests_[*date] = result;
        }
    }
}

std::optional<DailyResult> DailyBests::Best(const engine::CalendarDate& date) const {
    const auto found = bests_.find(date);
    if (found == bests_.end()) {
        return std::nullopt;
    }
    return found->second;
}

DailyResult DailyBests::Record(const engine::CalendarDate& date, DailyResult result,
                               engine::KeyValueBatch& batch) {
    result.stars = std::clamp(result.stars, 1, MOST_STARS);
    result.shots = std::max(result.shots, 0);
    // try_emplace leaves an existing result alone, so added tells a first win, kept without
    // comparison, from a later one, which must beat it.
    const auto [kept, added] = bests_.try_emplace(date, result);
    if (!added && !result.Beats(kept->second)) {
        return kept->second;
    }
    kept->second = result;
    batch.SetString(DAILY_BEST_KEY, Written(bests_));
    return result;
}

void DailyBests::Clear(engine::KeyValueBatch& batch) {
    bests_.clear();
    batch.SetString(DAILY_BEST_KEY, "");
}

}  // namespace game
