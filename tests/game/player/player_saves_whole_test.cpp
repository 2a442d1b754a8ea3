// A purchase, a win and the daily refill each change several saved keys; a crash between two of
// the writes must not leave half of the change on disk.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "engine/storage/memory_key_value_store.h"
#include "engine/time/local_date_source.h"
#include "game/player/player_manager.h"

namespace game {
namespace {

// Stands for the killed process. It is a type of its own so that the test catches just this death,
// and another exception still fails the test.
struct StoreDied : std::runtime_error {
    StoreDied() : std::runtime_error("the process died here") {}
};

// Writes through to disk until its n-th write, which throws instead of writing, as if the
// process were killed just before it. A Set is one write, and so is a whole batch.
class DyingStore final : public engine::KeyValueStore {
public:
    // Writes are counted from 1: with dyingWrite 1 the first write throws. A number beyond the
    // writes made never throws, so the change runs to its end.
    DyingStore(engine::MemoryKeyValueStore& disk, int dyingWrite)
        : disk_(disk), writesLeft_(dyingWrite) {}

    int GetInt(std::string_view key, int defaultValue) const override {
        return disk_.GetInt(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return disk_.GetString(key, defaultValue);
    }
    bool HasKey(std::string_view key) const override { return disk_.HasKey(key); }
    void SetInt(std::string_view key, int value) override {
        Count();
        disk_.SetInt(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        Count();
        disk_.SetString(key, value);
    }
    // The count comes before the batch reaches the disk, so a death here leaves none of its keys
    // changed. The same keys set one by one would count as several writes, with a possible death
    // between them.
    void Commit(const engine::KeyValueBatch& batch) override {
        Count();
        disk_.Commit(batch);
    }

private:
    // Called first in each writing method, so the write that throws leaves the disk untouched.
    // From 2, the first write takes the count to 1 and goes through, the second takes it to 0 and
    // throws.
    void Count() {
        if (--writesLeft_ == 0) {
            throw StoreDied{};
        }
    }
    // Not owned: the test reads this disk after the store has thrown, as a restarted game would.
    engine::MemoryKeyValueStore& disk_;
    int writesLeft_;
};

// level, power, gold, reward, stars, daily best
using Saved = std::tuple<int, int, int, std::string, std::string, std::string>;

// Reads the disk itself and not the player. The defaults -1 and "absent" occur in no case, so a
// lost key shows as a difference; stars and daily best default to empty because some cases never
// write them.
Saved OnDisk(const engine::MemoryKeyValueStore& disk) {
    return {disk.GetInt("level", -1),    disk.GetInt("power", -1),
            disk.GetInt("gold", -1),     disk.GetString("reward", "absent"),
            disk.GetString("stars", ""), disk.GetString("daily best", "")};
}

struct Change {
    const char* name;
    Saved before;
    std::function<void(PlayerManager&)> apply;  // after Init
    Saved after;
};

// Runs each change from a fresh disk with the death at write 1, 2 or 3. If a purchase saved its
// power and gold in two writes, dying at the second would leave 10 power with 40 gold, which is
// neither state.
TEST(PlayerSavesWhole, ACrashOnAnyWriteKeepsAllOfAChangeOrNone) {
    const engine::FixedLocalDate today{{2021, 3, 5}};
    // All cases but the refill are due on 2021,3,6, the day after today, so Init refills nothing
    // and the difference comes from apply. The win of level 3 pads "1" with zeros up to index 3
    // and puts its 2 stars there: "1002".
    for (const Change& change : {
             // Due today: Init refills and moves the due date to tomorrow.
             Change{"refill",
                    {3, 2, 40, "2021,3,5", "", ""},
                    [](PlayerManager&) {},
                    {3, 10, 40, "2021,3,6", "", ""}},
             Change{"purchase",
                    {3, 2, 40, "2021,3,6", "", ""},
                    [](PlayerManager& player) { player.BuyPower(8, 8); },
                    {3, 10, 32, "2021,3,6", "", ""}},
             Change{"win",
                    {3, 2, 40, "2021,3,6", "1", ""},
                    [](PlayerManager& player) { player.WinLevel(25, true, 3, 2); },
                    {4, 2, 65, "2021,3,6", "1002", ""}},
             Change{"win of the last level",
                    {3, 2, 40, "2021,3,6", "", ""},
                    [](PlayerManager& player) { player.WinLevel(25, false, 3, 3); },
                    {3, 2, 65, "2021,3,6", "0003", ""}},
             Change{"daily win",
                    {3, 2, 40, "2021,3,6", "1", "2021-03-04 1 9"},
                    [](PlayerManager& player) {
                        // The result joins the earlier days after a semicolon and pays 40 + 30 =
                        // 70 gold; level and stars stay as they were.
                        player.WinDaily(30, {2021, 3, 5}, DailyResult{2, 6});
                    },
                    {3, 2, 70, "2021,3,6", "1", "2021-03-04 1 9;2021-03-05 2 6"}},
         }) {
        for (int dyingWrite = 1; dyingWrite <= 3; ++dyingWrite) {
            engine::MemoryKeyValueStore disk;
            const auto& [level, power, gold, reward, stars, daily] = change.before;
            disk.SetInt("level", level);
            disk.SetInt("power", power);
            disk.SetInt("gold", gold);
            disk.SetString("reward", reward);
            // An empty text means that the key is absent, as in a save that never had it; OnDisk
            // reads it back as empty.
            if (!stars.empty()) {
                disk.SetString("stars", stars);
            }
            if (!daily.empty()) {
                disk.SetString("daily best", daily);
            }

            // Made after the starting save is on disk, so those writes do not count towards the
            // death.
            DyingStore store{disk, dyingWrite};
            PlayerManager player{store, today};
            bool died = false;
            try {
                // Inside the try because the refill is written by Init: a death there skips apply.
                player.Init();
                change.apply(player);
            } catch (const StoreDied&) {
                died = true;
            }
            const Saved kept = OnDisk(disk);
            EXPECT_TRUE(kept == change.before || kept == change.after)
                << change.name << ", dying at write " << dyingWrite << ": level "
                << std::get<0>(kept) << ", power " << std::get<1>(kept) << ", gold "
                << std::get<2>(kept) << ", reward " << std::get<3>(kept) << ", stars "
                << std::get<4>(kept) << ", daily best " << std::get<5>(kept);
            // The check above also accepts an unchanged save, so a run that outlived its writes
            // must show the whole change; otherwise a change that saved nothing would pass.
            if (!died) {
                EXPECT_EQ(kept, change.after) << change.name;
            }
        }
    }
}

}  // namespace
}  // namespace game
