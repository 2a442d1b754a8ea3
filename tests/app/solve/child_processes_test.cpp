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

// The results of `count` tasks run `jobs` at a time in a child of the test, which has standard
// input, output and error and room for `files` - 3 more files; empty when that child did not end
// by itself (an abort).
std::vector<std::string> ResultsWithFiles(unsigned files, int count, int jobs) {
    int back[2];  // the child's results come back through it
    if (::pipe(back) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        const int out = dup2(back[1], 3);
        close_range(4, ~0U, 0);
        const rlimit limit{files, files};
        setrlimit(RLIMIT_NOFILE, &limit);
        std::string said;
        for (const std::string& result : solve::RunInChildren(count, jobs, Square)) {
            said += result + "\n";
        }
        const ssize_t written = write(out, said.data(), said.size());
        _exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);
    }
    close(back[1]);
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = read(back[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(n));
    }
    close(back[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return {};
    }
    std::vector<std::string> results;
    for (std::size_t at = 0, end; (end = said.find('\n', at)) != std::string::npos; at = end + 1) {
        results.push_back(said.substr(at, end - at));
    }
    return results;
}

// With files for one pipe only, the tasks wait for one another instead of stopping the tool.
TEST(ChildProcesses, TooFewFilesForEveryJobRunTheTasksInTurn) {
    // Descriptor 3 holds the way back to the test: room for one pipe's two ends beside it.
    EXPECT_EQ(ResultsWithFiles(6, 3, 3), (std::vector<std::string>{"0", "1", "4"}));
}

// With no file left for any pipe, each task is reported and gets no result; nothing aborts.
TEST(ChildProcesses, NoFileForAnyPipeLeavesEveryResultEmpty) {
    EXPECT_EQ(ResultsWithFiles(4, 2, 2), (std::vector<std::string>{"", ""}));
}

}  // namespace
