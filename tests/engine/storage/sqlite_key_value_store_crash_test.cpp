#include <gtest/gtest.h>

#include <sstream>

#include "engine/storage/sqlite/sqlite_key_value_store.h"
#include "tests/support/reporting_child.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

// A child process saves a counter again and again and reports each Set that has returned
// through a pipe; the parent kills it with SIGKILL at once, most likely in the middle of the
// next write. Every reported value must be on disk, and the interrupted write must leave a
// good file behind.
TEST(SqliteKeyValueStoreCrash, AReturnedSetSurvivesTheProcessBeingKilled) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "save.db";
    constexpr int REPORTS_BEFORE_KILL = 25;

    testing_support::ReportingChild child(
        [&file](const testing_support::ReportingChild::Report& saved) {
            SqliteKeyValueStore store{file};
            for (int count = 1;; ++count) {
                store.SetInt("gold", count);
                store.SetString("reward", std::to_string(count));
                saved();
            }
        });
    const long reported = child.Read(REPORTS_BEFORE_KILL);
    ASSERT_TRUE(child.Kill());
    ASSERT_EQ(reported, REPORTS_BEFORE_KILL) << "the child stopped before it was killed";

    std::ostringstream notices;
    SqliteKeyValueStore reopened{file, notices};
    EXPECT_EQ(notices.str(), "") << "the interrupted write must not damage the file";
    const int gold = reopened.GetInt("gold", 0);
    EXPECT_GE(gold, REPORTS_BEFORE_KILL);
    // Each key's write is whole: the counter in "reward" is the same as in "gold", or one
    // behind when the kill fell between the two writes.
    const int reward = std::stoi(reopened.GetString("reward", "0"));
    EXPECT_TRUE(reward == gold || reward == gold - 1) << "gold " << gold << ", reward " << reward;
}

}  // namespace
}  // namespace engine
