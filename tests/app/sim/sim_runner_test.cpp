// The headless runner as a whole: scripts in, trace and exit status out.
#include <gtest/gtest.h>

#include <string>

#include "app/sim/script.h"
#include "app/sim/script_buttons.h"
#include "app/sim/sim_options.h"
#include "tests/app/sim/sim_fixture.h"

namespace {

// Drives the headless runner through RunSim() and judges it by exit status, error text and trace
// text. Script() puts a script in the fixture's folder and names it in options; RunSim() then
// empties both streams and plays, so each check sees one run's output only. Edits to options last
// through a test and end with it, since GoogleTest builds a new fixture for each. The SimOptions
// tests call the argument parser directly and play nothing.
class SimRunner : public testing_support::SimFixture, public ::testing::Test {};

struct BadScript {
    const char* name;
    std::string script;
    const char* message;  // part of the error
};

class BadScripts : public SimRunner, public ::testing::WithParamInterface<BadScript> {};

TEST_P(BadScripts, StopWithStatusTwoNamingTheLine) {
    Script(GetParam().script);
    EXPECT_EQ(RunSim(), sim::EXIT_BAD_SCRIPT);
    EXPECT_NE(errors.str().find("script line 2 of \"" + options.script + "\""), std::string::npos)
        << errors.str();
    EXPECT_NE(errors.str().find(GetParam().message), std::string::npos) << errors.str();
    EXPECT_EQ(trace.str(), "");  // nothing ran
}

// The number rows fail at different depths. 1e999 exceeds even a double, so the JSON parser
// refuses it; 1e300 fits a double but not a float, whose largest value is about 3.4e38, so the
// range check must catch it. 18446744073709551615 is 2^64 - 1, which would turn into -1 if forced
// into a signed 64-bit integer, and must still be reported as out of range.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScripts,
    ::testing::Values(
        BadScript{"BadJson", "{\"press\": \"play\"}\n{\"press\": \"play\"\n", "not valid JSON"},
        BadScript{"UnknownAction", "{\"wait\": 5}\n{\"jump\": 1}\n", "unknown action"},
        BadScript{"UnknownButton", "\n{\"press\": \"launch\"}\n", "unknown button \"launch\""},
        BadScript{"LevelZero", "\n{\"press\": \"level-0\"}\n", "unknown button \"level-0\""},
        BadScript{"LevelNotANumber", "\n{\"press\": \"level-2a\"}\n", "level-N"},
        BadScript{"NotAnObject", "{\"wait\": 1}\n[1, 2]\n", "JSON object"},
        BadScript{"PullOutOfRange", "{\"wait\": 1}\n{\"shoot\": {\"pull\": 2}}\n", "pull"},
        BadScript{"TwoActions", "{\"wait\": 1}\n{\"press\": \"play\", \"wait\": 5}\n",
                  "two actions, \"press\" and \"wait\""},
        BadScript{"UnknownKey", "{\"wait\": 1}\n{\"touch\": \"down\", \"x\": 1, \"z\": 2}\n",
                  "unknown key \"z\" in a touch"},
        BadScript{"UnknownShootKey", "{\"wait\": 1}\n{\"shoot\": {\"angle\": 1, \"speed\": 2}}\n",
                  "unknown key \"speed\" in \"shoot\""},
        BadScript{"NumberOverflow", "{\"wait\": 1}\n{\"shoot\": {\"angle\": 1e999}}\n",
                  "number overflow parsing '1e999' (key \"angle\")"},
        BadScript{"BeyondAFloat", "{\"wait\": 1}\n{\"touch\": \"up\", \"x\": 1e300}\n",
                  "\"x\" must be a number from -100000 to 100000"},
        BadScript{"WaitBeyondTenMinutes", "{\"wait\": 1}\n{\"wait\": 100000000000}\n",
                  "\"wait\" takes \"idle\", \"level_end\" or a number of frames from 0 to 36000"},
        BadScript{"WaitBeyondALongLong", "{\"wait\": 1}\n{\"wait\": 18446744073709551615}\n",
                  "from 0 to 36000"},
        BadScript{"TooDeep", "{\"wait\": 1}\n" + std::string(100000, '[') + "\n",
                  "nested deeper than 64"}),
    [](const ::testing::TestParamInfo<BadScript>& line) { return std::string(line.param.name); });

