/*
 * Writes the result of one job as a JSON line and gathers a file of such lines back into a list
 * indexed by job number. Malformed, unknown or repeated jobs stop the reading with an error that
 * names the line, while absent ones are only reported and left as "".
 */
#include "app/solve/job_results.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace solve {

std::string JobResultLine(long long job, const std::string& result) {
    // The result is parsed first so that it nests as an object, not as an escaped string; text
    // that is no JSON throws here.
    return nlohmann::json{{"job", job}, {"result", nlohmann::json::parse(result)}}.dump() + '\n';
}

std::vector<std::string> ReadJobResults(const std::string& path, std::size_t count) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read the job results \"" + path + "\"");
    }
    std::vector<std::string> results(count);
    std::vector<bool> given(count, false);
    std::string text;
    // Blank lines are skipped but still counted, so the number matches the line in the file.
    for (int number = 1; std::getline(in, text); ++number) {
        if (text.empty()) {
            continue;
        }
        const std::string where = path + " line " + std::to_string(number);
        // Parsing without exceptions gives a discarded value for bad text, which the object test
        // below turns into the error with the line's place. A negative job number is refused there
        // too.
        const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
        if (!line.is_object() || !line.contains("job") || !line["job"].is_number_unsigned() ||
            !line.contains("result") || !line["result"].is_object()) {
            throw std::runtime_error(where + " is no job result: {\"job\": K, \"result\": {...}}");
        }
        const auto job = line["job"].get<std::size_t>();
        if (job >= count) {
            throw std::runtime_error(where + ": there is no job " + std::to_string(job) +
                                     " of these flags (" + std::to_string(count) + " jobs)");
        }
        if (given[job]) {
            throw std::runtime_error(where + ": job " + std::to_string(job) + " given twice");
        }
        given[job] = true;
        results[job] = line["result"].dump();
    }
    // getline stops alike at the end of the file and on a read error; only this tells them apart.
    if (in.bad()) {
        throw std::runtime_error("reading the job results \"" + path + "\" failed");
    }
    std::string missing;
    int missed = 0;
    for (std::size_t job = 0; job < count; ++job) {
        if (!given[job]) {
            // Names the first ten and counts on: with 12 missing, ten numbers are printed, then "
            // ...".
            missing += (missed++ < 10 ? " " + std::to_string(job) : std::string());
        }
    }
    if (missed > 0) {
        std::cerr << "balance: " << missed << " of " << count
                  << " jobs have no result and count as failed:" << missing
                  << (missed > 10 ? " ..." : "") << '\n';
    }
    return results;
}

}  // namespace solve
