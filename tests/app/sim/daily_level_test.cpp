// The daily level from the home screen, end to end: the shipped day's level played through the
// runner with its proof's shots, the best result kept per date, and the table's progress
// untouched.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/run_sim.h"
#include "app/sim/script.h"
#include "app/sim/script_player.h"
#include "app/sim/session.h"
#include "engine/storage/sqlite/sqlite_key_value_store.h"
#include "engine/ui/text.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/flow/daily_play.h"
#include "game/levels/level_manager.h"
#include "game/player/player_manager.h"
#include "game/replay/replay_code.h"
#include "game/ui/build_ui.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/popups/win_stars.h"
#include "game/ui/ui_manager.h"
#include "tests/app/sim/sim_fixture.h"

namespace {

using nlohmann::json;

// These two dates follow each other, and a test moves from one to the other by setting
// options.today between plays.
constexpr engine::CalendarDate JAN_3{2027, 1, 3};
constexpr engine::CalendarDate JAN_4{2027, 1, 4};

// The list Traced gives when exactly one line holds the key. Comparing whole lists checks the
// count and the content together, so a second victory or start fails the test too.
std::vector<json> One(json line) {
    return {std::move(line)};
}

// The shipped proof of a date (the solver's winning shots) as a player plays it from home:
// DAILY in place of play; the step tip's OK only while the save still shows it.
std::string FromHome(const engine::CalendarDate& date, bool tipShown = true) {
    std::ifstream in(std::string(TEST_FIXTURES_DIR) + "/daily_proofs.json");
    for (const json& proof : json::parse(in)) {
        if (proof["date"] != date.ToIso()) {
            continue;
        }
        std::istringstream lines(proof["script"].get<std::string>());
        std::string script;
        for (std::string line; std::getline(lines, line);) {
            // Lines are matched as whole text, so a step spelled with other spacing would pass
            // through unchanged and press what the proof pressed.
            if (line == R"({"press": "play"})") {
                line = R"({"press": "daily"})";
            } else if (line == R"({"press": "stepTipSure"})" && !tipShown) {
                continue;
            }
            // getline drops the line's end, and the script's steps are told apart by theirs, so it
            // is put back.
            script += line + '\n';
        }
        // The win popup opens.
        return script + R"({"wait": 180})" + '\n';
    }
    // ADD_FAILURE doesn't stop the test, so the caller goes on with an empty script.
    ADD_FAILURE() << "no proof of " << date.ToIso();
    return "";
}

class DailyLevelRun : public testing_support::SimFixture, public ::testing::Test {
protected:
    // Play builds its session from options, so a test that changes today or level does it before
    // the Play meant to see it.
    DailyLevelRun() { options.today = JAN_3; }

    // The script played in this process from a fresh start of the game over the save; the
    // game stays open to be looked at until the next Play or Close. `first` runs after the
    // start-up frame.
    void Play(const std::string& script, const std::function<void()>& first = {}) {
        // The old session goes first: assigning over it would build the new one while the old
        // still had the same save and trace.
        session.reset();
        // Traced then sees this play alone, so its counts are per Play and not per test.
        trace.str("");
        session = std::make_unique<sim::Session>(options, &trace);
        session->Frame();
        if (first) {
            first();
        }
        std::istringstream in(script);
        sim::ScriptPlayer player(sim::ParseScript(in));
        while (player.BeforeFrame(*session) == sim::ScriptPlayer::Status::Running) {
            session->Frame();
        }
    }
    // Leaves session null, so whatever a test wants from the running game is read before this, or
    // after another Play.
    void Close() { session.reset(); }

    // The trace's lines holding key.
    std::vector<json> Traced(const std::string& key) const {
        // The values under the key, in the order they were traced; an empty list when no line
        // holds it.
        std::vector<json> found;
        std::istringstream lines(trace.str());
        for (std::string line; std::getline(lines, line);) {
            const json parsed = json::parse(line);
            if (parsed.contains(key)) {
                found.push_back(parsed[key]);
            }
        }
        return found;
    }

    // A key of the save, read with the game closed.
    std::string SavedText(std::string_view key) {
        // Reading ends the game, so checks on the player or the popups come before it. A key never
        // written reads as "absent", which tells it from one saved as empty text.
        Close();
        std::ostringstream notices;
        return engine::SqliteKeyValueStore(options.save, notices).GetString(key, "absent");
    }
    // Unlike the reading overload, this one leaves the session as it is; closing the game is up to
    // the caller.
    void SavedText(std::string_view key, std::string_view value) {
        std::ostringstream notices;
        engine::SqliteKeyValueStore(options.save, notices).SetString(key, value);
    }

