// A save path that is not a save file of the game's is refused whole: one message, nothing
// renamed, nothing created.
#include "engine/storage/save_path.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "engine/storage/sqlite/sqlite_key_value_store.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/without_root_rights.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// Every path below folder, folders included.
std::set<std::filesystem::path> Everything(const std::filesystem::path& folder) {
    // Holds paths only, not contents or file types. A set makes two listings comparable whatever
    // order the iterator visits them in, and a rename shows up as one path lost and one gained.
    std::set<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
        found.insert(entry.path());
    }
    return found;
}

// One kind of path the store must refuse. The parameterised test calls make inside its own
// temporary folder, so no case sees another's files.
struct Refused {
    const char* name;
    // Makes the path in folder that the store is given.
    std::function<std::filesystem::path(const std::filesystem::path& folder)> make;
    // Only a part of the message: the test looks for it with HasSubstr, alongside the path itself.
    const char* told;
};

class SavePathRefusedTest : public ::testing::TestWithParam<Refused> {};

TEST_P(SavePathRefusedTest, IsToldAndLeftAsItWas) {
    TemporaryFolder folder;
    const std::filesystem::path path = GetParam().make(folder.Path());
    // Taken after make has run and before the store is constructed, so the case's own files count
    // as already there and any difference later comes from the store.
    const std::set<std::filesystem::path> before = Everything(folder.Path());

    std::ostringstream notices;
    try {
        SqliteKeyValueStore store{path, notices};
        // Reached only if the constructor did not throw. FAIL also leaves the test, so the
        // comparisons below run only after a refusal.
        FAIL() << "the store opened " << path;
    } catch (const SaveFileRefused& e) {
        EXPECT_THAT(e.what(), HasSubstr(path.string()));
        EXPECT_THAT(e.what(), HasSubstr(GetParam().told));
        EXPECT_THAT(e.what(), HasSubstr("nothing was changed"));
    }
    EXPECT_EQ(Everything(folder.Path()), before) << "nothing renamed, nothing created";
    // A refusal travels in the exception alone; the stream given for notices stays empty.
    EXPECT_EQ(notices.str(), "");
}

std::filesystem::path AFolderWithAFile(const std::filesystem::path& folder) {
    const std::filesystem::path save = folder / "save.db";
    std::filesystem::create_directory(save);
    // The file inside lets the recursive listing notice a change within the folder as well as a
    // rename of the folder itself.
    std::ofstream{save / "photo.png"} << "not ours";
    return save;
}

std::filesystem::path AFifo(const std::filesystem::path& folder) {
    const std::filesystem::path save = folder / "save.db";
    // Nothing holds the other end of this fifo, so a plain blocking open for reading would wait
    // forever instead of failing.
    mkfifo(save.c_str(), 0600);
    return save;
}

// As root, --save /dev/null once moved the system's /dev/null aside; a link to it stands in here.
std::filesystem::path ALinkToADevice(const std::filesystem::path& folder) {
    const std::filesystem::path save = folder / "save.db";
    // The listing sees the link, while the expected "is a device" describes its target, so the
    // path has to be judged by what it leads to.
    std::filesystem::create_symlink("/dev/null", save);
    return save;
}

// The lambda's name ends the test's name, as in
// NotASaveFile/SavePathRefusedTest.IsToldAndLeftAsItWas/Fifo, so each must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(NotASaveFile, SavePathRefusedTest,
                         ::testing::Values(Refused{"Folder", AFolderWithAFile, "is a folder"},
                                           Refused{"Fifo", AFifo, "is a fifo"},
                                           Refused{"Device", ALinkToADevice, "is a device"}),
                         [](const ::testing::TestParamInfo<Refused>& refused) {
                             return std::string{refused.param.name};
                         });

TEST(SavePathRefused, TheDeviceItselfIsLeftAlone) {
    EXPECT_THROW(SqliteKeyValueStore("/dev/null"), SaveFileRefused);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

using testing_support::WithoutRootRights;

struct NoAccess {
    const char* name;
    // Only the owner's bits are used, which is why the file's owner matters in the test.
    mode_t mode;
    const char* told;
};

class SaveFileAccessTest : public ::testing::TestWithParam<NoAccess> {};

// A save the game may not write was once moved aside as "damaged"; now the message says what it
// is and the file stays where it was, as it was.
TEST_P(SaveFileAccessTest, IsRefusedNotMovedAside) {
    TemporaryFolder folder;
    // With the folder open to everyone, the file's own mode is what stands in the way, and moving
    // the file aside would still be possible.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    const std::filesystem::path file = folder.Path() / "save.db";
    {
        // The store is a temporary, closed at the end of its statement, so the save is complete
        // before its owner and mode change.
        std::ostringstream notices;
        SqliteKeyValueStore{file, notices}.SetInt("level", 6);
    }
    chown(file.c_str(), 65534, 65534);
    chmod(file.c_str(), GetParam().mode);
    const std::set<std::filesystem::path> before = Everything(folder.Path());

    const std::string told = GetParam().told;
    // The outcome comes back as a number rather than through assertions in the lambda, and is
    // checked once below.
    const int status = WithoutRootRights([&file, &told] {
        std::ostringstream notices;
        try {
            SqliteKeyValueStore store{file, notices};
        } catch (const SaveFileRefused& e) {
            const std::string message = e.what();
            return message.find(told) != std::string::npos &&
                           message.find(file.string()) != std::string::npos
                       ? 0
                       : 2;
        }
        return 1;
    });
    EXPECT_EQ(status, 0) << "0 refused with the message, 1 opened, 2 another message";
    EXPECT_EQ(Everything(folder.Path()), before);
    // The owner needs both rights again, or this reopening would be refused too. Reading 6 back
    // shows the content survived, which the listing of paths cannot.
    chmod(file.c_str(), 0600);
    std::ostringstream notices;
    EXPECT_EQ(SqliteKeyValueStore(file, notices).GetInt("level", 0), 6);
}

// Octal modes: 0400 lets the owner read but not write, 0200 write but not read, 0000 neither. With
// both rights missing, the message is expected to name reading.
INSTANTIATE_TEST_SUITE_P(Modes, SaveFileAccessTest,
                         ::testing::Values(NoAccess{"ReadOnly", 0400, "is read-only"},
                                           NoAccess{"Unreadable", 0200, "cannot be read"},
                                           NoAccess{"NoAccess", 0000, "cannot be read"}),
                         [](const ::testing::TestParamInfo<NoAccess>& access) {
                             return std::string{access.param.name};
                         });

}  // namespace
}  // namespace engine
