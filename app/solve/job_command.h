#pragma once

#include <string>
#include <vector>

namespace solve {

// One line of a job list: the command that runs one job of this tool on any host that holds the
// same build and files at the same paths (GNU parallel, a cluster's job array). It is this
// program's own path, the "--flag value" pairs it was given less the flags named in `drop`, then
// the job's own pairs, each word quoted for the shell.
std::string JobCommand(const std::vector<std::string>& args, const std::vector<std::string>& drop,
                       const std::vector<std::string>& own);

}  // namespace solve
