// Runs that cannot do what they were asked stop with a message and status 2, never with a
// silent success; a bot run without a frame limit ends by itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/core/input_file.h"
#include "engine/core/json_text.h"
#include "tests/app/sim/sim_fixture.h"

namespace {

class RunnerErrors : public testing_support::SimFixture, public ::testing::Test {};

TEST_F(RunnerErrors, AScriptThatIsAFolderIsRefused) {
    options.script = folder.Path().string();
    EXPECT_EQ(RunSim(), sim::EXIT_BAD_SCRIPT);
    EXPECT_NE(errors.str().find("it is a folder"), std::string::npos) << errors.str();
    EXPECT_EQ(trace.str(), "");
}

TEST_F(RunnerErrors, ATraceThatCannotBeWrittenFailsTheRun) {
    options.levels = Fixture("one_chapter.json");
    options.frames = 5;
    options.trace = "/dev/full";
    std::ofstream full("/dev/full");
    ASSERT_TRUE(full.is_open());
    EXPECT_EQ(sim::RunSim(options, &full, errors), sim::EXIT_BAD_SCRIPT);
    EXPECT_NE(errors.str().find("writing the trace to \"/dev/full\" failed"), std::string::npos)
        << errors.str();
}

TEST_F(RunnerErrors, TheBotWithoutAFrameLimitStopsOnceTheLastLevelIsWon) {
    options.levels = Fixture("flow_two_levels.json");
    options.bot = true;
    ASSERT_EQ(RunSim(), sim::EXIT_OK) << errors.str();
    const std::string run = trace.str();
    EXPECT_NE(run.find("\"popup\":\"finish\""), std::string::npos);
    EXPECT_NE(run.find("\"end\":{\"level\":1"), std::string::npos) << run.substr(run.size() - 300);
}

// Rows the game's own scene cannot play, refused at start-up rather than at the level's start
// (goals beyond the goal bar once crashed there) or never (a cost above the power limit kept the
// bot buying power for ever).
TEST_F(RunnerErrors, ARowTheSceneCannotPlayStopsStartUp) {
    const std::string row =
        R"({"Chapter": 1, "Stage": 1, "Map": [1, 1], "StepLimit": 0, "InitialScene": [1, 2],
            "LaunchCar_1": [1, 100], "LaunchCar_2": [1, 100], "LaunchCar_3": [1, 100],
            "Gold": 10, )";
    const std::pair<std::string, std::string> cases[] = {
        {R"("Mechanism": [1], "Target1": [1, 1, 2, 1, 3, 1, 4, 1, 5, 1, 6, 1], "Food": 1)",
         R"(row 0 (from 0; Chapter 1, Stage 1): "Target1" asks for 6 goals (6 grades to make, 0 )"
         R"(to clear); it should ask for at most 5, the slots of the goal bar)"},
        {R"("Mechanism": [1], "Target1": [2, 1], "Food": 11)",
         R"(row 0 (from 0; Chapter 1, Stage 1): "Food" is 11; it should be at most 10)"},
    };
    for (const auto& [keys, message] : cases) {
        const std::filesystem::path table = folder.Path() / "levels.json";
        std::ofstream(table) << "[" << row << keys << "}]";
        options.levels = table.string();
        options.frames = 2;
        EXPECT_EQ(RunSim(), sim::EXIT_START_FAILED) << keys;
        EXPECT_NE(errors.str().find(message), std::string::npos) << errors.str();
    }
}

// A scene that lacks what the table needs is named as the fault, with the key, before the table.
TEST_F(RunnerErrors, WhatTheSceneLacksIsBlamedOnTheScene) {
    const std::filesystem::path assets = folder.Path() / "assets";
    std::filesystem::create_directory(assets);
    std::filesystem::copy_file(std::string(ASSETS_DIR) + "/levels.json", assets / "levels.json");
    const std::string scene = (assets / "scene.json").string();
    const std::pair<const char*, std::string> cases[] = {
        {"vehicles", scene + ": \"vehicles.grades\" is []: vehicle type count = 0"},
        {"board", scene + ": \"board.columnPoss\" is empty"},
    };
    for (const auto& [object, message] : cases) {
        nlohmann::json data = engine::ParseJsonText(
            engine::ReadInputFile(std::string(ASSETS_DIR) + "/scene.json", 1 << 24, "scene"));
        data[object][std::string(object) == "vehicles" ? "grades" : "columnPoss"] =
            nlohmann::json::array();
        std::ofstream(scene) << data.dump();
        options.assets = assets.string();
        options.frames = 2;
        EXPECT_EQ(RunSim(), sim::EXIT_START_FAILED);
        EXPECT_EQ(errors.str().find("sim: the game could not start: " + message), 0u)
            << errors.str();
    }
}

TEST_F(RunnerErrors, AnEmptySceneIsReportedAsTheScenesFault) {
    const std::filesystem::path assets = folder.Path() / "assets";
    std::filesystem::create_directory(assets);
    std::ofstream(assets / "scene.json") << "{}";
    std::filesystem::copy_file(std::string(ASSETS_DIR) + "/levels.json", assets / "levels.json");
    options.assets = assets.string();
    options.frames = 2;
    EXPECT_EQ(RunSim(), sim::EXIT_START_FAILED);
    EXPECT_NE(errors.str().find((assets / "scene.json").string() + ": \"board.mapGroups\""),
              std::string::npos)
        << errors.str();
    EXPECT_EQ(errors.str().find("levels.json"), std::string::npos) << errors.str();
}

}  // namespace
