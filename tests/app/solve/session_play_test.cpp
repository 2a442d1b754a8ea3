// Sittings through the streak rules, on made-up runs: the tier a player reaches, retries, and the
// first try at the level measured.
#include "app/solve/session_play.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using solve::PlaySessions;
using solve::SessionArrival;
using solve::StreakRules;
using solve::TierOutcomes;

// A level won or lost alike at every tier and seed.
TierOutcomes Always(bool won, std::size_t seeds = 1) {
    return {std::vector<bool>(seeds, won), std::vector<bool>(seeds, won),
            std::vector<bool>(seeds, won)};
}

// A level of one seed won exactly at the tiers marked.
TierOutcomes WonAt(bool tier0, bool tier1, bool tier2) {
    return {std::vector<bool>{tier0}, std::vector<bool>{tier1}, std::vector<bool>{tier2}};
}

TEST(SessionPlay, TheTierFollowsTheStreakRulesOfTheScene) {
    const TierOutcomes won = Always(true);
    const TierOutcomes lost = WonAt(true, false, false);  // lost at tiers 1 and 2
    struct Case {
        std::string name;
        StreakRules rules;  // easy, hard
        std::vector<TierOutcomes> before;
        int tier;
    };
    const Case cases[] = {
        {"a fresh game run starts at tier 1", {1, 1}, {}, 1},
        {"thresholds 1: a win raises the tier", {1, 1}, {won}, 2},
        {"the tier stays within 0 to 2", {1, 1}, {won, won, won}, 2},
        {"hard 3: two wins do not raise it", {2, 3}, {won, won}, 1},
        {"hard 3: three wins raise it once", {2, 3}, {won, won, won}, 2},
        // Win, loss, loss (the retry at tier 1) lowers it once: the loss resets the streak of
        // wins. The win at tier 0 after it starts a new streak, short of hard 3.
        {"easy 2: win, loss, loss lowers it once", {2, 3}, {won, lost}, 0},
        {"easy 1: a loss lowers it, the win after raises it", {1, 1}, {lost}, 1},
        {"easy 1: lost at tier 2, won at tier 1, back at tier 2",
         {1, 1},
         {won, WonAt(true, true, false)},
         2},
    };
    for (const Case& c : cases) {
        std::vector<TierOutcomes> levels = c.before;
        levels.push_back(WonAt(false, true, false));  // the level measured: won only at tier 1
        const std::vector<SessionArrival> arrivals =
            PlaySessions(levels, 0, levels.size() - 1, c.rules);
        ASSERT_EQ(arrivals.size(), 1u) << c.name;
        EXPECT_EQ(arrivals[0].tier, c.tier) << c.name;
        EXPECT_EQ(arrivals[0].won, c.tier == 1) << c.name << ": the first try plays that tier";
    }
}

TEST(SessionPlay, RetriesPlayTheNextSeedsAndALevelNeverWonIsGivenUp) {
    // Seed 0 loses the first level at tier 1 and wins its retry (seed 1's run) at tier 0; seed 1
    // wins at once. Easy 1, hard 1.
    const TierOutcomes first = {std::vector<bool>{false, true}, std::vector<bool>{false, true},
                                std::vector<bool>{false, false}};
    const TierOutcomes target = {std::vector<bool>{true, false}, std::vector<bool>{true, false},
                                 std::vector<bool>{false, true}};
    const std::vector<SessionArrival> arrivals = PlaySessions({first, target}, 0, 1, {1, 1});
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(arrivals[0].tier, 1) << "lost (tier 0), then won (tier 1)";
    EXPECT_TRUE(arrivals[0].won) << "seed 0's own run at tier 1";
    EXPECT_EQ(arrivals[1].tier, 2);
    EXPECT_TRUE(arrivals[1].won) << "seed 1's own run at tier 2";
    EXPECT_DOUBLE_EQ(solve::FirstTryWinRate(arrivals), 1.0);

    // A level no run wins: tried MAX_TRIES times, each a loss, then the sitting goes on.
    const std::vector<SessionArrival> stuck =
        PlaySessions({Always(false, 3), Always(true, 3)}, 0, 1, {1, 1});
    ASSERT_EQ(stuck.size(), 3u);
    for (const SessionArrival& arrival : stuck) {
        EXPECT_EQ(arrival.tier, 0);
    }
}

TEST(SessionPlay, ASittingStartsFromItsSaveAndNeedsMeasuredLevels) {
    const std::vector<TierOutcomes> levels = {Always(true), Always(true),
                                              WonAt(false, true, false)};
    EXPECT_EQ(PlaySessions(levels, 1, 2, {1, 2})[0].tier, 1) << "one win from level 1 on, hard 2";
    EXPECT_EQ(PlaySessions(levels, 0, 2, {1, 2})[0].tier, 2) << "two wins from level 0 on";
    EXPECT_THROW(PlaySessions(levels, 0, 3, {1, 1}), std::invalid_argument);
    EXPECT_THROW(PlaySessions(levels, 2, 1, {1, 1}), std::invalid_argument);
    EXPECT_THROW(PlaySessions({Always(true, 2), Always(true)}, 0, 1, {1, 1}),
                 std::invalid_argument);
    EXPECT_DOUBLE_EQ(solve::FirstTryWinRate({}), 0.0);
}

}  // namespace
