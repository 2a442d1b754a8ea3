#include "engine/storage/sqlite/sqlite_key_value_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/save_path.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// The file must exist, since file_size throws otherwise. Binary mode keeps the bytes exact, which
// the comparison of damaged files relies on.
std::string ReadBytes(const std::filesystem::path& file) {
    std::string bytes(std::filesystem::file_size(file), '\0');
    std::ifstream in{file, std::ios::binary};
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes,
                std::streamoff offset = 0) {
    // Opening for reading and writing together keeps the old contents, so a write at an offset
    // changes only those bytes; writing mode alone would empty the file. This mode fails when the
    // file does not exist, hence the second attempt.
    std::fstream out{file, std::ios::binary | std::ios::in | std::ios::out};
    if (!out) {
        // Creates the missing file, even if there are no bytes to write; a successful open also
        // clears the earlier failure.
        out.open(file, std::ios::binary | std::ios::out);
    }
    out.seekp(offset);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The files next to file whose names start with "<file name>.damaged-".
std::vector<std::filesystem::path> SetAside(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> found;
    const std::string prefix = file.filename().string() + ".damaged-";
    for (const auto& entry : std::filesystem::directory_iterator{file.parent_path()}) {
        if (entry.path().filename().string().starts_with(prefix)) {
            found.push_back(entry.path());
        }
    }
    // A directory is listed in no fixed order, so sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

class SqliteKeyValueStoreTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    // Uses folder, which therefore has to be declared first.
    std::filesystem::path file = folder.Path() / "save.db";
    std::ostringstream notices;
};

TEST_F(SqliteKeyValueStoreTest, ValuesSurviveClosingAndReopening) {
    {
        SqliteKeyValueStore store{file, notices};
        store.SetInt("level", 3);
        store.SetInt("level", 4);
        store.SetInt("gold", -5);
        store.SetString("reward", "2021,3,6");
    }
    SqliteKeyValueStore reopened{file, notices};
    EXPECT_EQ(reopened.GetInt("level", 0), 4);
    EXPECT_EQ(reopened.GetInt("gold", 0), -5);
    EXPECT_EQ(reopened.GetString("reward", ""), "2021,3,6");
    EXPECT_FALSE(reopened.HasKey("power"));
    EXPECT_EQ(notices.str(), "") << "a healthy file needs no word to the player";
}

TEST_F(SqliteKeyValueStoreTest, OnlyAThrowawayFileSkipsTheSyncAndStillKeepsItsValues) {
    {
        SqliteKeyValueStore store{file, notices};
        EXPECT_TRUE(store.SyncsEverySet()) << "the player's save syncs every Set";
    }
    {
        // Opens the path the first store has just used, so that the last opening below can show
        // that the setting does not stick to the file.
        SqliteKeyValueStore throwaway{file, notices, SaveDurability::THROWAWAY};
        EXPECT_FALSE(throwaway.SyncsEverySet());
        throwaway.SetInt("level", 7);
        EXPECT_EQ(throwaway.GetInt("level", 0), 7);
    }
    SqliteKeyValueStore reopened{file, notices};
    EXPECT_EQ(reopened.GetInt("level", 0), 7) << "a clean close keeps a throwaway file's values";
    EXPECT_TRUE(reopened.SyncsEverySet()) << "durability is chosen per opening, not stored";
    EXPECT_EQ(notices.str(), "");
}

TEST_F(SqliteKeyValueStoreTest, CreatesMissingFoldersAndAcceptsAnEmptyFile) {
    const std::filesystem::path nested = folder.Path() / "a" / "b" / "save.db";
    {
        // Neither a nor b exists yet, so the store has to make both before the file can be
        // created.
        SqliteKeyValueStore store{nested, notices};
        store.SetInt("gold", 9);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(nested));

    // A zero-byte file is what SQLite itself leaves when a new file was never written to.
    WriteBytes(file, "");
    SqliteKeyValueStore store{file, notices};
    store.SetInt("gold", 1);
    // The first store is still open here, so its value must already be visible to a second one.
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ((SqliteKeyValueStore{file, notices}.GetInt("gold", 0)), 1);
    EXPECT_EQ(notices.str(), "");
    EXPECT_TRUE(SetAside(file).empty());
}

// Each way of spoiling a save file, applied to a path that holds a good save.
struct Damage {
    const char* name;
    void (*apply)(const std::filesystem::path& file);
};

class SqliteKeyValueStoreDamageTest : public SqliteKeyValueStoreTest,
                                      public ::testing::WithParamInterface<Damage> {};

TEST_P(SqliteKeyValueStoreDamageTest, MovesTheFileAsideSaysSoOnceAndStartsFresh) {
    {
        SqliteKeyValueStore good{file, notices};
        good.SetInt("level", 8);
    }
    GetParam().apply(file);
    const std::string damagedBytes = ReadBytes(file);

    {
        SqliteKeyValueStore store{file, notices};
        EXPECT_FALSE(store.HasKey("level"));
        EXPECT_EQ(store.GetInt("level", 0), 0);
        store.SetInt("gold", 30);
    }

    const std::vector<std::filesystem::path> aside = SetAside(file);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), damagedBytes) << "the old file must be kept as it was";

    const std::string message = notices.str();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_THAT(message, HasSubstr(file.string()));
    EXPECT_THAT(message, HasSubstr(aside[0].string()));
    EXPECT_THAT(message, HasSubstr("default values"));

    // The fresh file is a good save from now on: reopening it is silent and keeps new values.
    notices.str("");
    SqliteKeyValueStore reopened{file, notices};
    EXPECT_EQ(reopened.GetInt("gold", 0), 30);
    EXPECT_EQ(notices.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Damages, SqliteKeyValueStoreDamageTest,
    ::testing::Values(
        Damage{"GarbageBytes",
               [](const std::filesystem::path& file) {
                   // Removed first because WriteBytes overwrites in place: a longer old file would
                   // keep its tail behind these 3000 + 15 bytes.
                   std::filesystem::remove(file);
                   WriteBytes(file, std::string(3000, '\x5a') + "not a save file");
               }},
        Damage{"HeaderOverwritten",
               [](const std::filesystem::path& file) { WriteBytes(file, "SQLite format 9\0", 0); }},
        // The table's page, past the 4096-byte header page: the file still opens, but
        // SQLite's integrity check fails.
        Damage{"TablePageOverwritten",
               [](const std::filesystem::path& file) {
                   // Covers exactly one page, bytes 4096 to 8191, and leaves the header page as
                   // SQLite wrote it.
                   WriteBytes(file, std::string(4096, '\xff'), 4096);
               }},
        // Found by the save file's fuzz target: a header SQLite cannot read
        // ("unsupported file format") once stopped the game as if unreadable.
        Damage{"UnsupportedFormat",
               [](const std::filesystem::path& file) {
                   // The good save is already at this path, and copy_file reports an error for an
                   // existing target unless told to overwrite it.
                   std::filesystem::copy_file(TEST_FIXTURES_DIR "/storage/unsupported_format.db",
                                              file,
                                              std::filesystem::copy_options::overwrite_existing);
               }},
        Damage{"AnotherProgramsDatabase",
               [](const std::filesystem::path& file) {
                   std::filesystem::copy_file(TEST_FIXTURES_DIR "/storage/other_layout.db", file,
                                              std::filesystem::copy_options::overwrite_existing);
               }}),
    [](const ::testing::TestParamInfo<Damage>& damage) { return std::string{damage.param.name}; });

// Play that could keep nothing once went on in memory for a whole session, with one line on
// standard error; now it does not start.
TEST_F(SqliteKeyValueStoreTest, WithoutAWritablePlaceTheSaveIsRefused) {
    // A plain file where the folder should be: nothing can be created below it.
    WriteBytes(folder.Path() / "blocked", "a file, not a folder");
    const std::filesystem::path impossible = folder.Path() / "blocked" / "save.db";

    try {
        SqliteKeyValueStore store{impossible, notices};
        FAIL() << "the store opened " << impossible;
    } catch (const SaveFileRefused& e) {
        EXPECT_THAT(e.what(), HasSubstr(impossible.string()));
        EXPECT_THAT(e.what(), HasSubstr("nothing was changed"));
    }
    EXPECT_EQ(notices.str(), "");
}

}  // namespace
}  // namespace engine
