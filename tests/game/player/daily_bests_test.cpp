/*
 * Checks the best win kept for each date of the daily levels, where more stars count first and
 * fewer shots decide between equal stars. All dates share the one string under "daily best".
 * Record returns the date's best after the win and puts any write into a batch, which reaches the
 * store when the test commits it. A second DailyBests loaded from the same store then shows what
 * was really saved.
 */
#include "game/player/daily_bests.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/storage/memory_key_value_store.h"
#include "engine/time/local_date_source.h"
#include "game/player/player_manager.h"

namespace game {
namespace {

constexpr engine::CalendarDate JAN_3{2027, 1, 3};
constexpr engine::CalendarDate JAN_4{2027, 1, 4};

TEST(DailyBests, ASaveFromBeforeTheDailyLevelsLoadsWithNoneAndGainsNoKey) {
    engine::MemoryKeyValueStore store;
    store.SetInt("level", 12);
    store.SetInt("gold", 50);
    store.SetString("stars", "3321");
    const engine::FixedLocalDate today{JAN_3};
    PlayerManager player{store, today};
    player.Init();
    EXPECT_FALSE(player.Dailies().Best(JAN_3));
    EXPECT_FALSE(store.HasKey("daily best"));
    EXPECT_EQ(player.Level(), 12);
    // Each character of "stars" is one level's best, so level 0 reads 3 from "3321".
    EXPECT_EQ(player.Stars().Best(0), 3);
}

TEST(DailyBests, EachDateKeepsItsBestWinOnly) {
    struct Case {
        const char* name;
        std::optional<DailyResult> before;  // JAN_3's best before the win
        DailyResult won;
        DailyResult after;
        bool written;
    };
    for (const Case& c : {
             // A result is written as stars, then shots.
             Case{"first win", std::nullopt, {2, 7}, {2, 7}, true},
             Case{"more stars", DailyResult{1, 12}, {2, 7}, {2, 7}, true},
             Case{"as many stars in fewer shots", DailyResult{2, 9}, {2, 7}, {2, 7}, true},
             Case{"fewer stars in fewer shots", DailyResult{3, 4}, {2, 3}, {3, 4}, false},
             Case{"as many stars in more shots", DailyResult{2, 5}, {2, 7}, {2, 5}, false},
             Case{"the same again", DailyResult{2, 7}, {2, 7}, {2, 7}, false},
         }) {
        engine::MemoryKeyValueStore store;
        DailyBests bests{store};
        bests.Load();
        engine::KeyValueBatch setUp;
        // A second date in the same string, to show that a win on JAN_3 does not lose it.
        bests.Record(JAN_4, {3, 2}, setUp);
        if (c.before) {
            bests.Record(JAN_3, *c.before, setUp);
        }
        store.Commit(setUp);
        engine::KeyValueBatch win;
        EXPECT_EQ(bests.Record(JAN_3, c.won, win), c.after) << c.name;
        // A win that is no better leaves the batch empty, so nothing is saved.
        EXPECT_EQ(!win.Writes().empty(), c.written) << c.name;
        store.Commit(win);

        DailyBests reloaded{store};
        reloaded.Load();
        EXPECT_EQ(reloaded.Best(JAN_3), c.after) << c.name;
        EXPECT_EQ(reloaded.Best(JAN_4), (DailyResult{3, 2})) << c.name << ": another date";
    }
}

TEST(DailyBests, EntriesThatCannotBeReadAreDropped) {
    engine::MemoryKeyValueStore store;
    // Dropped are a day that February does not have, 4 and 0 stars (1 to 3 are valid), negative
    // shots, a missing or extra field, and text that is no entry. The good entries before and
    // after them must survive.
    store.SetString("daily best",
                    "2027-01-03 2 7;2027-02-30 3 1;2027-01-05 4 1;2027-01-06 0 3;"
                    "2027-01-07 2 -1;2027-01-08 2;2027-01-09 2 5 x;garbage;;2027-01-04 1 20");
    DailyBests bests{store};
    bests.Load();
    EXPECT_EQ(bests.Best(JAN_3), (DailyResult{2, 7}));
    EXPECT_EQ(bests.Best(JAN_4), (DailyResult{1, 20}));
    for (int day = 5; day <= 9; ++day) {
        EXPECT_FALSE(bests.Best({2027, 1, day})) << day;
    }
    engine::KeyValueBatch win;
    // Out of range on purpose: 9 stars become 3 and -3 shots become 0.
    bests.Record({2027, 1, 5}, {9, -3}, win);
    store.Commit(win);
    EXPECT_EQ(store.GetString("daily best", ""), "2027-01-03 2 7;2027-01-04 1 20;2027-01-05 3 0")
        << "clamped, and the unreadable entries gone";
}

TEST(DailyBests, AResetOfTheProgressForgetsThem) {
    engine::MemoryKeyValueStore store;
    store.SetString("daily best", "2027-01-03 2 7");
    const engine::FixedLocalDate today{JAN_3};
    PlayerManager player{store, today};
    player.Init();
    ASSERT_TRUE(player.Dailies().Best(JAN_3));
    player.StartAfresh();
    EXPECT_FALSE(player.Dailies().Best(JAN_3));
    // The reset stores an empty string and does not remove the key, or the fallback "absent" would
    // come back.
    EXPECT_EQ(store.GetString("daily best", "absent"), "");
}

}  // namespace
}  // namespace game