// A name or key written by the script is shown cut short: a message stays one readable line.
TEST_F(SimRunner, AHugeUnknownNameIsCutInTheMessage) {
    const std::string huge(10'000'000, 'x');
    // The huge name is tried in the three places a script can put one: as a button, as an extra
    // key beside a known action, and as the action itself.
    for (const std::string& line :
         {"{\"press\": \"" + huge + "\"}", "{\"touch\": \"up\", \"" + huge + "\": 1}",
          "{\"" + huge + "\": 1}"}) {
        Script(line + "\n");
        EXPECT_EQ(RunSim(), sim::EXIT_BAD_SCRIPT);
        EXPECT_LT(errors.str().size(), 1000u) << errors.str().substr(0, 200);
        // Only the first seven digits of the length are matched, so 10000000 passes and so does a
        // count a few characters higher.
        EXPECT_NE(errors.str().find("xxx... (1000000"), std::string::npos)
            << errors.str().substr(0, 200);
    }
}

TEST_F(SimRunner, AnActionThatNeverCanRunStopsWithStatusThree) {
    options.levels = Fixture("flow_two_levels.json");
    Script("{\"press\": \"play\"}\n{\"press\": \"retry\"}\n");  // this level is won, never failed
    // With the bot off only the script acts, and it shoots nothing after "play", so the press of
    // "retry" waits until the runner gives up on it.
    options.bot = false;
    EXPECT_EQ(RunSim(), sim::EXIT_ACTION_TIMEOUT);
    EXPECT_NE(errors.str().find("script line 2 of \"" + options.script + "\""), std::string::npos)
        << errors.str();
    // The closing "end" entry is due in the trace even when the run is cut off by a timeout.
    EXPECT_NE(trace.str().find("\"end\""), std::string::npos);
}

TEST_F(SimRunner, ABrokenLevelTableStopsStartUpWithStatusOne) {
    options.levels = (folder.Path() / "missing.json").string();
    EXPECT_EQ(RunSim(), sim::EXIT_START_FAILED);
    EXPECT_NE(errors.str().find("missing.json"), std::string::npos) << errors.str();
}

// An empty save path selects the temporary save. Each Session is a temporary object that is gone
// before the next statement, so the two never hold a save at the same time.
TEST_F(SimRunner, OnlyTheTemporarySaveSkipsTheSync) {
    EXPECT_TRUE(sim::Session(options, nullptr).Save().SyncsEverySet()) << "a --save file";
    options.save.clear();
    EXPECT_FALSE(sim::Session(options, nullptr).Save().SyncsEverySet()) << "the temporary one";
}

TEST_F(SimRunner, TheSameScriptAndSeedGiveTheSameTrace) {
    options.levels = Fixture("flow_limited_unwinnable.json");
    // With a kept save the second run would start from what the first one stored, and the traces
    // could differ for that reason alone.
    options.save.clear();  // a fresh temporary save each run
    Script(
        "{\"press\": \"play\"}\n"
        "{\"press\": \"stepTipSure\"}\n"
        "{\"shoot\": {\"angle\": -12.5, \"pull\": 0.8}}\n"
        "{\"wait\": \"idle\"}\n"
        "{\"shoot\": {\"angle\": 20, \"pull\": 1}}\n"
        "{\"wait\": \"level_end\"}\n"
        "{\"press\": \"retry\"}\n"
        "{\"wait\": 30}\n"
        "{\"app\": \"quit\"}\n");
    ASSERT_EQ(RunSim(), sim::EXIT_OK) << errors.str();
    // A copy is needed, as the next RunSim() empties the trace.
    const std::string first = trace.str();
    ASSERT_EQ(RunSim(), sim::EXIT_OK) << errors.str();
    EXPECT_EQ(trace.str(), first);
    // Two empty traces would also be equal, so these entries prove that the run really got through
    // the start, a shot, the loss and the end.
    for (const char* line :
         {"\"level_start\":{\"chapter\":0,\"stage\":0,\"level\":0}", "\"popup\":\"stepTip\"",
          "\"state\":\"UpdateSMDragShootVehicle\"", "\"fail\":{}", "\"event\":\"gameLose\"",
          "\"popup\":\"fail\"", "\"event\":\"gameClose\"", "\"end\":{\"level\":0"}) {
        EXPECT_NE(first.find(line), std::string::npos) << line << " missing from\n" << first;
    }
}

