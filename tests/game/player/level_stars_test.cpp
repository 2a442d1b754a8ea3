/*
 * The best stars of each level live in one string under "stars", with the digit at index n
 * belonging to level n. Load reads it, Record raises a digit and saves, and Best returns 0 for
 * whatever holds no stars. The last test goes through PlayerManager, which loads the stars in Init
 * and clears them in ResetData.
 */
#include "game/player/level_stars.h"

#include <gtest/gtest.h>

#include "engine/storage/memory_key_value_store.h"
#include "engine/time/local_date_source.h"
#include "game/player/player_manager.h"

namespace game {
namespace {

class LevelStarsTest : public ::testing::Test {
protected:
    // Declared before stars, because members are built in this order and stars is given the store.
    engine::MemoryKeyValueStore store;
    LevelStars stars{store};
};

TEST_F(LevelStarsTest, ASaveFromBeforeStarsHasNoneAndGainsNoKeyUntilAWin) {
    store.SetInt("level", 7);
    stars.Load();
    for (int level : {-1, 0, 6, 7, 100}) {
        EXPECT_EQ(stars.Best(level), 0) << level;
    }
    EXPECT_FALSE(store.HasKey("stars"));
}

TEST_F(LevelStarsTest, OnlyABetterWinIsKeptAndEachLevelHasItsOwnDigit) {
    stars.Load();
    // Saving level 2 first fills the gap before it with zeros, so the string becomes "002".
    EXPECT_EQ(stars.Record(2, 2), 2);
    EXPECT_EQ(store.GetString("stars", ""), "002");
    EXPECT_EQ(stars.Record(2, 1), 2) << "a worse win keeps the best";
    EXPECT_EQ(stars.Record(0, 3), 3);
    EXPECT_EQ(stars.Record(2, 3), 3);
    EXPECT_EQ(store.GetString("stars", ""), "303");
    // Level 1 has no stars yet, so the clamped 3 counts as a better win and completes "333".
    EXPECT_EQ(stars.Record(1, 7), 3) << "clamped to three";
    EXPECT_EQ(stars.Record(-1, 3), 0) << "no level";
    EXPECT_EQ(store.GetString("stars", ""), "333");

    // A second object over the same store sees only what was saved, so this proves the string
    // itself is enough.
    LevelStars reloaded(store);
    reloaded.Load();
    EXPECT_EQ(reloaded.Best(0), 3);
    EXPECT_EQ(reloaded.Best(2), 3);
    EXPECT_EQ(reloaded.Best(3), 0);
}

TEST_F(LevelStarsTest, CharactersThatAreNoStarsReadAsNone) {
    // Index 2 holds a digit, but 9 is above three stars and reads as none, just like the letter
    // and the dash. The digits around them keep their places.
    store.SetString("stars", "3x9-1");
    stars.Load();
    EXPECT_EQ(stars.Best(0), 3);
    EXPECT_EQ(stars.Best(1), 0);
    EXPECT_EQ(stars.Best(2), 0);
    EXPECT_EQ(stars.Best(3), 0);
    EXPECT_EQ(stars.Best(4), 1);
    EXPECT_EQ(stars.Record(1, 2), 2);
    EXPECT_EQ(stars.Best(1), 2);
}

TEST(PlayerStars, LoadWithTheProgressAndResetWithIt) {
    engine::MemoryKeyValueStore store;
    engine::FixedLocalDate today{{2021, 3, 5}};
    store.SetString("stars", "21");
    PlayerManager player(store, today);
    EXPECT_EQ(player.Stars().Best(0), 0) << "nothing is read before Init";
    player.Init();
    EXPECT_EQ(player.Stars().Best(0), 2);
    EXPECT_EQ(player.Stars().Best(1), 1);
    player.ResetData();
    EXPECT_EQ(player.Stars().Best(0), 0);
    // The key stays, with empty text; a removed key would give "absent".
    EXPECT_EQ(store.GetString("stars", "absent"), "");
}

}  // namespace
}  // namespace game
