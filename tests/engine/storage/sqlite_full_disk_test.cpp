// A full disk: a save that cannot be written at the start is refused; a write that fails later is
// kept, read back, said, and written once there is room again. The disk is a small file system
// mounted for the test, which needs root's right to mount; elsewhere the tests are skipped.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/storage/save_path.h"
#include "engine/storage/sqlite/sqlite_key_value_store.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

class SqliteFullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=256k") != 0) {
            GTEST_SKIP() << "no small disk to fill: mounting one needs root's right to mount";
        }
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) {
            umount(folder.Path().c_str());
        }
    }

    // Writes a file until the disk is full.
    void Fill() const {
        std::ofstream filler(filler_, std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
            filler.flush();
        }
    }
    void MakeRoom() const { std::filesystem::remove(filler_); }

    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "save.db";
    std::ostringstream notices;

private:
    std::filesystem::path filler_ = folder.Path() / "filler";
    bool mounted_ = false;
};

TEST_F(SqliteFullDiskTest, ASaveOnAFullDiskIsRefusedAtTheStart) {
    SqliteKeyValueStore{file, notices}.SetInt("level", 3);
    Fill();
    try {
        SqliteKeyValueStore store{file, notices};
        FAIL() << "the store opened a save it could not write";
    } catch (const SaveFileRefused& e) {
        EXPECT_NE(std::string(e.what()).find("cannot be written"), std::string::npos) << e.what();
    }
    MakeRoom();
    EXPECT_EQ(SqliteKeyValueStore(file, notices).GetInt("level", 0), 3);
}

TEST_F(SqliteFullDiskTest, AWriteThatFailsIsKeptAndWrittenOnceThereIsRoom) {
    SqliteKeyValueStore store{file, notices};
    store.SetInt("level", 1);
    Fill();

    store.SetInt("level", 5);
    store.Commit(KeyValueBatch().SetInt("gold", 7).SetString("reward", "2024,5,2"));
    EXPECT_EQ(store.SaveProblem(), "the disk is full");
    EXPECT_EQ(store.GetInt("level", 0), 5) << "what could not be written is read back";
    EXPECT_EQ(store.GetString("reward", ""), "2024,5,2");
    EXPECT_TRUE(store.HasKey("gold"));
    store.RetrySave();
    EXPECT_EQ(store.SaveProblem(), "the disk is full");

    MakeRoom();
    store.RetrySave();
    EXPECT_EQ(store.SaveProblem(), "");
    const std::string said = notices.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2)
        << "once failing, once saved: " << said;

    const SqliteKeyValueStore reopened{file, notices};
    EXPECT_EQ(reopened.GetInt("level", 0), 5);
    EXPECT_EQ(reopened.GetInt("gold", 0), 7);
    EXPECT_EQ(reopened.GetString("reward", ""), "2024,5,2");
}

}  // namespace
}  // namespace engine
