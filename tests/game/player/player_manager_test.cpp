/*
 * Checks the player's saved progress: level, power, gold, the daily power refill and the flags for
 * tips already shown. Most tests write raw values to an in-memory store, call Init to load them,
 * then compare the player with the store. The key "reward" holds the date on which the next refill
 * is due, and Init refills when that day has come. The date source is fixed and set by the tests,
 * so a start on another day is a Set followed by Init.
 */
#include "game/player/player_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "engine/storage/memory_key_value_store.h"
#include "engine/time/local_date_source.h"

namespace game {
namespace {

using engine::CalendarDate;
using ::testing::HasSubstr;

// Counts line ends, so a warning is counted only if it finishes its line.
long LineCount(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}
constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();

// GoogleTest builds a new fixture for each test, so no test sees another's save. The player is not
// initialised here, which lets a test fill the store or change the limits first.
class PlayerManagerTest : public ::testing::Test {
protected:
    engine::MemoryKeyValueStore store;
    engine::FixedLocalDate today{{2021, 3, 5}};
    // Built from the store and the date source, so it must stay declared after both: members are
    // constructed in the order of their declaration.
    PlayerManager player{store, today};

    // Saved level, power and gold, with the refill already taken today.
    void SaveProgress(int level, int power, int gold) {
        store.SetInt("level", level);
        store.SetInt("power", power);
        store.SetInt("gold", gold);
        store.SetString("reward", "2021,3,6");
    }

