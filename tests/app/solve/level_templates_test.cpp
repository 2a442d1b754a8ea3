// A level's game built once and copied for each run: a copy started with a run's seed and tier
// plays that run to the last bit as a game built for it would, and the game held serves its own
// level only.
#include "app/solve/level_templates.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/sim/board_view.h"
#include "app/sim/session.h"
#include "app/solve/balance.h"
#include "app/solve/child_processes.h"
#include "game/assembly/game_setup.h"

namespace {

solve::LevelSetup LevelAt(int level, int tier, std::uint64_t seed) {
    return {ASSETS_DIR, "", level, tier, seed};
}

// The bot's run of the seed and the board it left, to the last bit.
std::string PlayedBot(sim::Session& session, std::uint64_t seed) {
    const solve::BotRun run = solve::PlayBot(session, seed);
    std::string text = std::to_string(session.FrameCount()) + (run.won ? " won " : " lost ") +
                       std::to_string(run.shots);
    for (const sim::BoardVehicle& v : sim::BoardView::Of(session).vehicles) {
        char place[96];
        std::snprintf(place, sizeof place, " %d:%a,%a", v.grade, static_cast<double>(v.at.x),
                      static_cast<double>(v.at.y));
        text += place;
    }
    return text;
}

TEST(LevelTemplates, ACopyStartedAsARunPlaysAsTheGameBuiltForIt) {
    // Seeds and tiers other than those of the game held (seed 0, no tier set), and runs that
    // differ from one another, on levels with and without a tier of their own.
    const std::vector<solve::LevelSetup> runs = {
        LevelAt(2, 1, 1001), LevelAt(2, 0, 1002), LevelAt(2, 2, 1003), LevelAt(2, 2, 1001),
        LevelAt(5, 1, 7),    LevelAt(5, 0, 7),    LevelAt(9, 2, 42),
    };
    const std::vector<std::string> built =
        solve::RunInChildren(static_cast<int>(runs.size()), 4, [&](int i) {
            const solve::LevelSetup& run = runs[static_cast<std::size_t>(i)];
            sim::Session session(run.Options(), nullptr);
            return PlayedBot(session, run.seed);
        });
    solve::LevelTemplates templates;
    const std::vector<std::string> copied = solve::RunInChildren(
        static_cast<int>(runs.size()), 4,
        [&](int i) {
            const solve::LevelSetup& run = runs[static_cast<std::size_t>(i)];
            return PlayedBot(*templates.Take(run), run.seed);
        },
        [&](int i) { templates.Prepare(runs[static_cast<std::size_t>(i)]); });
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_FALSE(built[i].empty());
        EXPECT_EQ(copied[i], built[i])
            << "level " << runs[i].level << ", tier " << runs[i].tier << ", seed " << runs[i].seed;
    }
    EXPECT_NE(built[0], built[1]);
    EXPECT_NE(built[2], built[3]) << "the seed tells two runs of one tier apart";
}

TEST(LevelTemplates, EachRunGetsTheGameOfItsOwnLevel) {
    solve::LevelTemplates templates;
    templates.Prepare(LevelAt(3, 1, 5));
    struct Case {
        int level;
        int tier;
        const char* why;
    };
    const Case cases[] = {
        {4, 1, "another level than the one held"},
        {3, 2, "the one held, at another tier"},
        {3, 0, "the one held, once more after it was given away"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<sim::Session> session = templates.Take(LevelAt(c.level, c.tier, 5));
        EXPECT_EQ(session->Save().GetInt(game::PlayerManager::LEVEL_KEY, -1), c.level) << c.why;
        EXPECT_EQ(session->GameRun().Levels().Tier(), c.tier) << c.why;
    }
}

}  // namespace
