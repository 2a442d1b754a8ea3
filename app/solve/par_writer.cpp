/*
 * Carries level measurements out to two files: solver pars merged into an existing level table,
 * and a flat log with one JSON object a line for pars, bot runs and blind runs. WritePars edits
 * the parsed table in memory and then writes it back whole to the path it came from. WriteRuns
 * turns positions in the result vectors back into seeds, so it needs the options the measures were
 * made with.
 */
#include "app/solve/par_writer.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/input_file.h"
#include "game/levels/level_table.h"

namespace solve {
namespace {

using Json = nlohmann::ordered_json;

// {"Key": value, ...} with a space after each colon and comma, as the table's authors write it.
std::string Row(const Json& row) {
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : row.items()) {
        text += (first ? "\"" : ", \"") + key + "\": ";
        // Only an array directly under a key is spaced out; deeper values take dump()'s compact
        // form, so [1,[2,3]] comes out as [1, [2,3]].
        if (value.is_array()) {
            std::string list = "[";
            for (std::size_t i = 0; i < value.size(); ++i) {
                list += (i == 0 ? "" : ", ") + value[i].dump();
            }
            text += list + "]";
        } else {
            text += value.dump();
        }
        first = false;
    }
    return text + "}";
}

}  // namespace

void WritePars(const std::string& path, const std::vector<LevelMeasure>& levels) {
    // Parsed in order: the rows are written back with their keys as the authors ordered them.
    Json table =
        Json::parse(engine::ReadInputFile(path, game::MAX_LEVEL_TABLE_BYTES, "the level table"));
    for (const LevelMeasure& level : levels) {
        // A level the solver did not play keeps the par it has.
        if (level.warmUp || level.pars.empty()) {
            continue;
        }
        // The level number is the row's index from 0, and at() throws when the table has no such
        // row.
        Json& row = table.at(static_cast<std::size_t>(level.level));
        // An existing "Par" keeps its place among the row's keys and a new one goes last; erasing
        // a key that is absent does nothing.
        if (level.Par() > 0) {
            row["Par"] = level.Par();
        } else {
            row.erase("Par");
        }
    }
    // Opening the stream empties the file, so it comes after the parse and the row lookups: if one
    // of those throws, the old table is still there.
    std::ofstream out(path);
    out << "[\n";
    for (std::size_t i = 0; i < table.size(); ++i) {
        out << "  " << Row(table[i]) << (i + 1 < table.size() ? ",\n" : "\n");
    }
    out << "]\n";
    if (!out) {
        throw std::runtime_error("cannot write the level table \"" + path + "\"");
    }
}

void WriteRuns(const std::string& path, const std::vector<LevelMeasure>& levels,
               const BalanceOptions& options) {
    std::ofstream out(path);
    for (const LevelMeasure& level : levels) {
        // Solver pars count from their own seed range, apart from the bots' seeds below.
        for (std::size_t seed = 0; seed < level.pars.size(); ++seed) {
            out << nlohmann::ordered_json{{"level", level.level},
                                          {"solverSeed",
                                           options.solverSeeds.At(static_cast<int>(seed))},
                                          {"par", level.pars[seed]}}
                       .dump()
                << '\n';
        }
        // The outer index is written out as the tier number, the inner one is an offset into the
        // seed range: with seeds from 1001, run 2 is logged as seed 1003.
        for (std::size_t tier = 0; tier < level.runs.size(); ++tier) {
            for (std::size_t seed = 0; seed < level.runs[tier].size(); ++seed) {
                const BotRun& run = level.runs[tier][seed];
                out << nlohmann::ordered_json{{"level", level.level},
                                              {"tier", tier},
                                              {"seed", options.seeds.At(static_cast<int>(seed))},
                                              {"won", run.won},
                                              {"ended", run.ended},
                                              {"shots", run.shots},
                                              {"seconds", run.seconds}}
                           .dump()
                    << '\n';
            }
        }
        // The player's enum value is its index into the blind results.
        for (const BlindPlayer player : BLIND_PLAYERS) {
            const std::vector<BlindRun>& runs = level.blind[static_cast<std::size_t>(player)];
            for (std::size_t seed = 0; seed < runs.size(); ++seed) {
                out << nlohmann::ordered_json{{"level", level.level},
                                              {"blind", BlindPlayerName(player)},
                                              {"seed", options.seeds.At(static_cast<int>(seed))},
                                              {"won", runs[seed].won},
                                              {"shots", runs[seed].shots}}
                           .dump()
                    << '\n';
            }
        }
    }
    if (!out) {
        throw std::runtime_error("cannot write the runs file \"" + path + "\"");
    }
}

}  // namespace solve
