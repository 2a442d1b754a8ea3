// Tasks in child processes: all of them run however few processes or files the system has to
// spare, each result in its own place.
#include "app/solve/child_processes.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

std::string Square(int task) {
    return std::to_string(task * task);
}

TEST(ChildProcesses, EachTaskGivesItsOwnResult) {
    EXPECT_EQ(solve::RunInChildren(5, 2, Square),
              (std::vector<std::string>{"0", "1", "4", "9", "16"}));
}

// With files for one pipe only, the tasks wait for one another instead of stopping the tool.
TEST(ChildProcesses, TooFewFilesForEveryJobRunTheTasksInTurn) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Standard input, output and error, and room for one pipe's two ends.
        close_range(3, ~0U, 0);
        const rlimit files{5, 5};
        setrlimit(RLIMIT_NOFILE, &files);
        const std::vector<std::string> results = solve::RunInChildren(3, 3, Square);
        _exit(results == std::vector<std::string>{"0", "1", "4"} ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a task's result is missing or wrong";
}

// With no file left for any pipe, each task is reported and gets no result; nothing aborts.
TEST(ChildProcesses, NoFileForAnyPipeLeavesEveryResultEmpty) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close_range(3, ~0U, 0);
        const rlimit files{3, 3};
        setrlimit(RLIMIT_NOFILE, &files);
        const std::vector<std::string> results = solve::RunInChildren(2, 2, Square);
        _exit(results == std::vector<std::string>{"", ""} ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
