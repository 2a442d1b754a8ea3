// The web save over a browser's storage as a map: odd values repaired one by one, a damaged item
// never written over before it is kept aside, refused writes kept and tried again.
#include "engine/storage/web/browser_key_value_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/storage/web/memory_item_storage.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

constexpr const char* ITEM = "merge-cars.save";
constexpr const char* FULL = "the browser's storage is full";

class BrowserKeyValueStoreTest : public ::testing::Test {
protected:
    // Reads what really lies in the storage, not what the store remembers, so tests can tell the
    // two apart. Throws if the item is missing or is not JSON.
    nlohmann::json Saved() const { return nlohmann::json::parse(storage.items.at(ITEM)); }
    // Copies set aside are told by their key, the item's own name followed by ".damaged-".
    std::size_t SetAsideCount() const {
        std::size_t count = 0;
        for (const auto& [key, value] : storage.items) {
            count += key.starts_with(std::string(ITEM) + ".damaged-") ? 1 : 0;
        }
        return count;
    }

    // Declared in the fixture so that it outlives the store each test makes over it.
    web::MemoryItemStorage storage;
    std::ostringstream notices;
};

// One stored save with a single thing wrong: `item` is the raw text put in the storage, `told` a
// part of the warning expected for it.
struct OddValue {
    const char* name;
    const char* item;
    const char* told;
};

class BrowserOddValueTest : public BrowserKeyValueStoreTest,
                            public ::testing::WithParamInterface<OddValue> {};

// One odd value once threw the whole save away: level 20 became 0.
TEST_P(BrowserOddValueTest, IsLeftOutWithAWarningAndTheRestIsKept) {
    // Has to be in place before the store is made, since the store reads it on construction.
    storage.items[ITEM] = GetParam().item;
    BrowserKeyValueStore store{storage, notices};
    EXPECT_EQ(store.GetInt("level", 0), 20);
    EXPECT_EQ(store.GetString("reward", ""), "2024,5,2");
    EXPECT_FALSE(store.HasKey("gold"));
    EXPECT_THAT(notices.str(), HasSubstr(GetParam().told));
    EXPECT_EQ(store.SaveProblem(), "");
    EXPECT_EQ(SetAsideCount(), 0u) << "nothing to set aside";

    // Any change writes the save out whole, which repairs the stored text too: layout 7 or a
    // missing layout becomes 1, and the odd gold is gone.
    store.SetInt("power", 4);
    EXPECT_EQ(Saved()["layout"], 1);
    EXPECT_EQ(Saved()["entries"]["level"], 20);
    EXPECT_FALSE(Saved()["entries"].contains("gold"));
}

// 3000000000 is above 2147483647, the largest 32-bit signed integer. It is given as 3e9 and as
// plain digits because JSON parses these to different number types, and the warning shows each in
// its own form.
INSTANTIATE_TEST_SUITE_P(
    Values, BrowserOddValueTest,
    ::testing::Values(
        OddValue{"GoldBeyond32Bits",
                 R"({"layout": 1, "entries": {"level": 20, "gold": 3e9, "reward": "2024,5,2"}})",
                 R"("gold" (3000000000.0))"},
        OddValue{
            "GoldBeyond32BitsAsAnInteger",
            R"({"layout": 1, "entries": {"level": 20, "gold": 3000000000, "reward": "2024,5,2"}})",
            R"("gold" (3000000000))"},
        OddValue{"HalfAGold",
                 R"({"layout": 1, "entries": {"level": 20, "gold": 1.5, "reward": "2024,5,2"}})",
                 R"("gold" (1.5))"},
        OddValue{"GoldAsAList",
                 R"({"layout": 1, "entries": {"level": 20, "gold": [1], "reward": "2024,5,2"}})",
                 R"("gold" ([1]))"},
        OddValue{"AnUnknownLayout",
                 R"({"layout": 7, "entries": {"level": 20, "reward": "2024,5,2"}})",
                 "layout number (7)"},
        OddValue{"NoLayout", R"({"entries": {"level": 20, "reward": "2024,5,2"}})",
                 "layout number (none)"}),
    [](const ::testing::TestParamInfo<OddValue>& odd) { return std::string(odd.param.name); });

// A damaged item with the storage full was once written over by the next save.
TEST_F(BrowserKeyValueStoreTest, ADamagedItemIsNeverWrittenOverBeforeItIsKeptAside) {
    storage.items[ITEM] = R"({"layout": 1, "entr)";
    storage.refuseWrites = FULL;
    BrowserKeyValueStore store{storage, notices};
    // The item was found damaged on construction, but the full storage also refuses the copy, so
    // the store has to report a problem.
    EXPECT_THAT(store.SaveProblem(), HasSubstr("the damaged save cannot be kept aside"));
    store.SetInt("music volume", 50);
    // The new volume stays in memory only; writing it now would destroy the sole copy of the
    // damaged text.
    EXPECT_EQ(storage.items.at(ITEM), R"({"layout": 1, "entr)");

    storage.refuseWrites.clear();
    // With room again, one retry does both steps: the damaged text is kept aside, then the waiting
    // volume is saved.
    store.RetrySave();
    EXPECT_EQ(store.SaveProblem(), "");
    ASSERT_EQ(SetAsideCount(), 1u);
    EXPECT_EQ(Saved()["entries"]["music volume"], 50);
    EXPECT_THAT(notices.str(), HasSubstr("could not be read (it is not JSON)"));
}

TEST_F(BrowserKeyValueStoreTest, ARefusedWriteIsKeptSaidAndTriedAgain) {
    BrowserKeyValueStore store{storage, notices};
    store.SetInt("level", 1);
    storage.refuseWrites = FULL;
    // Both values of the batch and the reward after it are refused, so the storage stays at level
    // 1 while reads already give 2.
    store.Commit(KeyValueBatch().SetInt("level", 2).SetInt("gold", 30));
    store.SetString("reward", "2024,5,2");
    EXPECT_EQ(store.SaveProblem(), FULL);
    EXPECT_EQ(store.GetInt("level", 0), 2);
    EXPECT_EQ(Saved()["entries"]["level"], 1);

    storage.refuseWrites.clear();
    // Needs no new change: the retry writes everything held back since the refusal.
    store.RetrySave();
    EXPECT_EQ(store.SaveProblem(), "");
    EXPECT_EQ(Saved()["entries"]["level"], 2);
    EXPECT_EQ(Saved()["entries"]["gold"], 30);
    const std::string said = notices.str();
    // The second refused write adds no line of its own, so a full storage does not fill the
    // notices.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2)
        << "once refused, once saved: " << said;
}

TEST_F(BrowserKeyValueStoreTest, StorageRefusedAsAWholeIsSaidForTheWholeSession) {
    storage.refuseAccess = true;
    BrowserKeyValueStore store{storage, notices};
    store.SetInt("level", 3);
    // A retry cannot help here: the problem stays reported and the level lives in memory only.
    store.RetrySave();
    EXPECT_EQ(store.GetInt("level", 0), 3);
    EXPECT_EQ(store.SaveProblem(), "the browser does not let the game use its storage");
    EXPECT_TRUE(storage.items.empty());
}

}  // namespace
}  // namespace engine
