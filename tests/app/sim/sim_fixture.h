#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/sim/bot.h"
#include "app/sim/run_sim.h"
#include "app/sim/session.h"
#include "engine/storage/sqlite/sqlite_key_value_store.h"
#include "game/player/reward_date.h"
#include "tests/support/temporary_folder.h"

namespace testing_support {

// Runs of the headless runner in this process, with a save file and scripts in a fresh folder.
class SimFixture {
protected:
    SimFixture() {
        options.assets = ASSETS_DIR;
        options.save = (folder.Path() / "save.db").string();
        options.today = engine::CalendarDate{2024, 5, 1};
        options.seed = 7;
    }

    // Writes the script lines to a file that options.script names.
    void Script(const std::string& lines) {
        const std::filesystem::path path = folder.Path() / "script.jsonl";
        std::ofstream(path) << lines;
        options.script = path.string();
    }

    // Sets keys of the save before the run.
    void Saved(std::string_view key, int value) {
        std::ostringstream notices;
        engine::SqliteKeyValueStore(options.save, notices).SetInt(key, value);
    }
    // The save's daily refill of options.today already taken: the power it holds stays.
    void RefillTakenToday() {
        std::ostringstream notices;
        engine::SqliteKeyValueStore(options.save, notices)
            .SetString("reward", game::FormatRewardDate(options.today->AddDays(1)));
    }
    int SavedInt(std::string_view key) {
        std::ostringstream notices;
        return engine::SqliteKeyValueStore(options.save, notices).GetInt(key, -1);
    }

    // A whole run; trace and errors kept.
    int RunSim() {
        trace.str("");
        errors.str("");
        return sim::RunSim(options, &trace, errors);
    }

    static std::string Fixture(const std::string& name) {
        return std::string(TEST_FIXTURES_DIR) + "/levels/" + name;
    }

    engine::TemporaryFolder folder;
    sim::SimOptions options;
    std::ostringstream trace;
    std::ostringstream errors;
};

}  // namespace testing_support
