/*
 * Builds the shell line that runs one job: this program's path, the kept flags, then the job's own
 * words.
 */
#include "app/solve/job_command.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace solve {
namespace {

std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) {
        // A single quote cannot stand inside single quotes, so it closes them, adds an escaped one
        // and reopens: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

}  // namespace

std::string JobCommand(const std::vector<std::string>& args, const std::vector<std::string>& drop,
                       const std::vector<std::string>& own) {
    std::error_code error;
    // The link gives the running binary's full path, whatever directory or name it was started by.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw std::runtime_error("cannot tell this program's own path for its job list");
    }
    std::string line = Quoted(self.string());
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (std::find(drop.begin(), drop.end(), args[i]) != drop.end()) {
            ++i;  // and its value
            continue;
        }
        line += " " + Quoted(args[i]);
    }
    for (const std::string& word : own) {
        line += " " + Quoted(word);
    }
    return line;
}

}  // namespace solve
