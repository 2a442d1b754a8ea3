/*
 * Turns the runner's command line into a SimOptions, or throws a UsageError that names the flag at
 * fault. Arguments are read left to right in flag and value pairs, and a flag given twice keeps
 * its last value. Numbers go through one strict parser, and the check of flags that clash with a
 * replay waits until all are read, so their order does not matter.
 */
#include "app/sim/sim_options.h"

#include <algorithm>
#include <charconv>

namespace sim {
namespace {

// The whole text must be the number: "12x" stops at the x and is refused, as are an empty text, a
// leading space or plus sign, and a value too large for T. For the unsigned seeds a minus sign is
// refused too.
template <typename T>
T ParseNumber(const std::string& flag, const std::string& text, T min) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min) {
        throw UsageError(flag + " takes a whole number of at least " + std::to_string(min) +
                         ", not \"" + text + "\"");
    }
    return value;
}

}  // namespace

SimOptions ParseSimOptions(const std::vector<std::string>& args, const std::string& defaultAssets) {
    SimOptions options;
    options.assets = defaultAssets;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // The one flag without a value, so it is handled before the check for a following argument
        // and may stand last.
        if (flag == "--bot") {
            options.bot = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            throw UsageError(flag.rfind("--", 0) == 0 ? flag + " needs a value"
                                                      : "unknown argument \"" + flag + "\"");
        }
        // Steps past the value, so the loop's own increment lands on the next flag.
        const std::string& value = args[++i];
        if (flag == "--assets") {
            options.assets = value;
        } else if (flag == "--levels") {
            options.levels = value;
        } else if (flag == "--save") {
            // An empty name would mean no --save at all: progress the run was told to keep.
            if (value.empty()) {
                throw UsageError("--save takes a file name, not \"\"");
            }
            options.save = value;
        } else if (flag == "--today") {
            options.today = engine::CalendarDate::FromIso(value);
            // FromIso gives an empty optional for a text it cannot read, which would otherwise
            // pass for no date given.
            if (!options.today) {
                throw UsageError("--today takes a date as YYYY-MM-DD, not \"" + value + "\"");
            }
        } else if (flag == "--seed") {
            options.seed = ParseNumber<std::uint64_t>(flag, value, 0);
        } else if (flag == "--level-seed") {
            options.levelSeed = ParseNumber<std::uint64_t>(flag, value, 0);
        } else if (flag == "--script") {
            options.script = value;
        } else if (flag == "--frames") {
            // 0 frames would not even start the game up, and report a save it never read.
            options.frames = ParseNumber<long long>(flag, value, 1);
        } else if (flag == "--trace") {
            options.trace = value;
        } else if (flag == "--level") {
            options.level = ParseNumber<int>(flag, value, 0);
        } else if (flag == "--tier") {
            options.tier = ParseNumber<int>(flag, value, 0);
            // ParseNumber checks only the lower bound, so the upper one is checked here.
            if (*options.tier > 2) {
                throw UsageError("--tier takes 0, 1 or 2, not \"" + value + "\"");
            }
        } else if (flag == "--replay") {
            options.replay = value;
        } else if (flag == "--size") {
            // Splits at the first x: "540x960" gives 540 and 960. A missing side or a second x, as
            // in "540x960x2", leaves a part that ParseNumber refuses.
            const std::size_t x = value.find('x');
            if (x == std::string::npos) {
                throw UsageError("--size takes WIDTHxHEIGHT in pixels, e.g. 540x960");
            }
            options.screen = {ParseNumber<int>(flag, value.substr(0, x), 1),
                              ParseNumber<int>(flag, value.substr(x + 1), 1)};
        } else {
            throw UsageError("unknown flag \"" + flag + "\"");
        }
    }
    // A replay plays its own level, tier, seed and shots.
    if (!options.replay.empty() && (options.bot || !options.script.empty() || options.level ||
                                    options.tier || options.seed != 0 || options.levelSeed)) {
        // Flags that do not change what is played, such as --frames, --trace and --size, may still
        // go with a replay.
        throw UsageError(
            "--replay plays the code's own level, tier, seed and shots: it takes no "
            "--bot, --script, --level, --tier, --seed or --level-seed");
    }
    return options;
}

std::string SimUsage() {
    return "usage: sim [--assets DIR] [--levels FILE] [--save FILE] [--today YYYY-MM-DD]\n"
           "           [--seed N] [--level-seed N] [--script FILE] [--bot] [--frames N]\n"
           "           [--trace FILE|-]\n"
           "           [--size WxH] [--level N] [--tier 0|1|2] [--replay CODE]\n";
}

// Looks only for the exact words and parses nothing, so it can be asked before ParseSimOptions,
// which would refuse --help as it does other flags it does not know.
bool AsksForHelp(const std::vector<std::string>& args) {
    return std::find_if(args.begin(), args.end(), [](const std::string& arg) {
               return arg == "--help" || arg == "-h";
           }) != args.end();
}

}  // namespace sim
