// Stars earned by wins, as the headless runner reports and saves them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/levels/star_rules.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/popups/win_stars.h"
#include "game/ui/ui_manager.h"
#include "tests/app/sim/flow_driver.h"
#include "tests/app/sim/sim_fixture.h"

namespace {

class StarsTrace : public testing_support::SimFixture, public ::testing::Test {
protected:
    std::string SavedString(std::string_view key) {
        std::ostringstream notices;
        return engine::SqliteKeyValueStore(options.save, notices).GetString(key, "absent");
    }
};

// A win's stars line, parsed.
std::vector<nlohmann::json> StarLines(const std::string& trace) {
    std::vector<nlohmann::json> found;
    std::istringstream lines(trace);
    for (std::string text; std::getline(lines, text);) {
        nlohmann::json line = nlohmann::json::parse(text);
        if (line.contains("stars")) {
            found.push_back(line["stars"]);
        }
    }
    return found;
}

// The bot plays both levels of the table (and then the last again, as the finish screen leads
// back home): the first has a par of 2, the second none and no step limit, so it takes the
// fallback par of 10 from the scene data.
TEST_F(StarsTrace, EveryWinReportsItsShotsParAndStarsAndSavesTheBest) {
    options.levels = Fixture("stars_two_levels.json");
    options.bot = true;
    options.frames = 60 * 60 * 6;
    Saved("level", 0);  // a save from before stars
    ASSERT_EQ(RunSim(), 0) << errors.str();

    const game::StarRules rules;  // the scene data's values are the defaults
    const int pars[] = {2, 10};
    int bests[] = {0, 0};
    int drags = 0;
    bool dragging = false;
    int wins = 0;
    std::istringstream lines(trace.str());
    for (std::string text; std::getline(lines, text);) {
        const nlohmann::json line = nlohmann::json::parse(text);
        const nlohmann::json state = line.value("state", nlohmann::json());
        if (line.contains("level_start")) {
            drags = 0;
            dragging = false;
        } else if (state == "UpdateSMDragShootVehicle") {
            dragging = true;
        } else if (state == "UpdateSMSpawnShootVehicle" && dragging) {
            // A drag that ends in the next turn is a shot here: nothing destroys the vehicle
            // under it. One that a win ends (a vehicle rolled into the held one) is none.
            ++drags;
            dragging = false;
        } else if (line.contains("stars")) {
            const nlohmann::json& s = line["stars"];
            const int level = std::min(wins, 1);
            EXPECT_EQ(s["level"], level);
            EXPECT_EQ(s["par"], pars[level]);
            EXPECT_EQ(s["shots"], drags);
            EXPECT_EQ(s["stars"], rules.StarsFor(drags, pars[level]));
            bests[level] = std::max(bests[level], s["stars"].get<int>());
            EXPECT_EQ(s["best"], bests[level]);
            ++wins;
        }
    }
    ASSERT_GE(wins, 2) << trace.str();
    EXPECT_EQ(SavedString("stars"), std::to_string(bests[0]) + std::to_string(bests[1]));
}

TEST_F(StarsTrace, ABetterWinRaisesTheSavedBestAndLeavesOtherLevelsAlone) {
    options.levels = Fixture("stars_two_levels.json");
    options.bot = true;
    options.frames = 60 * 60 * 2;
    {
        std::ostringstream notices;
        engine::SqliteKeyValueStore(options.save, notices).SetString("stars", "21");
    }
    Saved("level", 1);  // the second level: par 10, so the bot's few shots earn three stars
    ASSERT_EQ(RunSim(), 0) << errors.str();
    const std::vector<nlohmann::json> stars = StarLines(trace.str());
    ASSERT_FALSE(stars.empty()) << trace.str();
    EXPECT_EQ(stars[0]["level"], 1);
    ASSERT_EQ(stars[0]["stars"], 3) << "the bot took " << stars[0]["shots"] << " shots";
    EXPECT_EQ(stars[0]["best"], 3);
    EXPECT_EQ(SavedString("stars"), "23");
}

class StarsInPlay : public testing_support::FlowDriver, public ::testing::Test {
protected:
    game::WinStars& StarsOn(engine::Node* panel) { return *panel->GetBehaviour<game::WinStars>(); }
};

TEST_F(StarsInPlay, TheResultPopupShowsTheLevelsNumberAndLightsTheStarsTheWinEarned) {
    Open("stars_two_levels.json");
    Frames(1);
    game::PopupView& popup = session->GameRun().Ui().popup;
    for (engine::Node* panel : {&popup.win, &popup.finish}) {
        Press(panel == &popup.win ? "play" : "next");
        BotUntilResult();
        ASSERT_FALSE(Log().Stars().empty());
        const game::StarAward& award = Log().Stars().back();
        game::WinStars& shown = StarsOn(panel);
        Until([&] { return shown.Lit() == award.stars; }, 60 * 5);
        EXPECT_TRUE(panel->ActiveInHierarchy());
        EXPECT_EQ(shown.levelText.text, "LEVEL " + std::to_string(award.level + 1));
        Frames(60);
        EXPECT_EQ(shown.Lit(), award.stars) << "no more than the stars earned";
    }
}

}  // namespace
