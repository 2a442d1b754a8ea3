// Two whole games in one process: each has its own scene, save, effects, vehicles and analytics,
// so games stepped in turn play exactly as each plays alone, and one that goes leaves the other
// playing.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/bot.h"
#include "app/sim/session.h"
#include "tests/app/sim/sim_fixture.h"

namespace {

// Long enough for levels won, merges, popups and analytics events.
constexpr long long FRAMES = 2400;

// A bot's game with its own trace, stepped a frame at a time.
struct BotGame {
    BotGame(sim::SimOptions options, std::uint64_t seed)
        : bot(seed), session((options.seed = seed, options), &trace) {}

    void Frame() {
        bot.BeforeFrame(session);
        session.Frame();
    }
    // The trace so far, with the closing line.
    std::string Trace() {
        session.End();
        return trace.str();
    }

    std::ostringstream trace;
    sim::Bot bot;
    sim::Session session;
};

// The trace lines up to frame `last`, without the closing line.
std::vector<std::string> LinesUpTo(const std::string& trace, long long last) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const std::string frame = line.substr(5, line.find(',') - 5);  // {"f":N,...
        if (line.find("\"end\"") == std::string::npos && std::stoll(frame) <= last) {
            lines.push_back(line);
        }
    }
    return lines;
}

class TwoGames : public testing_support::SimFixture, public ::testing::Test {
protected:
    TwoGames() { options.save.clear(); }  // each game its own fresh save

    std::string Alone(std::uint64_t seed) {
        BotGame game(options, seed);
        for (long long i = 0; i < FRAMES; ++i) {
            game.Frame();
        }
        return game.Trace();
    }
};

TEST_F(TwoGames, GamesSteppedInTurnEachPlayAsAloneAndOneGoingLeavesTheOthersPlaying) {
    const std::string aloneThree = Alone(3);
    const std::string aloneFive = Alone(5);
    ASSERT_NE(aloneThree, aloneFive) << "the seeds should make different games";
    ASSERT_NE(aloneThree.find("\"merge\""), std::string::npos) << "the run should merge";
    ASSERT_NE(aloneThree.find("\"event\""), std::string::npos) << "and send analytics events";

    auto first = std::make_unique<BotGame>(options, 3);
    auto twin = std::make_unique<BotGame>(options, 3);
    auto other = std::make_unique<BotGame>(options, 5);
    for (long long i = 0; i < FRAMES / 2; ++i) {
        first->Frame();
        twin->Frame();
        other->Frame();
    }
    // The newest game goes first, then the oldest: the one left plays on unharmed.
    EXPECT_EQ(LinesUpTo(other->Trace(), FRAMES / 2), LinesUpTo(aloneFive, FRAMES / 2));
    other.reset();
    for (long long i = FRAMES / 2; i < FRAMES * 3 / 4; ++i) {
        first->Frame();
        twin->Frame();
    }
    EXPECT_EQ(LinesUpTo(first->Trace(), FRAMES * 3 / 4), LinesUpTo(aloneThree, FRAMES * 3 / 4));
    first.reset();
    for (long long i = FRAMES * 3 / 4; i < FRAMES; ++i) {
        twin->Frame();
    }
    EXPECT_EQ(twin->Trace(), aloneThree);
}

}  // namespace
