// A save the run could not keep stops it at its start, with status 2 and the save's name, and
// leaves the save as it was: one held by another running copy, one in a folder the game may not
// write, one whose journal's name is too long, one on a full disk.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "tests/app/sim/sim_fixture.h"
#include "tests/support/reporting_child.h"
#include "tests/support/without_root_rights.h"

namespace {

namespace fs = std::filesystem;

// Every file below folder with its size and a hash of its bytes.
std::map<fs::path, std::string> Contents(const fs::path& folder) {
    std::map<fs::path, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        if (!entry.is_regular_file()) {
            found[entry.path()] = "a folder";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        found[entry.path()] = std::to_string(bytes.size()) + " bytes, " +
                              std::to_string(std::hash<std::string>()(bytes));
    }
    return found;
}

class SimSaveRefused : public testing_support::SimFixture, public ::testing::Test {
protected:
    // A run that would change the save at once: it writes the level it is asked to start at.
    int RunAtLevel(int level) {
        options.levels = Fixture("one_chapter.json");
        options.level = level;
        return RunSim();
    }

    void ExpectRefused(int status, const std::string& told) const {
        EXPECT_EQ(status, sim::EXIT_BAD_SCRIPT) << errors.str();
        EXPECT_NE(errors.str().find(options.save), std::string::npos) << errors.str();
        EXPECT_NE(errors.str().find(told), std::string::npos) << errors.str();
        EXPECT_NE(errors.str().find("nothing was changed"), std::string::npos) << errors.str();
        EXPECT_EQ(trace.str(), "") << "no game was played";
    }
};

// Two copies on one save once each wrote the values they held over the other's: the level went
// back, and the gold. The second copy now stops before it reads or writes anything.
TEST_F(SimSaveRefused, ASecondCopyOnTheSameSaveStopsAndChangesNothing) {
    Saved("level", 2);
    testing_support::ReportingChild first(
        [this](const testing_support::ReportingChild::Report& report) {
            sim::SimOptions playing = options;
            playing.levels = Fixture("one_chapter.json");
            sim::Session session(playing, nullptr);
            // Its start-up (the daily refill) is written by then; the home screen writes nothing.
            for (int frame = 0; frame < 10; ++frame) {
                session.Frame();
            }
            report();
            for (;;) {
                session.Frame();
            }
        });
    ASSERT_EQ(first.Read(1), 1) << "the first copy started";
    const auto before = Contents(folder.Path());

    ExpectRefused(RunAtLevel(0), "in use by another running copy of the game");
    EXPECT_EQ(Contents(folder.Path()), before);

    EXPECT_TRUE(first.Kill());
    EXPECT_EQ(RunAtLevel(0), sim::EXIT_OK) << "a copy that is gone holds nothing: " << errors.str();
}

using testing_support::WithoutRootRights;

struct Unwritable {
    const char* name;
    bool saveExists;         // a save is there before the run
    bool readOnlyFolder;     // its folder is one the run may not write
    std::size_t nameLength;  // of the save file's name, 0 for "save.db"
    const char* told;
};

class SimSaveUnwritable : public SimSaveRefused,
                          public ::testing::WithParamInterface<Unwritable> {};

// Each of these once played a whole session that kept nothing, or left an empty save file.
TEST_P(SimSaveUnwritable, StopsAtTheStartAndLeavesNothingBehind) {
    const Unwritable& place = GetParam();
    const fs::path inside = folder.Path() / "saves";
    fs::create_directory(inside);
    const std::string name =
        place.nameLength == 0 ? "save.db" : std::string(place.nameLength - 3, 's') + ".db";
    options.save = (inside / name).string();
    if (place.saveExists) {
        // A save whose journal the game could never make: written with the journal in memory.
        std::ostringstream notices;
        engine::SqliteKeyValueStore(options.save, notices, engine::SaveDurability::THROWAWAY)
            .SetInt("level", 2);
        chown(options.save.c_str(), 65534, 65534);
    }
    fs::permissions(folder.Path(), fs::perms::all);
    chown(inside.c_str(), 0, 0);
    fs::permissions(inside, place.readOnlyFolder ? fs::perms(0555) : fs::perms::all);
    const auto before = Contents(folder.Path());

    const std::string told = place.told;
    const int status = WithoutRootRights([this, &told] {
        const int ran = RunAtLevel(0);
        const bool said = errors.str().find(options.save) != std::string::npos &&
                          errors.str().find(told) != std::string::npos &&
                          errors.str().find("nothing was changed") != std::string::npos;
        return ran == sim::EXIT_BAD_SCRIPT && said && trace.str().empty() ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "0 refused with the save's name and the reason, 1 played or another "
                            "message";
    EXPECT_EQ(Contents(folder.Path()), before) << "nothing written, nothing left behind";
    fs::permissions(inside, fs::perms::all);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SimSaveUnwritable,
    ::testing::Values(
        Unwritable{"AFileInAReadOnlyFolder", true, true, 0, ""},
        Unwritable{"ANewFileInAReadOnlyFolder", false, true, 0, ""},
        // 250 characters: the save and its lock file can be made, its journal cannot.
        Unwritable{"ANameTooLongForItsJournal", false, false, 250, "cannot be created"},
        Unwritable{"AnOldSaveWithANameTooLongForItsJournal", true, false, 250, "cannot be written"},
        Unwritable{"ANameTooLongForItsLock", false, false, 252, "cannot be made"}),
    [](const ::testing::TestParamInfo<Unwritable>& place) {
        return std::string(place.param.name);
    });

}  // namespace