    // The day comes from the open session's calendar, so tests copy it, or the numbers they need,
    // before the next Play or Close.
    const game::DailyDay& Shipped(const engine::CalendarDate& date) {
        const game::DailyDay* day = session->GameRun().Daily().Calendar().Day(date);
        EXPECT_NE(day, nullptr) << date.ToIso();
        return *day;
    }
    std::string HomeLine() { return session->GameRun().Assembly().Interface().dailyText.text; }
    std::string WinPopupLine() {
        return session->GameRun().Ui().popup.win.GetBehaviour<game::WinStars>()->levelText.text;
    }

    std::unique_ptr<sim::Session> session;
};

TEST_F(DailyLevelRun, DailyFromHomePlaysTheDatesShippedLevelAndKeepsItsBest) {
    // Two frames at home with nothing pressed, for the line of a date with no best yet.
    Play(R"({"wait": 2})");
    EXPECT_EQ(HomeLine(), "JAN 3: NOT PLAYED");
    const game::DailyDay day = Shipped(JAN_3);
    const int par = *day.row.Par;

    Play(FromHome(JAN_3));
    ASSERT_EQ(Traced("daily_start"), One(json{{"date", "2027-01-03"}}));
    EXPECT_TRUE(Traced("level_start").empty()) << "no level of the table started";
    const std::vector<json> stars = Traced("stars");
    ASSERT_EQ(stars.size(), 1u) << trace.str();
    EXPECT_EQ(stars[0]["daily"], "2027-01-03");
    EXPECT_EQ(stars[0]["shots"], par) << "the proof's shots win the shipped level at its par";
    EXPECT_EQ(stars[0]["par"], par);
    EXPECT_EQ(stars[0]["stars"], 3);
    EXPECT_EQ(Traced("victory"), One(json{{"reward", day.row.Gold}}));
    EXPECT_EQ(WinPopupLine(), "BEST: 3 STARS, " + std::to_string(par) + " SHOTS");
    // A fresh save has 10 power and no gold: the start takes the day's Food, and the win leaves
    // its Gold as the whole purse.
    EXPECT_EQ(session->GameRun().Player().Power(), 10 - day.row.Food);
    EXPECT_EQ(session->GameRun().Player().Gold(), day.row.Gold);

    // The best is kept as date, stars and shots: a 3 star win in 4 shots would read "2027-01-03 3
    // 4".
    EXPECT_EQ(SavedText("daily best"), "2027-01-03 3 " + std::to_string(par));
    // A new session over the same save, so the line at home has to come from what was stored and
    // not from the game that won.
    Play(R"({"wait": 2})");
    EXPECT_EQ(HomeLine(), "JAN 3 BEST: 3 STARS");
}

TEST_F(DailyLevelRun, ALaterWinKeepsTheBetterBestAndPaysNothing) {
    Play(R"({"wait": 2})");
    const int par = *Shipped(JAN_3).row.Par;
    const std::string won = " 3 " + std::to_string(par);
    struct Case {
        std::string before;  // the date's saved best
        std::string after;
    };
    // Three stars in 1 shot stay, as the proof needs par shots; one star in 40 gives way to three;
    // an equal best reads the same afterwards. None pays, since the date already has a win.
    for (const Case& c :
         {Case{"2027-01-03 3 1", "2027-01-03 3 1"}, Case{"2027-01-03 1 40", "2027-01-03" + won},
          Case{"2027-01-03 3 " + std::to_string(par), "2027-01-03" + won}}) {
        Close();
        SavedText("daily best", c.before);
        // Each daily start spends the day's Food, so without this the later cases would begin with
        // less power than the first.
        Saved("power", 10);
        Play(FromHome(JAN_3));
        EXPECT_EQ(Traced("victory"), One(json{{"reward", 0}})) << c.before;
        EXPECT_EQ(session->GameRun().Player().Gold(), 0) << c.before;
        const json best = Traced("stars").at(0)["best"];
        // The date fills characters 0 to 9 and a space is at 10, so character 11 is the stars'
        // digit: '3' - '0' gives 3.
        EXPECT_EQ(best, c.after.at(11) - '0') << c.before;
        EXPECT_EQ(SavedText("daily best"), c.after) << c.before;
        // The step tip is shown again, as on the fresh save the proof was made on.
        SavedText("step help", "");
    }
}

TEST_F(DailyLevelRun, EachDateHasItsOwnLevelAndBest) {
    Play(FromHome(JAN_3));
    const int par3 = *Shipped(JAN_3).row.Par;
    // Set after the first day's play, so the same save now meets a second date.
    options.today = JAN_4;
    SavedText("step help", "");
    Play(FromHome(JAN_4));
    const game::DailyDay day4 = Shipped(JAN_4);
    ASSERT_EQ(Traced("daily_start"), One(json{{"date", "2027-01-04"}}));
    EXPECT_EQ(Traced("victory"), One(json{{"reward", day4.row.Gold}}))
        << "another date's first win pays";
    // The second date is added after a semicolon and the first one's entry stays as it was.
    EXPECT_EQ(SavedText("daily best"), "2027-01-03 3 " + std::to_string(par3) + ";2027-01-04 3 " +
                                           std::to_string(*day4.row.Par));
}

TEST_F(DailyLevelRun, ADailyWinLeavesTheTablesProgressAsItWas) {
    options.level = 5;
    SavedText("stars", "3321");
    Play(FromHome(JAN_3) + R"({"press": "winHome"})" + "\n" + R"({"press": "play"})" + "\n",
         [this] {
             // Two wins in a row: a third would raise the tier.
             game::LevelManager& levels = session->GameRun().Levels();
             // Recorded in the session that then plays the script. Had the daily win counted as
             // the third, WinCount and Tier below would differ.
             levels.RecordResult(true);
             levels.RecordResult(true);
         });
    ASSERT_EQ(Traced("stars").size(), 1u);
    const game::LevelManager& levels = session->GameRun().Levels();
    EXPECT_EQ(levels.WinCount(), 2);
    EXPECT_EQ(levels.Tier(), 1);
    EXPECT_EQ(session->GameRun().Player().Level(), 5);
    // PLAY after the daily level starts the level reached.
    EXPECT_EQ(Traced("level_start"), One(json{{"chapter", 0}, {"stage", 5}, {"level", 5}}));
    // This closes the game, so the live values are checked above it and the saved level is read
    // after it.
    EXPECT_EQ(SavedText("stars"), "3321");
    EXPECT_EQ(SavedInt("level"), 5);
}

TEST_F(DailyLevelRun, ARestartPlaysTheDailyLevelAgainAndHomeEndsIt) {
    Play(std::string(R"({"press": "daily"})") + "\n" + R"({"press": "stepTipSure"})" + "\n" +
         R"({"press": "pause"})" + "\n" + R"({"press": "restart"})" + "\n" +
         R"({"press": "pause"})" + "\n" + R"({"press": "home"})" + "\n" + R"({"press": "play"})" +
         "\n");
    // The first start and the restart each trace one; going home and pressing PLAY adds a
    // level_start instead.
    EXPECT_EQ(Traced("daily_start").size(), 2u) << trace.str();
    EXPECT_EQ(Traced("level_start"), One(json{{"chapter", 0}, {"stage", 0}, {"level", 0}}));
    const int food = Shipped(JAN_3).row.Food;
    // Three starts are paid from 10: the daily level twice and the table's first level once. With
    // a Food of 1 for both, 7 would be left.
    EXPECT_EQ(session->GameRun().Player().Power(),
              10 - food - food - session->GameRun().Levels().Row(0).Food)
        << "each start paid";
}

TEST_F(DailyLevelRun, ADateWithoutAShippedLevelHasNoDailyToPlay) {
    // The days on either side of 2027 have no level, while the year's last day still has one, so
    // both ends of the range are tried.
    for (const auto& [today, pressable, line] :
         {std::tuple{engine::CalendarDate{2026, 12, 31}, false, "NO DAILY LEVEL TODAY"},
          std::tuple{engine::CalendarDate{2028, 1, 1}, false, "NO DAILY LEVEL TODAY"},
          std::tuple{engine::CalendarDate{2027, 12, 31}, true, "DEC 31: NOT PLAYED"}}) {
        options.today = today;
        Play(R"({"wait": 2})");
        EXPECT_EQ(session->CanPress("daily"), pressable) << today.ToIso();
        EXPECT_EQ(HomeLine(), line) << today.ToIso();
    }
}

TEST_F(DailyLevelRun, ADailyWinsCodeReplaysFromTheShippedDay) {
    Play(FromHome(JAN_3));
    const std::vector<json> codes = Traced("replay");
    ASSERT_EQ(codes.size(), 1u) << trace.str();
    const game::ReplayCode code = game::DecodeReplayCode(codes[0].get<std::string>());
    EXPECT_EQ(code.level.date, JAN_3);
    Close();
    // Nothing of the play's options is carried over, so the replay has only the code to go by; the
    // assets folder has to be named again.
    options = sim::SimOptions{};
    options.assets = ASSETS_DIR;
    // A day far from the one played: the level must be found by the date in the code, not by
    // today's.
    options.today = engine::CalendarDate{2024, 5, 1};
    options.replay = codes[0].get<std::string>();
    EXPECT_EQ(RunSim(), sim::EXIT_OK) << errors.str();
    // The text looked for stops inside the bracket, so the rest of that notice may change freely.
    EXPECT_NE(errors.str().find("replay: the code claims the daily level of 2027-01-03 (tier 1"),
              std::string::npos)
        << errors.str();
    EXPECT_NE(errors.str().find("replay: reproduced"), std::string::npos) << errors.str();
}

}  // namespace
