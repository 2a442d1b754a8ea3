// The headless runner: the real game without a window, driven by a script or the bot.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/sim/run_sim.h"
#include "app/sim/sim_options.h"
#include "engine/core/input_file.h"

int main(int argc, char** argv) {
    // 1. Read the flags.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (sim::AsksForHelp(args)) {
        std::cout << sim::SimUsage();
        return sim::EXIT_OK;
    }
    sim::SimOptions options;
    try {
        options = sim::ParseSimOptions(args, SIM_ASSETS_DIR);
    } catch (const sim::UsageError& e) {
        std::cerr << "sim: " << e.what() << '\n' << sim::SimUsage();
        return sim::EXIT_BAD_SCRIPT;
    }

    // 2. Open the trace.
    std::ofstream file;
    std::ostream* trace = nullptr;
    if (options.trace == "-") {
        trace = &std::cout;
    } else if (!options.trace.empty()) {
        // A fifo would hold the run until something reads it, a device take a trace to nowhere.
        try {
            engine::CheckOutputFile(options.trace, "the trace file");
        } catch (const engine::InputFileRefused& e) {
            std::cerr << "sim: " << e.what() << "; --trace - writes it to standard output\n";
            return sim::EXIT_BAD_SCRIPT;
        }
        file.open(options.trace);
        if (!file) {
            std::cerr << "sim: cannot write the trace file \"" << options.trace << "\"\n";
            return sim::EXIT_BAD_SCRIPT;
        }
        trace = &file;
    }

    // 3. Run; 4. the status tells how it went.
    return sim::RunSim(options, trace, std::cerr);
}
