/*
 * Turns the command line into DesktopOptions in one pass. Flags known here are read and checked on
 * the spot, while everything else is collected in its order and handed to the headless runner's
 * parser at the end. Rules that join two flags are checked after the pass, so the flags may come
 * in either order. A bad value ends the parsing with sim::UsageError, and no options are returned.
 */
#include "app/desktop/desktop_options.h"

#include <charconv>
#include <string>

namespace desktop {
namespace {

constexpr int DEFAULT_BENCH_VEHICLES = 40;
constexpr long long MOST_BENCH_VEHICLES = 1000;
// One day, 86400 seconds; a watched script's run multiplies the value by 60 to get frames, at most
// 5184000.
constexpr long long MOST_GIVE_UP_SECONDS = 24 * 60 * 60;

// The number must fill the whole text: from_chars stops at the first character it cannot use, so
// "12x" leaves end short and is refused, as are an empty text, a leading space or plus sign, and a
// value too big for long long. "-1" does parse, and fails against least instead.
long long Count(const std::string& flag, const std::string& text, long long least = 1) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least) {
        throw sim::UsageError(flag + " takes a whole number of at least " + std::to_string(least) +
                              ", not \"" + text + "\"");
    }
    return value;
}

// TOP,BOTTOM,LEFT,RIGHT in pixels.
game::ScreenInsets Insets(const std::string& text) {
    long long sides[4] = {0, 0, 0, 0};
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        // The last side runs to the end of the text instead of to a comma. For "80,40,0,0" the
        // pieces end at 2, 5, 7 and 9. A fifth number would stay inside the last piece, where
        // Count refuses its comma.
        const std::size_t comma = i < 3 ? text.find(',', at) : text.size();
        if (comma == std::string::npos) {
            throw sim::UsageError("--insets takes TOP,BOTTOM,LEFT,RIGHT in pixels, e.g. 80,40,0,0");
        }
        sides[i] = Count("--insets", text.substr(at, comma - at), 0);
        at = comma + 1;
    }
    return {static_cast<float>(sides[0]), static_cast<float>(sides[1]),
            static_cast<float>(sides[2]), static_cast<float>(sides[3])};
}

}  // namespace

DesktopOptions ParseDesktopOptions(const std::vector<std::string>& args,
                                   const std::string& defaultAssets) {
    DesktopOptions options;
    std::vector<std::string> runArgs;
    // Kept apart from options so that a 0 that was given differs from no flag at all, which means
    // the default.
    std::optional<long long> benchVehicles;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Moves i on to the value, so the loop's own step then passes over it. flag was bound
        // before the move and still names the option in messages. Call it once per value.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw sim::UsageError(flag + " needs a value");
            }
            return args[++i];
        };
        if (flag == "--debug") {
            options.debug = true;
        } else if (flag == "--fullscreen") {
            options.fullScreen = true;
        } else if (flag == "--no-vsync") {
            options.vsync = false;
        } else if (flag == "--fixed-step") {
            options.fixedStep = true;
        } else if (flag == "--bench-frames") {
            options.benchFrames = Count(flag, value());
        } else if (flag == "--bench-vehicles") {
            benchVehicles = Count(flag, value(), 0);
            if (*benchVehicles > MOST_BENCH_VEHICLES) {
                throw sim::UsageError("--bench-vehicles takes at most " +
                                      std::to_string(MOST_BENCH_VEHICLES));
            }
        } else if (flag == "--give-up") {
            options.giveUpSeconds = Count(flag, value());
            if (options.giveUpSeconds > MOST_GIVE_UP_SECONDS) {
                throw sim::UsageError("--give-up takes at most " +
                                      std::to_string(MOST_GIVE_UP_SECONDS) + " seconds");
            }
        } else if (flag == "--screenshot") {
            // FILE, or FRAME:FILE
            const std::string& text = value();
            const std::size_t colon = text.find(':');
            Screenshot shot{std::nullopt, text};
            // The text before the colon is a frame only if it is all digits: "120:a.png" is frame
            // 120 and a.png, while "shots:a.png" and ":a.png" are file names as a whole. "0:a.png"
            // is refused, since frames count from 1.
            if (colon != std::string::npos && colon > 0 &&
                text.find_first_not_of("0123456789") == colon) {
                shot.frame = Count(flag, text.substr(0, colon));
                shot.file = text.substr(colon + 1);
            }
            // Reached by an empty value and by "120:", which has a frame but no file.
            if (shot.file.empty()) {
                throw sim::UsageError("--screenshot takes FILE or FRAME:FILE");
            }
            options.screenshots.push_back(shot);
        } else if (flag == "--size") {
            const std::string& text = value();
            const std::size_t x = text.find('x');
            if (x == std::string::npos) {
                throw sim::UsageError("--size takes WIDTHxHEIGHT, e.g. 540x960");
            }
            options.size = {static_cast<int>(Count(flag, text.substr(0, x))),
                            static_cast<int>(Count(flag, text.substr(x + 1)))};
        } else if (flag == "--insets") {
            options.insets = Insets(value());
        } else {
            runArgs.push_back(flag);
        }
    }
    if (benchVehicles && !options.benchFrames) {
        throw sim::UsageError("--bench-vehicles goes with --bench-frames");
    }
    if (options.benchFrames) {
        // The limit was checked above, so the cast to int loses nothing; a given 0 stays 0.
        options.benchVehicles = static_cast<int>(benchVehicles.value_or(DEFAULT_BENCH_VEHICLES));
        // A measurement keeps going when another window on the display takes the focus; waiting
        // for it to come back would stall the run or count the wait as frame time.
        options.waitWhileAway = false;
    }
    options.run = sim::ParseSimOptions(runArgs, defaultAssets);
    return options;
}

// The 10, 40 and 60 in this text are typed by hand: change them along with BENCH_WARM_UP_FRAMES,
// DEFAULT_BENCH_VEHICLES and the initial giveUpSeconds.
std::string DesktopUsage() {
    return "usage: merge-cars [--fullscreen] [--size WxH] [--insets T,B,L,R] [--no-vsync]\n"
           "                  [--fixed-step] [--debug]\n"
           "                  [--bench-frames N [--bench-vehicles K]] [--give-up SECONDS]\n"
           "                  [--screenshot [FRAME:]FILE]...\n"
           "                  [runner flags: --assets DIR --levels FILE --save FILE --today DATE\n"
           "                   --seed N --script FILE --bot --frames N --trace FILE --replay "
           "CODE]\n"
           "Opens the game's window. With --script or --bot a script or the bot plays while you\n"
           "watch; --replay plays a shared win's code and says whether it made the win again. F11 "
           "toggles full screen. --bench-frames measures N frames, after 10 of\n"
           "warm-up, with K vehicles (40 unless given; 0 for the home screen alone) moving on\n"
           "the board. --fixed-step steps every frame by 1/60 s whatever time it took. A\n"
           "script's action that cannot run within --give-up seconds of game time (60 unless\n"
           "given) ends the run (status 3).\n";
}

}  // namespace desktop
