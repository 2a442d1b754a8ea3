#include "app/desktop/desktop_options.h"

#include <charconv>

namespace desktop {
namespace {

long long Count(const std::string& flag, const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        throw sim::UsageError(flag + " takes a whole number above 0, not \"" + text + "\"");
    }
    return value;
}

}  // namespace

DesktopOptions ParseDesktopOptions(const std::vector<std::string>& args,
                                   const std::string& defaultAssets) {
    DesktopOptions options;
    std::vector<std::string> runArgs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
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
        } else if (flag == "--bench-frames") {
            options.benchFrames = Count(flag, value());
        } else if (flag == "--screenshot") {
            // FILE, or FRAME:FILE
            const std::string& text = value();
            const std::size_t colon = text.find(':');
            Screenshot shot{std::nullopt, text};
            if (colon != std::string::npos && colon > 0 &&
                text.find_first_not_of("0123456789") == colon) {
                shot.frame = Count(flag, text.substr(0, colon));
                shot.file = text.substr(colon + 1);
            }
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
        } else {
            runArgs.push_back(flag);
        }
    }
    options.run = sim::ParseSimOptions(runArgs, defaultAssets);
    return options;
}

std::string DesktopUsage() {
    return "usage: merge-cars [--fullscreen] [--size WxH] [--no-vsync] [--debug]\n"
           "                  [--bench-frames N] [--screenshot [FRAME:]FILE]...\n"
           "                  [runner flags: --assets DIR --levels FILE --save FILE --today DATE\n"
           "                   --seed N --script FILE --bot --frames N --trace FILE]\n"
           "Opens the game's window. With --script or --bot a script or the bot plays while you\n"
           "watch. F11 toggles full screen.\n";
}

}  // namespace desktop
