/*
 * Checks how the level table is loaded, indexed by chapter and stage, and walked. Init takes rows
 * from tablePath or straight from the caller, refuses bad ones and selects the saved level. From
 * then on a position can be given as a level number, counted in table order, or as a chapter and
 * stage, both counted from 0, and the two forms convert into each other. The selection calls move
 * the current row or leave it alone and return false.
 */
#include "game/levels/level_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "game/levels/level_table_error.h"

namespace game {
namespace {

using ::testing::HasSubstr;

const std::string FIXTURES = std::string(TEST_FIXTURES_DIR) + "/levels/";

// A manager over one fixture table; in the fixtures a row's Gold is 10 x (its level number + 1),
// so the current row shows which level is selected.
LevelManager Loaded(const std::string& fixture, int savedLevel = 0) {
    LevelManager manager;
    manager.tablePath = FIXTURES + fixture;
    manager.Init(5, savedLevel);
    return manager;
}

std::pair<int, int> At(const LevelManager& manager) {
    return {manager.Chapter(), manager.Stage()};
}

// Found from the selected row's content and not from chapter and stage, so it also catches a
// position that moved without its row. Gold 40 gives level 3.
int CurrentLevelNumber(const LevelManager& manager) {
    return manager.CurrentLevel().Gold / 10 - 1;
}

TEST(LevelManagerInit, NoVehicleGradesStopsBeforeTheTableIsRead) {
    for (int count : {0, -3}) {
        LevelManager manager;
        // The path leads nowhere on purpose: if the table were opened first, the error would be
        // about the file and its text would not match. A negative count is reported as 0 as well.
        manager.tablePath = FIXTURES + "no_such_table.json";
        try {
            manager.Init(count, 0);
            FAIL() << "vehicle type count " << count << " must raise";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "vehicle type count = 0");
        }
    }
}

TEST(LevelManagerInit, SelectsTheSavedLevelOrChapterZeroStageZero) {
    struct Case {
        int saved;
        std::pair<int, int> at;
    };
    // The five rows are levels 0 to 4. Chapter 0 holds three of them, so saved level 3 is the
    // first stage of chapter 1; a number outside the range falls back to the start instead of
    // raising.
    for (const Case& c : {Case{0, {0, 0}}, Case{2, {0, 2}}, Case{3, {1, 0}}, Case{4, {1, 1}},
                          Case{5, {0, 0}}, Case{99, {0, 0}}, Case{-1, {0, 0}}}) {
        const LevelManager manager = Loaded("chapters_1_1_1_2_2.json", c.saved);
        EXPECT_EQ(At(manager), c.at) << "saved level " << c.saved;
        EXPECT_EQ(CurrentLevelNumber(manager), c.saved >= 0 && c.saved < 5 ? c.saved : 0);
    }
}

TEST(LevelManagerInit, RowsGivenDirectlyAreCheckedByTheSameRules) {
    LevelManager manager;
    EXPECT_THROW(manager.Init(5, 0, std::vector<Level>{}), LevelTableError);

    Level row;
    row.Chapter = 2;
    try {
        manager.Init(5, 0, {row});
        FAIL() << "a table starting at chapter 2 must be refused";
    } catch (const LevelTableError& error) {
        EXPECT_THAT(error.what(), HasSubstr("level rows: row 0 (from 0; Chapter 2, Stage 0)"));
    }
    // Neither refused table leaves a row selected, so asking for the current one still throws.
    EXPECT_THROW(manager.CurrentLevel(), std::logic_error);
}

// Table chapters count from 1 and the manager's from 0. Level 3 lies past the three stages of
// chapter 0 and so becomes stage 0 of chapter 1; the other way, chapter 1 stage 1 is 3 + 1 = 4. A
// chapter out of range has 0 stages.
TEST(LevelManagerIndex, ChaptersOneOneOneTwoTwo) {
    const LevelManager manager = Loaded("chapters_1_1_1_2_2.json");
    EXPECT_EQ(manager.ChapterCount(), 2);
    EXPECT_EQ(manager.GetStageCount(0), 3);
    EXPECT_EQ(manager.GetStageCount(1), 2);
    EXPECT_EQ(manager.GetStageCount(2), 0);
    EXPECT_EQ(manager.GetStageCount(-1), 0);
    int chapter = -1, stage = -1, level = -1;
    EXPECT_TRUE(manager.GetChapterStage(3, chapter, stage));
    EXPECT_EQ(std::make_pair(chapter, stage), std::make_pair(1, 0));
    EXPECT_TRUE(manager.GetLevel(1, 1, level));
    EXPECT_EQ(level, 4);
}

TEST(LevelManagerIndex, LevelNumberAndChapterStageAreInverseForEveryRow) {
    const LevelManager manager = Loaded("chapters_1_1_1_2_2.json");
    int seen = 0;
    for (int chapter = 0; chapter < manager.ChapterCount(); ++chapter) {
        for (int stage = 0; stage < manager.GetStageCount(chapter); ++stage) {
            int level = -1, backChapter = -1, backStage = -1;
            ASSERT_TRUE(manager.GetLevel(chapter, stage, level));
            EXPECT_EQ(level, seen) << "levels count rows in table order";
            ASSERT_TRUE(manager.GetChapterStage(level, backChapter, backStage));
            EXPECT_EQ(std::make_pair(backChapter, backStage), std::make_pair(chapter, stage));
            ++seen;
        }
    }
    // Without this total, an index that lost rows at the end would still pass the loops.
    EXPECT_EQ(seen, 5);
}

// The zeros written on failure also name a real level, so a caller can tell the two apart only by
// the returned bool.
TEST(LevelManagerIndex, NoSuchLevelGivesFalseAndZeros) {
    const LevelManager manager = Loaded("chapters_1_1_1_2_2.json");
    for (int level : {5, 6, -1}) {
        int chapter = -1, stage = -1;
        EXPECT_FALSE(manager.GetChapterStage(level, chapter, stage)) << level;
        EXPECT_EQ(std::make_pair(chapter, stage), std::make_pair(0, 0)) << level;
    }
    // Chapter 0 stage 3 is the telling pair: adding 3 to the chapter's first level would give
    // level 3, which exists but belongs to chapter 1. The stage must be checked against its own
    // chapter.
    for (auto [chapter, stage] :
         {std::pair{2, 0}, std::pair{0, 3}, std::pair{1, 2}, std::pair{-1, 0}, std::pair{0, -1}}) {
        int level = -1;
        EXPECT_FALSE(manager.GetLevel(chapter, stage, level)) << chapter << "," << stage;
        EXPECT_EQ(level, 0);
    }
}

// The stage comes from a row's place within its chapter, so the Stage numbers written in the table
// may differ without moving any level.
TEST(LevelManagerIndex, StageValuesInTheTableHaveNoEffect) {
    const LevelManager written = Loaded("chapters_1_1_1_2_2.json");
    const LevelManager restaged = Loaded("chapters_1_1_1_2_2_restaged.json");
    ASSERT_EQ(restaged.ChapterCount(), written.ChapterCount());
    for (int chapter = 0; chapter < written.ChapterCount(); ++chapter) {
        EXPECT_EQ(restaged.GetStageCount(chapter), written.GetStageCount(chapter));
    }
    for (int level = 0; level < 5; ++level) {
        int c1 = -1, s1 = -1, c2 = -1, s2 = -1;
        EXPECT_TRUE(written.GetChapterStage(level, c1, s1));
        EXPECT_TRUE(restaged.GetChapterStage(level, c2, s2));
        EXPECT_EQ(std::make_pair(c1, s1), std::make_pair(c2, s2)) << "level " << level;
    }
}

TEST(LevelManagerSelection, SetLevelOutOfRangeChangesNothing) {
    // Starts on the last level, so that a refused call which reset the selection to the first
    // level would be noticed.
    LevelManager manager = Loaded("chapters_1_1_1_2_2.json", 4);
    for (auto [chapter, stage] :
         {std::pair{2, 0}, std::pair{0, 3}, std::pair{1, 2}, std::pair{-1, 0}, std::pair{0, -1}}) {
        EXPECT_FALSE(manager.SetLevel(chapter, stage)) << chapter << "," << stage;
        EXPECT_EQ(At(manager), std::make_pair(1, 1));
        EXPECT_EQ(CurrentLevelNumber(manager), 4);
    }
    EXPECT_TRUE(manager.SetLevel(0, 1));
    EXPECT_EQ(CurrentLevelNumber(manager), 1);
}

// Walking forward visits every row in table order, across the chapter boundary, and walking back
// returns the same way; both stop at the ends without moving.
TEST(LevelManagerSelection, NextAndPrevWalkTheTableAcrossChapters) {
    LevelManager manager = Loaded("chapters_1_1_1_2_2.json");
    const std::pair<int, int> order[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}};
    for (int level = 0; level < 5; ++level) {
        EXPECT_EQ(At(manager), order[level]);
        EXPECT_EQ(CurrentLevelNumber(manager), level);
        EXPECT_EQ(manager.HasNextLevel(), level < 4);
        // Moves on for the next pass. On the fifth pass it must fail and stay, which is why the
        // walk back can begin at level 4.
        EXPECT_EQ(manager.SetNextLevel(), level < 4);
    }
    EXPECT_EQ(At(manager), std::make_pair(1, 1)) << "SetNextLevel at the end must not move";
    for (int level = 4; level >= 0; --level) {
        EXPECT_EQ(At(manager), order[level]);
        EXPECT_EQ(CurrentLevelNumber(manager), level);
        EXPECT_EQ(manager.SetPrevLevel(), level > 0);
    }
    EXPECT_EQ(At(manager), std::make_pair(0, 0)) << "SetPrevLevel at the start must not move";
}

