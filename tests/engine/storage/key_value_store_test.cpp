// Behaviour every key-value store shares, run against each implementation.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "engine/storage/memory_key_value_store.h"
#include "engine/storage/sqlite/sqlite_key_value_store.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

// Both makers offer the same Make, which lets the fixture build either store without knowing which
// one it has.
struct MemoryStoreMaker {
    std::unique_ptr<KeyValueStore> Make() { return std::make_unique<MemoryKeyValueStore>(); }
};

struct SqliteStoreMaker {
    // The maker owns the folder and the stream so that both last as long as the store that was
    // given them.
    TemporaryFolder folder;
    std::ostringstream notices;
    std::unique_ptr<KeyValueStore> Make() {
        return std::make_unique<SqliteKeyValueStore>(folder.Path() / "save.db", notices);
    }
};

template <typename Maker>
class KeyValueStoreTest : public ::testing::Test {
protected:
    // Must stay declared before made: the initialiser of made calls it, and members are destroyed
    // in reverse, so the store closes before its folder goes.
    Maker maker;
    std::unique_ptr<KeyValueStore> made = maker.Make();
};

using Makers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
TYPED_TEST_SUITE(KeyValueStoreTest, Makers);

TYPED_TEST(KeyValueStoreTest, AbsentKeysGiveTheDefaults) {
    // The fixture is a template base class, so its member is found only through this.
    KeyValueStore& store = *this->made;
    EXPECT_FALSE(store.HasKey("gold"));
    // A default other than 0 shows that the caller's value comes back and not merely a zero.
    EXPECT_EQ(store.GetInt("gold", 17), 17);
    EXPECT_EQ(store.GetString("reward", "none"), "none");
}

TYPED_TEST(KeyValueStoreTest, IntegersRoundTripAndOverwrite) {
    KeyValueStore& store = *this->made;
    for (const int value :
         {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 42}) {
        store.SetInt("gold", value);
        // 7 is not among the values written, so a lost write cannot pass by returning the default.
        EXPECT_EQ(store.GetInt("gold", 7), value);
    }
    EXPECT_TRUE(store.HasKey("gold"));
    EXPECT_FALSE(store.HasKey("power"));
}

TYPED_TEST(KeyValueStoreTest, StringsRoundTripByteForByte) {
    KeyValueStore& store = *this->made;
    // The last value states its length, 3 + 1 + 6 = 10 bytes, because a string made from the
    // literal alone would end at the nul.
    for (const std::string& value :
         {std::string{"2021,3,5"}, std::string{}, std::string{"it's \"quoted\"; DROP TABLE x;--"},
          std::string{"gasolina \xE2\x9B\xBD"}, std::string{"nul\0inside", 10}}) {
        store.SetString("reward", value);
        EXPECT_EQ(store.GetString("reward", "default"), value);
    }
    // The empty string is a value, not an absent key.
    store.SetString("reward", "");
    EXPECT_TRUE(store.HasKey("reward"));
}

TYPED_TEST(KeyValueStoreTest, AKeyKeepsTheTypeLastWritten) {
    KeyValueStore& store = *this->made;
    store.SetString("level", "12");
    // Nothing is converted: reading the text "12" as an integer counts as absent and gives -1.
    EXPECT_EQ(store.GetInt("level", -1), -1);
    EXPECT_EQ(store.GetString("level", ""), "12");

    store.SetInt("level", 12);
    EXPECT_EQ(store.GetString("level", "none"), "none");
    EXPECT_EQ(store.GetInt("level", -1), 12);
}

TYPED_TEST(KeyValueStoreTest, KeysAreExactAndCaseSensitive) {
    KeyValueStore& store = *this->made;
    store.SetInt("gold help", 1);
    // The near misses are a longer word, another case and a bare prefix, so loose matching of any
    // of these kinds would fail.
    EXPECT_FALSE(store.HasKey("golder help"));
    EXPECT_FALSE(store.HasKey("Gold help"));
    EXPECT_FALSE(store.HasKey("gold"));
    EXPECT_EQ(store.GetInt("gold help", 0), 1);
}

TYPED_TEST(KeyValueStoreTest, ABatchWritesEveryValueAndTheLastWriteOfAKeyWins) {
    KeyValueStore& store = *this->made;
    // Stored as an integer first, so the batch has to replace the type of the key as well as its
    // value.
    store.SetInt("level", 2);
    store.Commit(KeyValueBatch{}
                     .SetInt("gold", 5)
                     .SetString("reward", "2021,3,6")
                     .SetInt("gold", 7)
                     .SetString("level", "text now"));
    EXPECT_EQ(store.GetInt("gold", 0), 7);
    EXPECT_EQ(store.GetString("reward", ""), "2021,3,6");
    EXPECT_EQ(store.GetString("level", ""), "text now");
    EXPECT_EQ(store.GetInt("level", -1), -1);

    store.Commit(KeyValueBatch{});
    EXPECT_EQ(store.GetInt("gold", 0), 7) << "an empty batch changes nothing";
}

}  // namespace
}  // namespace engine
