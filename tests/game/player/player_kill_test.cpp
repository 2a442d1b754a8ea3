// The real save file under real kills: a child process plays purchases and wins on an SQLite
// save and is killed with SIGKILL at once, most likely in the middle of a change.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/storage/memory_key_value_store.h"
#include "engine/storage/sqlite/sqlite_key_value_store.h"
#include "engine/time/local_date_source.h"
#include "game/player/player_manager.h"
#include "tests/support/reporting_child.h"
#include "tests/support/temporary_folder.h"

namespace game {
namespace {

constexpr int KILL_ROUNDS = 20;

// The n-th change of the child's endless play: win a level, buy power.
void Change(PlayerManager& player, long n) {
    if (n % 2 == 0) {
        player.WinLevel(10, true, 0, 1 + static_cast<int>(n % 3));
    } else {
        player.BuyPower(1, 1);
    }
}

using Saved = std::tuple<int, int, int, std::string>;  // level, power, gold, reward

Saved OnDisk(const engine::KeyValueStore& store) {
    return {store.GetInt("level", -1), store.GetInt("power", -1), store.GetInt("gold", -1),
            store.GetString("reward", "absent")};
}

// A player who took today's refill and spent all of it, with room for every purchase.
void Begin(engine::KeyValueStore& store, PlayerManager& player) {
    store.SetString("reward", "2021,3,6");
    store.SetInt("power", 0);
    player.powerLimit = 1000000;
    player.Init();
}

// What the save holds after the first `changes` changes.
Saved After(const engine::LocalDateSource& today, long changes) {
    engine::MemoryKeyValueStore store;
    PlayerManager player{store, today};
    Begin(store, player);
    for (long n = 0; n < changes; ++n) {
        Change(player, n);
    }
    return OnDisk(store);
}

TEST(PlayerKill, EveryFinishedChangeIsKeptAndNoneIsKeptHalf) {
    const engine::FixedLocalDate today{{2021, 3, 5}};
    for (int round = 0; round < KILL_ROUNDS; ++round) {
        engine::TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / "save.db";
        testing_support::ReportingChild child(
            [&file, &today](const testing_support::ReportingChild::Report& finished) {
                engine::SqliteKeyValueStore store{file};
                PlayerManager player{store, today};
                Begin(store, player);
                for (long n = 0;; ++n) {
                    Change(player, n);
                    finished();
                }
            });
        // A different point of the cycle of changes in each round.
        const long beforeKill = 1 + round % 7;
        const long seen = child.Read(beforeKill);
        // The kill falls at a different point of the next change in each round (a change takes
        // a few milliseconds of disk syncs).
        usleep(static_cast<useconds_t>(round % 5) * 400);
        ASSERT_TRUE(child.Kill());
        // Reports written before the kill but not read yet count too.
        const long reported = seen + child.Read(-1);
        ASSERT_GE(seen, beforeKill) << "the child stopped before it was killed";

        std::ostringstream notices;
        const engine::SqliteKeyValueStore reopened{file, notices};
        EXPECT_EQ(notices.str(), "") << "the kill must not damage the file";
        const Saved kept = OnDisk(reopened);
        // Every change that returned, and the one under way whole or not at all.
        EXPECT_TRUE(kept == After(today, reported) || kept == After(today, reported + 1))
            << "round " << round << ", " << reported << " changes reported: level "
            << std::get<0>(kept) << ", power " << std::get<1>(kept) << ", gold "
            << std::get<2>(kept);
    }
}

}  // namespace
}  // namespace game
