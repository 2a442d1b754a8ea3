// The shipped level table says what its levels do: a row that announces steps limits them, and
// the first level, which has no step limit, shows none.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/node.h"
#include "game/ui/hud/step_view.h"
#include "game/ui/ui_manager.h"
#include "tests/app/sim/flow_driver.h"

namespace {

constexpr int LIMITED_STEPS = 2;  // the mechanism code of a step limit

TEST(HonestRows, EveryRowThatAnnouncesStepsLimitsThem) {
    std::ifstream in(ASSETS_DIR "/levels.json");
    const nlohmann::json rows = nlohmann::json::parse(in);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const nlohmann::json& row = rows[i];
        const std::vector<int> codes = row.at("Mechanism").get<std::vector<int>>();
        const bool limited = std::find(codes.begin(), codes.end(), LIMITED_STEPS) != codes.end();
        EXPECT_TRUE(limited || row.at("StepLimit").get<int>() <= 0)
            << "row " << i + 1 << " (chapter " << row.at("Chapter") << ", stage " << row.at("Stage")
            << ") shows a StepLimit of " << row.at("StepLimit") << " that nothing enforces";
    }
}

class FirstLevel : public testing_support::FlowDriver, public ::testing::Test {};

TEST_F(FirstLevel, ShowsNoStepLimitAndNoStepTip) {
    options.levels.clear();  // the shipped table
    session = std::make_unique<sim::Session>(options, nullptr);
    Frames(1);
    Press("play");
    Until([&] { return sim::Shot::CanStart(*session); });
    EXPECT_FALSE(PopupOpened("stepTip"));
    const game::StepView& steps = session->GameRun().Ui().stepView;
    EXPECT_TRUE(steps.infinity.ActiveSelf()) << "the step counter shows no limit";
    EXPECT_FALSE(steps.numContainer.ActiveSelf());
}

}  // namespace
