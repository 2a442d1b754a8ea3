// A board held by a snapshot answers on copies of itself: the board never moves, a copy plays as
// a replay of the board's script would, a branch holds the board after its shot, and a copy that
// fails or dies is reported, never waited for.
#include "app/solve/board_snapshot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/sim/board_view.h"
#include "app/solve/level_run.h"
#include "tests/support/temporary_folder.h"

namespace {

constexpr int MERGE_TWICE = 1;  // make 2x G2 from four G1, six steps

solve::LevelSetup MergeTwice() {
    return {ASSETS_DIR, TEST_FIXTURES_DIR "/levels/balance_faults.json", MERGE_TWICE, 1, 3};
}

// The board to the last bit: the frame and every resting vehicle's grade and place.
std::string Fingerprint(solve::LevelRun& run) {
    std::string text = std::to_string(run.GameSession().FrameCount());
    for (const sim::BoardVehicle& v : sim::BoardView::Of(run.GameSession()).vehicles) {
        char place[96];
        std::snprintf(place, sizeof place, " %d:%a,%a", v.grade, static_cast<double>(v.at.x),
                      static_cast<double>(v.at.y));
        text += place;
    }
    return text;
}

// "shoot A P" plays the shot; "look" plays nothing; "fail" throws; "die" aborts. The answer is
// the board after it.
std::string Answer(solve::LevelRun& run, const std::string& question) {
    if (question == "fail") {
        throw std::runtime_error("no such shot");
    }
    if (question == "die") {
        std::abort();
    }
    if (question.rfind("shoot ", 0) == 0) {
        float angle = 0.0f;
        float pull = 0.0f;
        std::sscanf(question.c_str(), "shoot %f %f", &angle, &pull);
        run.Shoot(angle, pull);
    }
    return Fingerprint(run);
}

TEST(BoardSnapshot, ACopyPlaysAsAReplayOfTheBoardsScriptAndTheBoardNeverMoves) {
    solve::LevelRun run(MergeTwice());
    run.Shoot(-10.0f, 0.6f);
    solve::BoardSnapshot board(run, Answer);
    const std::string held = Fingerprint(run);
    EXPECT_EQ(board.Ask("look"), held);

    const std::string shot = board.Ask("shoot 12 0.7");
    EXPECT_NE(shot, held);
    EXPECT_EQ(board.Ask("look"), held) << "the shot was played on a copy";
    EXPECT_EQ(board.Ask("shoot 12 0.7"), shot) << "the same shot again";

    solve::LevelRun replay(MergeTwice(), run.Lines());
    EXPECT_EQ(Fingerprint(replay), held);
    replay.Shoot(12.0f, 0.7f);
    EXPECT_EQ(Fingerprint(replay), shot);
}

TEST(BoardSnapshot, ABranchHoldsTheBoardAfterItsShot) {
    solve::LevelRun run(MergeTwice());
    solve::BoardSnapshot board(run, Answer);
    auto [answer, after] = board.Branch("shoot 5 0.6");
    EXPECT_EQ(after.Ask("look"), answer);
    const std::string next = after.Ask("shoot -5 0.5");

    solve::LevelRun replay(MergeTwice());
    replay.Shoot(5.0f, 0.6f);
    EXPECT_EQ(Fingerprint(replay), answer);
    replay.Shoot(-5.0f, 0.5f);
    EXPECT_EQ(Fingerprint(replay), next);
    EXPECT_EQ(board.Ask("look"), Fingerprint(run)) << "the first board stays as it was";
}

TEST(BoardSnapshot, ACopyThatFailsOrDiesIsReportedAndTheBoardGoesOn) {
    solve::LevelRun run(MergeTwice());
    solve::BoardSnapshot board(run, Answer);
    try {
        board.Ask("fail");
        ADD_FAILURE() << "a failed copy answered";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no such shot");
    }
    EXPECT_THROW(board.Ask("die"), std::runtime_error);
    EXPECT_THROW(board.Branch("die"), std::runtime_error);
    EXPECT_EQ(board.Ask("look"), Fingerprint(run));
}

// Copies of one board share no file: the runs of the level tools keep their save in memory.
TEST(BoardSnapshot, TheLevelToolsRunsTouchNoFile) {
    engine::TemporaryFolder folder;
    setenv("TMPDIR", folder.Path().c_str(), 1);
    {
        solve::LevelRun run(MergeTwice());
        run.Shoot(0.0f, 0.6f);
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    }
    unsetenv("TMPDIR");
}

}  // namespace
