/*
 * Redirects HOME and XDG_DATA_HOME to check which folder save data goes to, and that a
 * default-constructed store creates its file there. The environment belongs to the whole process,
 * so each ScopedEnvironment applies its value on construction and puts the old state back on
 * destruction. An override must therefore be alive while the folder is looked up or the store is
 * opened.
 */
#include "engine/storage/user_data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/storage/sqlite/sqlite_key_value_store.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

// Sets (or, given nullptr, clears) an environment variable for the test's lifetime.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because the setenv or unsetenv in Apply may
        // invalidate the pointer from getenv.
        if (const char* old = std::getenv(name); old != nullptr) {
            previous_ = old;
        }
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(previous_ ? previous_->c_str() : nullptr); }

private:
    void Apply(const char* value) {
        if (value != nullptr) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }

    const char* name_;
    std::optional<std::string> previous_;
};

TEST(UserDataFolder, PrefersAnAbsoluteXdgDataHomeElseTheHomeFolder) {
    ScopedEnvironment home{"HOME", "/home/player"};
    struct Case {
        const char* dataHome;
        const char* folder;
    };
    for (const Case& c : {
             Case{"/data/player", "/data/player/merge-cars"},
             Case{nullptr, "/home/player/.local/share/merge-cars"},
             Case{"", "/home/player/.local/share/merge-cars"},
             Case{"relative/data", "/home/player/.local/share/merge-cars"},
         }) {
        ScopedEnvironment dataHome{"XDG_DATA_HOME", c.dataHome};
        EXPECT_EQ(UserDataFolder(), std::filesystem::path{c.folder})
            << "XDG_DATA_HOME=" << (c.dataHome ? c.dataHome : "(unset)");
    }
}

TEST(UserDataFolder, TheDefaultStoreCreatesItsFolderAndSaveFile) {
    TemporaryFolder folder;
    ScopedEnvironment dataHome{"XDG_DATA_HOME", folder.Path().c_str()};
    ASSERT_EQ(SqliteKeyValueStore::DefaultFile(), folder.Path() / "merge-cars" / "save.db");
    {
        SqliteKeyValueStore store;
        store.SetInt("level", 2);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "merge-cars" / "save.db"));
    // The first store is destroyed at the end of its block, so this new one has to read 2 from the
    // file; the fallback 0 would mean nothing was kept.
    EXPECT_EQ(SqliteKeyValueStore{}.GetInt("level", 0), 2);
}

}  // namespace
}  // namespace engine
