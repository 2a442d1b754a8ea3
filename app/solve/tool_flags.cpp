/*
 * Turns a level tool's command line into a map from flag to value text. The constructor checks
 * only flag names and pairing, while numbers are parsed and held to their limits when Number or
 * Range reads them, so a malformed number surfaces at that call. Both failures throw FlagError.
 */
#include "app/solve/tool_flags.h"

#include <algorithm>
#include <charconv>

namespace solve {
namespace {

bool ParseWhole(const std::string& text, long long& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Refuses trailing text: "12x" parses as 12 but stops before the end. Empty, overflowing,
    // space-led or "+"-led text fails too.
    return ec == std::errc() && ptr == end;
}

}  // namespace

ToolFlags::ToolFlags(const std::vector<std::string>& args, const std::vector<std::string>& known) {
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& flag = args[i];
        if (std::find(known.begin(), known.end(), flag) == known.end()) {
            throw FlagError("unknown flag \"" + flag + "\"");
        }
        if (i + 1 >= args.size()) {
            throw FlagError(flag + " needs a value");
        }
        // A repeated flag keeps its last value.
        values_[flag] = args[i + 1];
    }
}

std::string ToolFlags::Text(const std::string& flag, const std::string& fallback) const {
    const auto it = values_.find(flag);
    return it == values_.end() ? fallback : it->second;
}

long long ToolFlags::Number(const std::string& flag, long long fallback, long long min,
                            long long max) const {
    const auto it = values_.find(flag);
    if (it == values_.end()) {
        return fallback;
    }
    long long value = 0;
    // The limits bind only given text; an absent flag's fallback is returned unchecked.
    if (!ParseWhole(it->second, value) || value < min || value > max) {
        throw FlagError(flag + " takes a whole number from " + std::to_string(min) + " to " +
                        std::to_string(max) + ", not \"" + it->second + "\"");
    }
    return value;
}

std::vector<long long> ToolFlags::Range(const std::string& flag, long long fallback, long long min,
                                        long long max) const {
    const auto it = values_.find(flag);
    if (it == values_.end()) {
        return {fallback};
    }
    const std::string& text = it->second;
    const std::size_t dash = text.find('-');
    long long first = 0;
    long long last = 0;
    // Without a dash both ends parse the same text, so "4" gives 4 to 4; "3-7" splits into "3" and
    // "7". A leading minus counts as the dash and leaves an empty first half, which is refused.
    const bool ok = dash == std::string::npos ? ParseWhole(text, first) && ParseWhole(text, last)
                                              : ParseWhole(text.substr(0, dash), first) &&
                                                    ParseWhole(text.substr(dash + 1), last);
    if (!ok || first < min || last > max || first > last) {
        throw FlagError(flag + " takes A or A-B, whole numbers from " + std::to_string(min) +
                        " to " + std::to_string(max) + ", not \"" + text + "\"");
    }
    std::vector<long long> values;
    for (long long v = first; v <= last; ++v) {
        values.push_back(v);
    }
    return values;
}

}  // namespace solve