TEST(LevelManagerSelection, OneChapterTable) {
    LevelManager manager = Loaded("one_chapter.json");
    EXPECT_EQ(manager.ChapterCount(), 1);
    // Without an argument the count is for the current chapter.
    EXPECT_EQ(manager.GetStageCount(), 3);
    manager.SetLastLevel();
    EXPECT_EQ(At(manager), std::make_pair(0, 2));
    EXPECT_FALSE(manager.HasNextLevel());
    EXPECT_FALSE(manager.SetNextLevel());
    EXPECT_EQ(At(manager), std::make_pair(0, 2));
    EXPECT_EQ(CurrentLevelNumber(manager), 2);
}

TEST(LevelManagerSelection, SetLastLevelSelectsTheLastRow) {
    LevelManager manager = Loaded("chapters_1_1_1_2_2.json");
    manager.SetLastLevel();
    EXPECT_EQ(At(manager), std::make_pair(1, 1));
    EXPECT_EQ(CurrentLevelNumber(manager), 4);
    // Gives 2 and not the 3 of chapter 0, so the count follows the selection.
    EXPECT_EQ(manager.GetStageCount(), 2);
}

// With no table, chapter and stage read 0, 0 although no row stands behind them. Moving calls do
// nothing, and only CurrentLevel throws.
TEST(LevelManagerSelection, BeforeInitNothingCanBeSelected) {
    LevelManager manager;
    EXPECT_EQ(manager.ChapterCount(), 0);
    EXPECT_FALSE(manager.SetLevel(0, 0));
    EXPECT_FALSE(manager.SetNextLevel());
    EXPECT_FALSE(manager.SetPrevLevel());
    EXPECT_FALSE(manager.HasNextLevel());
    manager.SetLastLevel();
    EXPECT_EQ(At(manager), std::make_pair(0, 0));
    EXPECT_THROW(manager.CurrentLevel(), std::logic_error);
}

}  // namespace
}  // namespace game