TEST_F(SimRunner, EveryButtonAScriptMayNameIsOneOfTheGamesButtons) {
    sim::Session session(options, nullptr);
    session.Frame();
    for (const sim::ScriptButton& button : sim::ScriptButtons()) {
        // FindButton() is asked, not CanPress(): a button must exist after one frame, though most
        // popups are not open then.
        EXPECT_NE(session.FindButton(button.name), nullptr) << button.name;
    }
}

// sim, merge-cars, solve and balance print their usage and succeed on these.
TEST(SimOptions, HelpIsAskedForAnywhereOnTheLine) {
    using Args = std::vector<std::string>;
    // In "--size --help" the help flag stands where a value is due and still counts.
    for (const Args& help : {Args{"--help"}, Args{"-h"}, Args{"--bot", "--help"},
                             Args{"--size", "--help"}, Args{"--level", "3", "-h"}}) {
        EXPECT_TRUE(sim::AsksForHelp(help)) << help.back();
    }
    // Only the whole words match: neither "--helpful", a bare "help" nor a file called
    // "help.jsonl" asks for help.
    for (const Args& plain :
         {Args{}, Args{"--bot"}, Args{"--script", "help.jsonl"}, Args{"--helpful"}, Args{"help"}}) {
        EXPECT_FALSE(sim::AsksForHelp(plain)) << (plain.empty() ? "" : plain.back());
    }
}

TEST(SimOptions, ReadEveryFlagAndRefuseBadValues) {
    const sim::SimOptions o = sim::ParseSimOptions(
        {"--assets", "a",      "--levels", "l.json",  "--save", "s.db",     "--today", "2024-02-29",
         "--seed",   "9",      "--script", "x.jsonl", "--bot",  "--frames", "100",     "--trace",
         "-",        "--size", "960x540",  "--level", "12",     "--tier",   "2"},
        "installed");
    EXPECT_EQ(o.assets, "a");
    EXPECT_EQ(o.LevelsPath(), "l.json");
    EXPECT_EQ(o.save, "s.db");
    // The inner parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas in the braces.
    EXPECT_EQ(o.today, (engine::CalendarDate{2024, 2, 29}));
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.script, "x.jsonl");
    EXPECT_TRUE(o.bot);
    EXPECT_EQ(o.frames, 100);
    EXPECT_EQ(o.trace, "-");
    EXPECT_EQ(o.screen, glm::ivec2(960, 540));
    EXPECT_EQ(o.level, 12);
    EXPECT_EQ(o.tier, 2);
    // Without flags the level table is looked for in the folder given as second argument.
    EXPECT_EQ(sim::ParseSimOptions({}, "installed").LevelsPath(), "installed/levels.json");
    EXPECT_EQ(sim::ParseSimOptions({}, "installed").screen, glm::ivec2(540, 960));
    // Several rows sit just past a limit: 2023 has no 29 February while 2024 above has, tier 3
    // follows the accepted 2, and frames must be at least 1. "--script" alone lacks its value, and
    // "--save" refuses an empty one.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--today", "2023-02-29"},
                                               {"--frames", "-1"},
                                               {"--frames", "0"},
                                               {"--seed", "x"},
                                               {"--level", "-1"},
                                               {"--tier", "3"},
                                               {"--speed", "2"},
                                               {"--size", "540"},
                                               {"--size", "0x960"},
                                               {"--script"},
                                               {"--save", ""}}) {
        EXPECT_THROW(sim::ParseSimOptions(bad, "installed"), sim::UsageError) << bad[0];
    }
}

}  // namespace
