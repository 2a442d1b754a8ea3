#pragma once

#include <functional>
#include <string>
#include <vector>

namespace solve {

// Runs task(0) ... task(count - 1), each in a child process of its own, at most `jobs` at a
// time. Returns the text each task returned, in task order; a child that died without finishing
// gives "". When the system has no process to spare, a task waits for a running one to end, or,
// with none running, gets "" and a line on standard error; signals interrupt nothing.
// beforeStart(i), when given, runs in this process just before task i's child is forked, so
// that the child starts from what it prepared.
std::vector<std::string> RunInChildren(int count, int jobs,
                                       const std::function<std::string(int)>& task,
                                       const std::function<void(int)>& beforeStart = {});

}  // namespace solve
