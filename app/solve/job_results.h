#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace solve {

// The results of a job list, one JSON line per job, in any order: {"job": K, "result": {...}}.

// The line a job prints: its number and its result (JSON text).
std::string JobResultLine(long long job, const std::string& result);

// The results in a file of such lines (several runs' output put together), by job number, for
// `count` jobs; a job with no line gets "", as a job that failed. Jobs without a result are
// named on standard error. Throws std::runtime_error for a line that is no result of these jobs
// (it names the line), a job given twice, or a file that cannot be read.
std::vector<std::string> ReadJobResults(const std::string& path, std::size_t count);

}  // namespace solve
