// The solve tool as it is started: a folder for the scripts that cannot be made is told, and the
// tool ends with status 1 rather than aborting.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temporary_folder.h"

namespace {

TEST(SolveTool, AScriptsFolderThatCannotBeMadeIsToldAndFailsTheRun) {
    engine::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "a-file";
    std::ofstream(file) << "not a folder";
    const std::filesystem::path errors = folder.Path() / "errors.txt";
    const std::string command = std::string(SOLVE) +
                                " --levels " TEST_FIXTURES_DIR
                                "/levels/balance_faults.json --level 1 --seeds 1 "
                                "--scripts '" +
                                (file / "wins").string() + "' >/dev/null 2>'" + errors.string() +
                                "'";
    const int status = std::system(command.c_str());
    std::stringstream told;
    told << std::ifstream(errors).rdbuf();
    ASSERT_TRUE(WIFEXITED(status)) << told.str();
    EXPECT_EQ(WEXITSTATUS(status), 1) << told.str();
    EXPECT_NE(told.str().find("cannot make the folder \"" + file.string()), std::string::npos)
        << told.str();
}

}  // namespace
