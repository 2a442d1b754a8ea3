// A win shared as a code: the runner writes the code of every win it can, and --replay plays a
// code on a throwaway save, says what it claims and whether the run made it again.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/replay/replay_code.h"
#include "tests/app/sim/sim_fixture.h"

namespace {

using nlohmann::json;

// The trace's lines from the first level's start up to its replay code, each frame counted from
// the level's start.
std::vector<json> FirstLevelLines(const std::string& trace) {
    std::vector<json> lines;
    std::istringstream in(trace);
    long long start = -1;
    for (std::string line; std::getline(in, line);) {
        json value = json::parse(line);
        if (start < 0 && value.contains("level_start")) {
            start = value["f"].get<long long>();
        }
        if (start < 0) {
            continue;
        }
        value["f"] = value["f"].get<long long>() - start;
        lines.push_back(value);
        if (value.contains("replay")) {
            break;
        }
    }
    return lines;
}

std::vector<std::string> CodesIn(const std::string& trace) {
    std::vector<std::string> codes;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const json value = json::parse(line);
        if (value.contains("replay")) {
            codes.push_back(value["replay"].get<std::string>());
        }
    }
    return codes;
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReplayCodeRun : public testing_support::SimFixture, public ::testing::Test {
protected:
    // The bot wins level 4 of the table (its first level with a step tip) as a fresh save's
    // first level; the code of that win.
    std::string WinCode() {
        options.bot = true;
        options.level = 3;
        options.frames = 2400;
        EXPECT_EQ(RunSim(), sim::EXIT_OK) << errors.str();
        won = trace.str();
        const std::vector<std::string> codes = CodesIn(won);
        EXPECT_FALSE(codes.empty()) << won;
        return codes.empty() ? "" : codes.front();
    }

    // A replay of code in a fresh run of the fixture's options.
    int Replay(const std::string& code) {
        options = sim::SimOptions{};
        options.assets = ASSETS_DIR;
        options.today = engine::CalendarDate{2024, 5, 1};
        options.replay = code;
        return RunSim();
    }

    std::string won;  // the trace of the run that won
};

TEST_F(ReplayCodeRun, AWinReplaysToTheSameResultAndTrace) {
    const std::string code = WinCode();
    ASSERT_EQ(Replay(code), sim::EXIT_OK) << errors.str();
    EXPECT_NE(errors.str().find("replay: the code claims level 4 (tier 1, seed "),
              std::string::npos)
        << errors.str();
    EXPECT_NE(errors.str().find("replay: reproduced: the same win, shot for shot and frame for "
                                "frame"),
              std::string::npos)
        << errors.str();
    // The level's run line for line, up to the win's code.
    const std::vector<json> original = FirstLevelLines(won);
    ASSERT_TRUE(original.back().contains("replay")) << won;
    EXPECT_GT(original.size(), 20u);
    EXPECT_EQ(FirstLevelLines(trace.str()), original);
}

// A replay presses and pulls along a path of its own, and plays its level as the first of a
// fresh game: neither may count. The bot's drags move in steps the replay's do not, and its
// levels come after others, retries and tier changes: every win of a long game must replay,
// whatever effects its drags and merges showed (for looks only: they draw nothing the game's
// rules draw).
TEST_F(ReplayCodeRun, EveryWinOfALongBotGameReplays) {
    struct Case {
        std::uint64_t seed;
        std::size_t leastWins;
    };
    for (const Case& c : {Case{1, 8}, Case{2, 8}}) {
        options.bot = true;
        options.seed = c.seed;
        options.frames = 20000;
        std::filesystem::remove(options.save);
        ASSERT_EQ(RunSim(), sim::EXIT_OK) << errors.str();
        const std::vector<std::string> codes = CodesIn(trace.str());
        EXPECT_GE(codes.size(), c.leastWins) << "seed " << c.seed;
        const sim::SimOptions played = options;
        for (const std::string& code : codes) {
            EXPECT_EQ(Replay(code), sim::EXIT_OK) << "seed " << c.seed << ": " << errors.str();
        }
        options = played;
    }
}

TEST_F(ReplayCodeRun, AReplayLeavesTheSaveAsItWas) {
    const std::string code = WinCode();
    const std::filesystem::path save = options.save;
    const std::string before = FileBytes(save);
    ASSERT_FALSE(before.empty());
    Replay(code);
    options.save = save.string();
    ASSERT_EQ(RunSim(), sim::EXIT_OK) << errors.str();
    EXPECT_EQ(FileBytes(save), before);
    EXPECT_NE(errors.str().find("replay: reproduced"), std::string::npos) << errors.str();
}

TEST_F(ReplayCodeRun, AnotherShotIsPlayedButNotReproduced) {
    game::ReplayCode code = game::DecodeReplayCode(WinCode());
    code.shots.front().angle += 1500;
    EXPECT_EQ(Replay(game::EncodeReplayCode(code)), sim::EXIT_NOT_REPRODUCED) << errors.str();
    EXPECT_NE(errors.str().find("replay: not reproduced: "), std::string::npos) << errors.str();
}

TEST_F(ReplayCodeRun, ABadCodeIsRefusedWithItsReason) {
    const std::string code = WinCode();
    std::string tampered = code;
    tampered[6] = tampered[6] == 'x' ? 'y' : 'x';
    game::ReplayCode beyond = game::DecodeReplayCode(code);
    beyond.level.index = 5000;
    game::ReplayCode daily = game::DecodeReplayCode(code);
    daily.level = game::ReplayLevel{0, engine::CalendarDate{2027, 1, 3}};
    const std::pair<std::string, std::string> cases[] = {
        {tampered,
         "sim: the replay code does not check out: a character was changed, lost or "
         "added\n"},
        {code.substr(0, code.size() - 3), "sim: the replay code "},
        {"not a code!", "sim: the replay code has a character no code holds at position 4"},
        {game::EncodeReplayCode(beyond),
         "sim: the replay code is of level 5001, which this game's level table does not have"},
        {game::EncodeReplayCode(daily),
         "sim: the replay code is of the daily level of 2027-1-3, which this game does not have"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(Replay(text), sim::EXIT_BAD_SCRIPT) << text;
        EXPECT_EQ(errors.str().rfind(message, 0), 0u) << text << "\n" << errors.str();
    }
}

}  // namespace
