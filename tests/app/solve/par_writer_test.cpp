// The balance command writes each level's par into its row and leaves everything else alone.
#include "app/solve/par_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/temporary_folder.h"

namespace {

TEST(WritePars, SetsMeasuredParsDropsUnwonOnesAndKeepsTheRest) {
    engine::TemporaryFolder folder;
    const std::string path = (folder.Path() / "levels.json").string();
    std::ofstream(path) << R"([
      {"Chapter": 1, "Stage": 1, "Map": [1, 1], "Par": 9, "Gold": 10},
      {"Chapter": 1, "Stage": 2, "Map": [1, 2], "Par": 3, "Gold": 20},
      {"Chapter": 2, "Stage": 1, "Map": [2, 1], "Gold": 30},
      {"Chapter": 2, "Stage": 2, "Map": [2, 1], "Par": 7},
      {"Chapter": 2, "Stage": 3, "Map": [2, 1], "Par": 8}])";
    solve::LevelMeasure won;
    won.level = 0;
    won.pars = {5, 4, 0};  // the median of the wins, 4 and 5, rounded up
    solve::LevelMeasure lost;
    lost.level = 1;
    lost.pars = {0, 0};
    solve::LevelMeasure warmUp;  // played by the bot alone, before the levels measured
    warmUp.level = 3;
    warmUp.warmUp = true;
    warmUp.pars = {6};
    solve::LevelMeasure unsolved;  // measured without the solver
    unsolved.level = 4;
    solve::WritePars(path, {won, lost, warmUp, unsolved});

    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(R"(  {"Chapter": 1, "Stage": 1, "Map": [1, 1], "Par": 5, "Gold": 10},)"),
              std::string::npos)
        << text;
    const nlohmann::json table = nlohmann::json::parse(text);
    ASSERT_EQ(table.size(), 5u);
    EXPECT_FALSE(table[1].contains("Par"));
    EXPECT_EQ(table[1]["Map"], nlohmann::json::array({1, 2}));
    EXPECT_FALSE(table[2].contains("Par"));  // not measured: left as it was
    EXPECT_EQ(table[2]["Gold"], 30);
    EXPECT_EQ(table[3]["Par"], 7) << "a warm-up level keeps its par";
    EXPECT_EQ(table[4]["Par"], 8) << "a level the solver did not play keeps its par";
}

}  // namespace
