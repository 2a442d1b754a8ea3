#pragma once

#include <functional>
#include <string>
#include <vector>

namespace solve {

// Runs task(0) ... task(count - 1), each in a child process of its own, at most `jobs` at a
// time. Returns the text
// each task returned, in task order; a child that died without finishing gives "".
std::vector<std::string> RunInChildren(int count, int jobs,
                                       const std::function<std::string(int)>& task);

}  // namespace solve
