// The runner's save file: a path that is not a save file of the game's stops the run at once,
// and the throwaway save of a run without --save goes, however the run ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

#include "app/sim/temporary_save.h"
#include "tests/app/sim/sim_fixture.h"

namespace {

class SimSave : public testing_support::SimFixture, public ::testing::Test {
protected:
    // The system's temporary folder, for the runs of this test: a fresh folder of its own.
    SimSave() { setenv("TMPDIR", temporaries.Path().c_str(), 1); }
    ~SimSave() override { unsetenv("TMPDIR"); }

    bool NoTemporariesLeft() const { return std::filesystem::is_empty(temporaries.Path()); }

    engine::TemporaryFolder temporaries;
};

TEST_F(SimSave, AFolderNamedAsTheSaveStopsWithStatusTwoAndIsLeftAlone) {
    const std::filesystem::path photos = folder.Path() / "photos";
    std::filesystem::create_directory(photos);
    std::ofstream(photos / "beach.png") << "not ours";
    options.save = photos.string();

    EXPECT_EQ(RunSim(), sim::EXIT_BAD_SCRIPT);
    EXPECT_NE(errors.str().find(photos.string()), std::string::npos) << errors.str();
    EXPECT_NE(errors.str().find("is a folder"), std::string::npos) << errors.str();
    EXPECT_TRUE(std::filesystem::is_regular_file(photos / "beach.png"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing renamed or created beside it";
}

TEST_F(SimSave, TheTemporarySaveGoesWhenTheSceneIsRefused) {
    const std::filesystem::path assets = folder.Path() / "assets";
    std::filesystem::create_directory(assets);
    std::ofstream(assets / "scene.json") << "{}";
    options.assets = assets.string();
    options.levels = Fixture("one_chapter.json");
    options.save.clear();

    EXPECT_EQ(RunSim(), sim::EXIT_START_FAILED);
    EXPECT_TRUE(NoTemporariesLeft());
}

TEST_F(SimSave, TheTemporarySaveGoesAfterARunThatEnded) {
    options.levels = Fixture("one_chapter.json");
    options.save.clear();
    options.frames = 5;
    EXPECT_EQ(RunSim(), sim::EXIT_OK) << errors.str();
    EXPECT_TRUE(NoTemporariesLeft());
}

// Progress made in a longer table is kept for when it comes back, also through a win.
TEST_F(SimSave, ASavedLevelBeyondTheTableStartsAtTheFirstLevelAndIsKept) {
    options.levels = Fixture("one_chapter.json");  // three levels
    Saved("level", 999);
    options.bot = true;
    options.frames = 3000;
    ASSERT_EQ(RunSim(), sim::EXIT_OK) << errors.str();
    EXPECT_NE(trace.str().find("\"level_start\":{\"chapter\":0,\"stage\":0,\"level\":0}"),
              std::string::npos)
        << trace.str();
    EXPECT_NE(trace.str().find("\"victory\""), std::string::npos) << "the bot wins a level";
    EXPECT_EQ(SavedInt("level"), 999);
}

// A clock set years ahead by hand, then put right: one day without a refill, then the refill.
TEST_F(SimSave, AClockThatRanAheadRefillsAgainTheDayAfterItIsCorrected) {
    options.levels = Fixture("one_chapter.json");
    const std::pair<engine::CalendarDate, int> starts[] = {
        {{2030, 1, 11}, 10},  // refilled on the wrong date
        {{2026, 12, 22}, 3},  // put right: no refill that day
        {{2026, 12, 23}, 10},
    };
    for (const auto& [day, power] : starts) {
        Saved("power", 3);
        options.today = day;
        ASSERT_EQ(RunSim(), sim::EXIT_OK) << errors.str();
        EXPECT_EQ(SavedInt("power"), power) << day.year << "-" << day.month << "-" << day.day;
    }
}

// The throwaway save is a new file that the run made itself, under a name no one could foresee
// and place a link at beforehand.
TEST_F(SimSave, TheThrowawaySaveIsMadeFreshUnderAnUnforeseeableName) {
    const sim::TemporarySave first;
    const sim::TemporarySave second;
    for (const sim::TemporarySave* save : {&first, &second}) {
        const std::filesystem::path& path = save->Path();
        EXPECT_EQ(path.parent_path(), temporaries.Path());
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)))
            << path << " is made by the run, not left to SQLite to open";
        EXPECT_EQ(std::filesystem::file_size(path), 0u);
        EXPECT_EQ(std::filesystem::status(path).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(path.filename().string().find(std::to_string(getpid())), std::string::npos)
            << path;
    }
    EXPECT_NE(first.Path(), second.Path());
}

class SimSaveAfterASignal : public SimSave, public ::testing::WithParamInterface<int> {};

// A run in a child process gets a fatal signal once its temporary save exists.
TEST_P(SimSaveAfterASignal, TheTemporarySaveGoes) {
    options.levels = Fixture("one_chapter.json");
    options.save.clear();
    std::string waits;
    for (int minutes = 0; minutes < 1000; ++minutes) {
        waits += "{\"wait\": 36000}\n";  // longer than the test's time limit
    }
    Script(waits);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::ostringstream ignored;
        _exit(sim::RunSim(options, nullptr, ignored));
    }
    // Polls for the file the child creates; the test's time limit ends a child that never does.
    while (NoTemporariesLeft()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(child, GetParam());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Ended by the signal, or, under a sanitizer that takes SIGSEGV, by its report.
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(NoTemporariesLeft());
}

INSTANTIATE_TEST_SUITE_P(Signals, SimSaveAfterASignal,
                         ::testing::Values(SIGSEGV, SIGABRT, SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& signal) {
                             return std::string(sigabbrev_np(signal.param));
                         });

}  // namespace
