#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace solve {

// A command line a level tool cannot use; the message says which flag and what it takes.
class FlagError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "--name value" pairs of a level tool's command line.
class ToolFlags {
public:
    // Reads args; every flag must be one of `known` and take a value.
    ToolFlags(const std::vector<std::string>& args, const std::vector<std::string>& known);

    bool Has(const std::string& flag) const { return values_.count(flag) > 0; }
    std::string Text(const std::string& flag, const std::string& fallback) const;
    // A whole number within [min, max]; fallback when the flag is absent.
    long long Number(const std::string& flag, long long fallback, long long min,
                     long long max) const;
    // "A-B" or "A": the whole numbers from A to B, each within [min, max].
    std::vector<long long> Range(const std::string& flag, long long fallback, long long min,
                                 long long max) const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace solve