    // In-memory values and the saved ones must agree after every operation.
    void ExpectSaved() {
        // No test stores -99, so a key that was never saved shows up as a difference.
        EXPECT_EQ(store.GetInt("level", -99), player.Level());
        EXPECT_EQ(store.GetInt("power", -99), player.Power());
        EXPECT_EQ(store.GetInt("gold", -99), player.Gold());
    }
};

TEST_F(PlayerManagerTest, FirstStartFillsPowerButNotGold) {
    // Before Init the values are plain zeros.
    EXPECT_EQ(player.Level(), 0);
    EXPECT_EQ(player.Power(), 0);
    EXPECT_EQ(player.Gold(), 0);

    player.Init();

    EXPECT_EQ(player.Level(), 0);
    EXPECT_EQ(player.Power(), 10);
    EXPECT_EQ(player.Gold(), 0) << "initGold is for ResetData only";
    EXPECT_EQ(store.GetString("reward", ""), "2021,3,6");
    EXPECT_EQ(store.GetInt("power", 0), 10);
    // The first start writes only the power and the due date; the other keys appear with their
    // first change.
    EXPECT_FALSE(store.HasKey("level"));
    EXPECT_FALSE(store.HasKey("gold"));
}

TEST_F(PlayerManagerTest, InitLoadsTheSavedProgress) {
    SaveProgress(7, 3, 250);
    player.Init();
    EXPECT_EQ(player.Level(), 7);
    EXPECT_EQ(player.Power(), 3);
    EXPECT_EQ(player.Gold(), 250);
    ExpectSaved();
}

// Starts on the days of a table, spending power in between, with the refill or not each time.
TEST_F(PlayerManagerTest, TheTimeToTheNextRefillRunsToItsDaysMidnight) {
    SaveProgress(0, 4, 0);  // due on the 6th, today the 5th
    player.Init();
    // Seconds into the day, then the saved due date.
    const std::pair<int, const char*> cases[] = {{22 * 3600, "2021,3,6"}, {0, "2021,3,6"},
                                                 {86399, "2021,3,6"},     {5, "2021,3,5"},
                                                 {5, "not a date"},       {5, ""}};
    // At 22:00 two hours remain, at midnight the full day, and at 86399 one second. A due date of
    // today, an unreadable one and an empty one all give 0, as the refill is due now.
    const int expected[] = {2 * 3600, 24 * 3600, 1, 0, 0, 0};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        today.SetSecondsIntoDay(cases[i].first);
        // No new Init is needed, as SecondsToRefill reads the saved date at each call.
        store.SetString("reward", cases[i].second);
        EXPECT_EQ(player.SecondsToRefill(), expected[i])
            << cases[i].second << " at " << cases[i].first << " s";
    }
    store.SetString("reward", "2021,3,8");  // due in three days: the start is not today's
    today.SetSecondsIntoDay(0);
    EXPECT_EQ(player.SecondsToRefill(), 3 * 24 * 3600);
}

TEST_F(PlayerManagerTest, RefillsAtTheFirstStartOfEachNewDay) {
    struct Start {
        CalendarDate day;
        bool refills;
        const char* dueAfter;
    };
    // The rows form one history on the same store and must keep their order: each starts from the
    // due date that the row before it left.
    for (const Start& start : {
             Start{{2021, 3, 5}, true, "2021,3,6"},    // nothing saved yet
             Start{{2021, 3, 5}, false, "2021,3,6"},   // second start the same day
             Start{{2021, 3, 6}, true, "2021,3,7"},    // the due day
             Start{{2021, 3, 20}, true, "2021,3,21"},  // two weeks away: still one refill
             Start{{2021, 3, 20}, false, "2021,3,21"},
             // The clock set back: nothing refilled that day, the due date becomes the day after
             // the new date, and the refill comes on that day.
             Start{{2021, 3, 11}, false, "2021,3,12"},
             Start{{2021, 3, 11}, false, "2021,3,12"},
             Start{{2021, 3, 12}, true, "2021,3,13"},
             // A clock that ran years ahead, then corrected: one day without a refill, not years.
             Start{{2030, 1, 11}, true, "2030,1,12"},
             Start{{2021, 3, 13}, false, "2021,3,14"},
             Start{{2021, 3, 14}, true, "2021,3,15"},
         }) {
        // Below the limit of 10, so that a refill can be told from a start without one.
        store.SetInt("power", 4);
        today.Set(start.day);
        // Calling Init again on the same player stands for a restart of the game.
        player.Init();
        EXPECT_EQ(player.Power(), start.refills ? 10 : 4)
            << "start on " << start.day.year << "-" << start.day.month << "-" << start.day.day;
        EXPECT_EQ(store.GetString("reward", ""), start.dueAfter);
        EXPECT_EQ(store.GetInt("power", 0), player.Power());
    }
}

TEST_F(PlayerManagerTest, ARefillReplacesPowerAndDoesNotAddToIt) {
    // No due date is saved, so the refill comes at once and sets power to the limit of 10.
    store.SetInt("power", 15);  // above the limit, from a larger limit of an earlier version
    player.Init();
    EXPECT_EQ(player.Power(), 10);
}

TEST_F(PlayerManagerTest, AnUnreadableDueDateRefills) {
    // Plain text, a missing day, a day that February lacks, a thirteenth month and empty fields.
    for (const char* saved : {"garbage", "2021,3", "2021,2,30", "2021,13,1", ",,"}) {
        // Needed in each round, because Init replaces the bad date with a good one.
        store.SetString("reward", saved);
        store.SetInt("power", 2);
        player.Init();
        EXPECT_EQ(player.Power(), 10) << "reward \"" << saved << "\"";
        EXPECT_EQ(store.GetString("reward", ""), "2021,3,6");
    }
}

// Values no operation writes, as a damaged or edited save may hold them: each is repaired to the
// nearest sound value, saved, and told in one line.
TEST_F(PlayerManagerTest, UnsoundSavedValuesAreRepairedWithOneLineEach) {
    struct Case {
        const char* key;
        int saved;
        int level, power, gold;
        const char* told;
        // The value expected in the store afterwards. Negative values become 0; the case above the
        // limit sets it to 10 instead.
        int repaired = 0;
    };
    for (const Case& c : {
             Case{"power", -4, 3, 0, 40, "\"power\" was -4"},
             Case{"gold", -1, 3, 6, 0, "\"gold\" was -1"},
             Case{"level", -7, 0, 6, 40, "\"level\" was -7"},
             Case{"gold", std::numeric_limits<int>::min(), 3, 6, 0, "\"gold\" was -2147483648"},
             Case{"power", 1'000'000, 3, 10, 40, "\"power\" was 1000000, above the limit of 10",
                  10},
         }) {
        // A store and a stream of its own for each case, so that the lines counted at the end
        // belong to this case alone.
        engine::MemoryKeyValueStore saved;
        std::ostringstream warnings;
        PlayerManager manager{saved, today, warnings};
        saved.SetInt("level", 3);
        saved.SetInt("power", 6);
        saved.SetInt("gold", 40);
        // Due tomorrow: a refill today would set power to 10 and hide what the repair did to it.
        saved.SetString("reward", "2021,3,6");
        // Must come last, as it overwrites one of the sound values above.
        saved.SetInt(c.key, c.saved);

        manager.Init();
        EXPECT_EQ(manager.Level(), c.level) << c.key;
        EXPECT_EQ(manager.Power(), c.power) << c.key;
        EXPECT_EQ(manager.Gold(), c.gold) << c.key;
        EXPECT_EQ(saved.GetInt(c.key, -99), c.repaired) << "the repair is saved";
        EXPECT_THAT(warnings.str(), HasSubstr(c.told));
        EXPECT_EQ(LineCount(warnings.str()), 1) << warnings.str();
    }
}

TEST_F(PlayerManagerTest, AMalformedDueDateIsToldOnceAndRefills) {
    std::ostringstream warnings;
    PlayerManager manager{store, today, warnings};
    store.SetString("reward", "soon");
    store.SetInt("power", 1);
    manager.Init();
    EXPECT_EQ(manager.Power(), 10);
    EXPECT_EQ(store.GetString("reward", ""), "2021,3,6");
    // The warning quotes the saved text, so it has to be composed before the new due date replaces
    // it.
    EXPECT_THAT(warnings.str(), HasSubstr("\"soon\""));
    EXPECT_EQ(LineCount(warnings.str()), 1);
}

TEST_F(PlayerManagerTest, ALevelBeyondTheTableIsToldAndKept) {
    std::ostringstream warnings;
    PlayerManager manager{store, today, warnings};
    SaveProgress(12, 3, 40);
    manager.Init();
    // The argument is the number of levels. Levels count from 0, so 12 is the last of 13 and still
    // inside the table.
    EXPECT_FALSE(manager.TellLevelBeyond(13));
    EXPECT_EQ(warnings.str(), "") << "a sound level needs no word";
    // With 5 levels, 12 is beyond the end: the call returns true and warns, but changes neither
    // the player nor the save.
    EXPECT_TRUE(manager.TellLevelBeyond(5));
    EXPECT_EQ(manager.Level(), 12);
    EXPECT_EQ(store.GetInt("level", -1), 12);
    EXPECT_THAT(warnings.str(), HasSubstr("\"level\" is 12, beyond the 5 levels"));
    EXPECT_EQ(LineCount(warnings.str()), 1);
}

TEST_F(PlayerManagerTest, TheDueDateRollsOverMonthsYearsAndLeapDays) {
    struct Case {
        CalendarDate day;
        const char* due;
    };
    for (const Case& c : {
             Case{{2021, 1, 31}, "2021,2,1"},
             Case{{2021, 4, 30}, "2021,5,1"},
             Case{{2021, 12, 31}, "2022,1,1"},
             Case{{2024, 2, 28}, "2024,2,29"},
             Case{{2023, 2, 28}, "2023,3,1"},
         }) {
        // An empty date makes the refill due, and CheckReward then saves the day after today.
        // Without this the date of the case before would still count.
        store.SetString("reward", "");
        today.Set(c.day);
        player.CheckReward();
        EXPECT_EQ(store.GetString("reward", ""), c.due);
    }
}

TEST_F(PlayerManagerTest, PowerAndGoldStayInTheirBounds) {
    struct Case {
        const char* name;
        // A captureless lambda for each change, so that one loop can run all the methods from the
        // same start.
        std::function<void(PlayerManager&)> change;
        int power;
        int gold;
    };
    // Starting from power 6 of 10 and gold 40.
    for (const Case& c : {
             Case{"IncreasePower past the limit", [](PlayerManager& p) { p.IncreasePower(5); }, 10,
                  40},
             Case{"IncreasePower up to the limit", [](PlayerManager& p) { p.IncreasePower(4); }, 10,
                  40},
             Case{"IncreasePower by the largest int",
                  [](PlayerManager& p) { p.IncreasePower(INT_MAX_VALUE); }, 10, 40},
             Case{"DecreasePower below 0", [](PlayerManager& p) { p.DecreasePower(9); }, 0, 40},
             Case{"DecreasePower", [](PlayerManager& p) { p.DecreasePower(2); }, 4, 40},
             Case{"ResumePower", [](PlayerManager& p) { p.ResumePower(); }, 10, 40},
             Case{"DecreaseGold below 0", [](PlayerManager& p) { p.DecreaseGold(41); }, 6, 0},
             Case{"DecreaseGold", [](PlayerManager& p) { p.DecreaseGold(15); }, 6, 25},
             Case{"IncreaseGold", [](PlayerManager& p) { p.IncreaseGold(1000); }, 6, 1040},
             Case{"IncreaseGold past the largest int",
                  [](PlayerManager& p) { p.IncreaseGold(INT_MAX_VALUE); }, 6, INT_MAX_VALUE},
             Case{"IncreaseGold twice past the largest int",
                  [](PlayerManager& p) {
                      // From 40 the first call gives the largest int less 60; the second would
                      // pass it and must stop there instead of overflowing.
                      p.IncreaseGold(INT_MAX_VALUE - 100);
                      p.IncreaseGold(INT_MAX_VALUE - 100);
                  },
                  6, INT_MAX_VALUE},
         }) {
        // Each case starts again from the same save, so no change carries over to the next one.
        SaveProgress(3, 6, 40);
        player.Init();
        c.change(player);
        EXPECT_EQ(player.Power(), c.power) << c.name;
        EXPECT_EQ(player.Gold(), c.gold) << c.name;
        ExpectSaved();
    }
}

TEST_F(PlayerManagerTest, LevelChangesAreSavedAndUnbounded) {
    player.Init();
    player.SetLevel(5);
    EXPECT_EQ(store.GetInt("level", -99), 5);
    player.IncreaseLevel();
    EXPECT_EQ(store.GetInt("level", -99), 6);
    player.SetLevel(0);
    // There is no lower bound here: -1 is kept and saved. It is Init that turns a negative saved
    // level into 0.
    player.DecreaseLevel();
    EXPECT_EQ(player.Level(), -1);
    EXPECT_EQ(store.GetInt("level", -99), -1);
    player.SetLevel(INT_MAX_VALUE);
    player.IncreaseLevel();
    EXPECT_EQ(player.Level(), INT_MAX_VALUE) << "must not wrap around to a negative level";
}

TEST_F(PlayerManagerTest, ResetDataThenCheckRewardStartsOver) {
    // Both differ from the saved 3 gold and 1 power, so the values after the reset cannot be left
    // over from the save.
    player.initGold = 250;
    player.powerLimit = 7;
    SaveProgress(12, 1, 3);
    for (const char* flag : {"step help", "column help", "gold help", "golder help"}) {
        store.SetInt(flag, 1);
    }
    player.Init();

    player.ResetData();
    EXPECT_EQ(store.GetString("reward", "absent"), "") << "the next check must refill";
    player.DecreasePower(3);  // spent the same day: the cleared due date still refills
    // The due date is empty now, so this refills to the limit of 7, whatever the spending left.
    player.CheckReward();

    EXPECT_EQ(player.Level(), 0);
    EXPECT_EQ(player.Power(), 7);
    EXPECT_EQ(player.Gold(), 250);
    ExpectSaved();
    EXPECT_FALSE(player.CheckStepHelp());
    EXPECT_FALSE(player.CheckColumnHelp());
    EXPECT_FALSE(player.CheckGoldHelp());
    EXPECT_FALSE(player.CheckGolderHelp());
    for (const char* flag : {"step help", "column help", "gold help", "golder help"}) {
        // The flags are saved as 0, not removed: an absent key would read as -1.
        EXPECT_EQ(store.GetInt(flag, -1), 0) << flag;
    }
    EXPECT_EQ(store.GetString("reward", ""), "2021,3,6");
}

// One tip's key with its two methods as member pointers, so that the same checks run for all four
// tips.
struct HelpFlag {
    const char* key;
    bool (PlayerManager::*check)() const;
    void (PlayerManager::*save)(bool);
};

TEST_F(PlayerManagerTest, EachTipFlagHasItsOwnKeyAndOnlyOneMeansShown) {
    for (const HelpFlag& flag : {
             HelpFlag{"step help", &PlayerManager::CheckStepHelp, &PlayerManager::SaveStepHelp},
             HelpFlag{"column help", &PlayerManager::CheckColumnHelp,
                      &PlayerManager::SaveColumnHelp},
             HelpFlag{"gold help", &PlayerManager::CheckGoldHelp, &PlayerManager::SaveGoldHelp},
             HelpFlag{"golder help", &PlayerManager::CheckGolderHelp,
                      &PlayerManager::SaveGolderHelp},
         }) {
        // A new store for each flag; otherwise the keys saved in earlier rounds would spoil the
        // check of the other keys at the end.
        engine::MemoryKeyValueStore flags;
        PlayerManager manager{flags, today};
        EXPECT_FALSE((manager.*flag.check)()) << flag.key << " absent";
        // The manager exists before these values are stored, so the check has to read the store at
        // each call. 2 and -1 do not count as shown.
        for (const int stored : {0, 2, -1, 1}) {
            flags.SetInt(flag.key, stored);
            EXPECT_EQ((manager.*flag.check)(), stored == 1) << flag.key << " = " << stored;
        }
        // The same key now holds text, and "1" as text is not the number 1.
        flags.SetString(flag.key, "1");
        EXPECT_FALSE((manager.*flag.check)()) << flag.key << " as text";

        (manager.*flag.save)(false);
        EXPECT_EQ(flags.GetInt(flag.key, -1), 0);
        (manager.*flag.save)(true);
        EXPECT_EQ(flags.GetInt(flag.key, -1), 1);
        EXPECT_TRUE((manager.*flag.check)());
        // Of the four keys just the saved one may exist, which would catch two tips sharing a key.
        for (const char* other : {"step help", "column help", "gold help", "golder help"}) {
            EXPECT_EQ(flags.HasKey(other), std::string{other} == flag.key)
                << "saving " << flag.key << " touched " << other;
        }
    }
}

}  // namespace
}  // namespace game
