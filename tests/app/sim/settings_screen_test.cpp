// The settings screen through the runner and a real save: where it opens, what each press sets
// and keeps, the reset that asks twice, the credits, and a save from before the settings.
#include "game/ui/settings/settings_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_conversions.h"
#include "engine/ui/text.h"
#include "game/assembly/game_assembly.h"
#include "game/common/ui_camera.h"
#include "game/effects/effect_manager.h"
#include "game/player/game_settings.h"
#include "game/ui/build_ui.h"
#include "game/ui/popups/pause_menu.h"
#include "game/ui/settings/read_credits.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/grade_palette.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_look.h"
#include "tests/app/sim/flow_driver.h"
#include "tests/support/save_rows.h"
#include "tests/support/temporary_folder.h"

namespace {

// Presses the settings screen's buttons by name in a headless run and compares what follows in
// three places: the labels shown, the rows of the save, and the live game objects such as the
// effects and the vehicles. The save file at options.save outlives a session, so a restart is a
// new session over the same file. A test that needs an older save puts the file in place before
// opening the session. ResetTest builds on this with a save full of progress, and compares it
// after the reset with the rows of a save just begun.
class SettingsScreenTest : public testing_support::FlowDriver, public ::testing::Test {
protected:
    // A run over the shipped levels and the save as it stands, its first frame played.
    void OpenShipped() {
        options.levels.clear();
        // The old session goes first. Assigning the new one alone would build it while the old one
        // still had the same save open.
        session.reset();
        session = std::make_unique<sim::Session>(options, nullptr);
        Frames(1);
    }
    // Refers into the current session, so a reference kept by a test is dead after the next
    // OpenShipped; Pause() is the same.
    game::SettingsScreen& Settings() { return session->GameRun().Assembly().Interface().settings; }
    game::PauseMenu& Pause() { return session->GameRun().Assembly().Interface().pause; }
    // Reads the text of the button's child named "label", so the button must exist and have that
    // child. It does not need the settings screen to be open: the restart checks read labels
    // straight after start-up.
    std::string Label(const std::string& button) {
        return session->FindButton(button)
            ->node()
            .Find("label")
            ->GetBehaviour<engine::Text>()
            ->text;
    }
    // The pixel at the middle of the button, for a touch at a place on the screen rather than a
    // press by name.
    glm::vec2 ButtonPoint(const std::string& name) {
        const auto* rect = session->FindButton(name)->node().GetBehaviour<engine::RectTransform>();
        return glm::vec2(engine::WorldToScreenPoint(
            session->GameRun().Assembly().Common().uiCamera.Camera(), rect->WorldCenter()));
    }
    // The frame between down and up lets the game see the finger held before it is lifted, and the
    // last frame lets it act on the release.
    void Tap(glm::vec2 at) {
        session->TouchDown(at);
        Frames(1);
        session->TouchUp(at);
        Frames(1);
    }
    bool HomeShown() { return session->GameRun().Ui().home.ActiveInHierarchy(); }
};

TEST_F(SettingsScreenTest, HomeAndThePauseMenuOpenItAndBackGoesBackToWhereItWasOpened) {
    OpenShipped();
    Press("settings");
    EXPECT_TRUE(Settings().IsOpen());
    EXPECT_TRUE(Settings().settingsPanel.ActiveInHierarchy());
    Press("settingsBack");
    EXPECT_FALSE(Settings().IsOpen());
    EXPECT_TRUE(HomeShown());

    // The same back button is now reached from the other opener, so it has to remember where it
    // was opened from instead of always going home.
    Press("play");
    Until([&] { return session->CanPress("pause"); });
    Press("pause");
    Press("pauseSettings");
    EXPECT_TRUE(Settings().IsOpen());
    Press("settingsBack");
    EXPECT_FALSE(Settings().IsOpen());
    EXPECT_TRUE(Pause().IsOpen()) << "back on the pause menu, the level still paused";
    EXPECT_TRUE(Controller().IsLevelRunning());
}

TEST_F(SettingsScreenTest, ATapOnTheScreenOverHomeDoesNotReachThePlayButtonUnderIt) {
    OpenShipped();
    // Taken while home is uncovered. The tap then goes by place, so whatever lies on top at that
    // pixel decides who receives it.
    const glm::vec2 play = ButtonPoint("play");
    Press("settings");
    Tap(play);
    // Two seconds of game time, so that a level start set off by the tap would have had time to be
    // recorded.
    Frames(120);
    EXPECT_EQ(Count("gameStart"), 0);
    EXPECT_TRUE(Settings().IsOpen());
}

TEST_F(SettingsScreenTest, EachPressTurnsItsSettingOverSavesItAndItHoldsAfterARestart) {
    // One button's round: its save key, its label before and after a single press, and the number
    // that the press leaves in the save.
    struct Case {
        const char* button;
        const char* key;
        const char* before;
        const char* after;
        int saved;
    };
    // Switches are saved as 0 or 1 and volumes as a percentage, so one press on the music takes it
    // from 100 to 50. The `before` texts are the defaults, so these cases need a save with no
    // settings in it.
    const Case cases[] = {
        {"vibration", "vibration", "VIBRATION ON", "VIBRATION OFF", 0},
        {"reducedMotion", "reduced motion", "REDUCED MOTION OFF", "REDUCED MOTION ON", 1},
        {"colourBlind", "colour-blind palette", "COLOUR-BLIND OFF", "COLOUR-BLIND ON", 1},
        {"music", "music volume", "MUSIC 100%", "MUSIC 50%", 50},
        {"sound", "sound volume", "SOUND 100%", "SOUND 50%", 50},
    };
    OpenShipped();
    Press("settings");
    for (const Case& c : cases) {
        EXPECT_EQ(Label(c.button), c.before);
        Press(c.button);
        EXPECT_EQ(Label(c.button), c.after);
        // The fallback of -1 is no case's saved value, so a key that was never written fails here
        // instead of passing for a 0.
        EXPECT_EQ(session->Save().GetInt(c.key, -1), c.saved) << c.key;
    }
    OpenShipped();
    // No button has been pressed in this session, so the labels can only have come from the save.
    for (const Case& c : cases) {
        EXPECT_EQ(Label(c.button), c.after) << "after a restart";
    }
    const game::GameSettings& settings = session->GameRun().Settings();
    EXPECT_FALSE(settings.Vibration());
    EXPECT_TRUE(settings.ReducedMotion());
    EXPECT_TRUE(settings.ColourBlind());
    EXPECT_TRUE(session->GameRun().Assembly().Effects().ReducedMotion())
        << "the saved setting reaches the effects at start-up";
    EXPECT_FALSE(session->GameRun().Assembly().Effects().VibrationOn());
    Press("settings");
    Press("vibration");
    EXPECT_EQ(Label("vibration"), "VIBRATION ON") << "a second press turns it back";
    EXPECT_EQ(session->Save().GetInt("vibration", -1), 1);
    EXPECT_TRUE(session->GameRun().Assembly().Effects().VibrationOn());
    // Reduced motion was saved as on, so this press turns it off, and the effects must follow
    // without a restart.
    Press("reducedMotion");
    EXPECT_FALSE(session->GameRun().Assembly().Effects().ReducedMotion()) << "and at once";
}

// Each vehicle on the board in its grade's colour of the palette: how many, and how many not.
struct Coloured {
    int right = 0;
    int wrong = 0;
};
// The vehicle's grade is the index into `colours`, so the list needs an entry for every grade on
// the board. The colours must be exactly equal: a vehicle of grade 2 counts as right only if it
// carries colours[2] itself, not a shade near it.
Coloured ColouredFrom(game::GameAssembly& game, const std::vector<glm::vec4>& colours) {
    Coloured counted;
    for (game::Vehicle* vehicle :
         game.Vehicles().node().GetBehavioursInChildren<game::Vehicle>(true)) {
        const auto* look = vehicle->node().Find("Visual")->GetBehaviour<game::VehicleLook>();
        const bool right = look->colour == colours[static_cast<std::size_t>(vehicle->Grade())];
        (right ? counted.right : counted.wrong) += 1;
    }
    return counted;
}

TEST_F(SettingsScreenTest, TheColourBlindPaletteRecoloursTheBoardAtOnceAndTheVehiclesMadeAfter) {
    OpenShipped();
    game::GameAssembly& game = session->GameRun().Assembly();
    const game::GradePalette& palette = game.Palette();
    Press("play");
    Until([&] { return Controller().ControlledVehicle() != nullptr; });
    // Shows that there are vehicles to count. A check for no wrong ones alone would pass on an
    // empty board.
    ASSERT_GT(ColouredFrom(game, palette.Usual()).right, 2);
    Press("pause");
    Press("pauseSettings");
    Press("colourBlind");
    const Coloured switched = ColouredFrom(game, palette.ColourBlind());
    EXPECT_GT(switched.right, 2);
    EXPECT_EQ(switched.wrong, 0) << "every vehicle on the board, the one to shoot too";
    Press("settingsBack");
    Press("resume");
    // Uses up the vehicle that was recoloured in place. The wait then runs until there is one to
    // shoot again, which must take its colour from the palette now in force.
    Shoot(0.0f, 0.7f);
    Until([&] { return Controller().ControlledVehicle() != nullptr; });
    EXPECT_EQ(ColouredFrom(game, palette.ColourBlind()).wrong, 0) << "the next vehicle too";
    Press("pause");
    Press("pauseSettings");
    Press("colourBlind");
    EXPECT_EQ(ColouredFrom(game, palette.Usual()).wrong, 0) << "and back";
}

TEST_F(SettingsScreenTest, ASaveMadeBeforeTheSettingsLoadsWithTheirDefaultsAndKeepsTheRest) {
    // Made by the game before the settings screen: one level won, music at half, sound off.
    std::filesystem::copy_file(TEST_FIXTURES_DIR "/storage/before_settings.db", options.save);
    // Opened only after the file is in place, since the session reads its save as it starts.
    OpenShipped();
    EXPECT_EQ(Player().Level(), 1);
    EXPECT_EQ(Player().Stars().Best(0), 3);
    // Labels are read without opening the screen, so start-up itself must have carried the saved
    // volumes and the defaults over to them.
    EXPECT_EQ(Label("music"), "MUSIC 50%");
    EXPECT_EQ(Label("sound"), "SOUND OFF");
    EXPECT_EQ(Label("vibration"), "VIBRATION ON");
    EXPECT_EQ(Label("reducedMotion"), "REDUCED MOTION OFF");
    EXPECT_EQ(Label("colourBlind"), "COLOUR-BLIND OFF");
    // The label shows the default although the key is absent: reading a setting must not write it.
    EXPECT_FALSE(session->Save().HasKey("vibration")) << "nothing written until changed";
}

// A save with progress everywhere: levels, gold, stars, tips seen, power spent.
class ResetTest : public SettingsScreenTest {
protected:
    // Needs no file at options.save yet, because copy_file fails on an existing target, and no
    // open session. The values set afterwards go on top of the copied rows, so the level becomes 6
    // in place of the fixture's 1.
    void PlayedSave() {
        std::filesystem::copy_file(TEST_FIXTURES_DIR "/storage/before_settings.db", options.save);
        for (const char* key :
             {"step help", "column help", "gold help", "golder help", "explosion help"}) {
            Saved(key, 1);
        }
        Saved("gold", 345);
        Saved("level", 6);
    }
    // What a save holds after a fresh start on the same day, beside the settings.
    std::map<std::string, std::string> FreshRows() {
        // A second file in the same folder takes the place of the save for one short run, and the
        // path is put back before returning. A test can therefore call this before PlayedSave
        // without leaving a file in its way.
        const std::string kept = options.save;
        options.save = (folder.Path() / "fresh.db").string();
        OpenShipped();
        // Closed before the rows are read, so that anything written on closing is among them. No
        // session is open afterwards, and the caller has to open its own.
        session.reset();
        const auto rows = testing_support::SaveRows(options.save);
        options.save = kept;
        return rows;
    }
    // Starts from the open settings panel. The first press opens the first ask, the second opens
    // the other one, and only the third resets.
    void ResetTwice() {
        Press("resetProgress");
        Press("resetSure");
        Press("resetSureAgain");
    }
    // Each key of the progress reads as on the fresh save: the same value, or, where the fresh
    // save has no key yet, the value the game reads for an absent one.
    void ExpectAsFresh(const std::map<std::string, std::string>& fresh) {
        // The reset leaves these keys alone and the tests change some of them, so they are not
        // compared with the fresh save.
        const std::set<std::string> settings{"music volume", "sound volume", "vibration",
                                             "reduced motion", "colour-blind palette"};
        const auto rows = testing_support::SaveRows(options.save);
        for (const auto& [key, value] : rows) {
            if (settings.count(key) != 0) {
                continue;
            }
            const auto it = fresh.find(key);
            if (it != fresh.end()) {
                EXPECT_EQ(value, it->second) << key;
            } else {
                // A key unknown to the fresh save may stay if it reads as unset: gold left at
                // "345" fails, "0" or an empty value passes.
                EXPECT_TRUE(value == "0" || value.empty()) << key << " = " << value;
            }
        }
        // The loop above sees only keys that are present, so a key the reset removed but a fresh
        // save has would go unnoticed without this second pass.
        for (const auto& [key, value] : fresh) {
            EXPECT_EQ(rows.count(key), 1u) << key;
        }
    }
};

TEST_F(ResetTest, KeepOnEitherAskKeepsEveryThing) {
    PlayedSave();
    OpenShipped();
    Press("settings");
    // Taken after start-up and after the screen is open, so that rows written by either are in
    // both snapshots and only the asks can make a difference.
    const auto before = testing_support::SaveRows(options.save);
    Press("resetProgress");
    EXPECT_TRUE(Settings().askPanel.ActiveInHierarchy());
    Press("resetCancel");
    EXPECT_TRUE(Settings().settingsPanel.ActiveInHierarchy());
    Press("resetProgress");
    Press("resetSure");
    EXPECT_TRUE(Settings().askAgainPanel.ActiveInHierarchy()) << "it asks a second time";
    EXPECT_FALSE(Settings().askPanel.ActiveInHierarchy());
    Press("resetCancelAgain");
    EXPECT_TRUE(Settings().settingsPanel.ActiveInHierarchy());
    // Compares the whole save, settings included: backing out of either ask must not write
    // anything.
    EXPECT_EQ(testing_support::SaveRows(options.save), before);
    EXPECT_EQ(Player().Level(), 6);
}

TEST_F(ResetTest, AfterTheSecondYesTheSaveAndTheGameAreAsOnAFreshSave) {
    const auto fresh = FreshRows();
    PlayedSave();
    OpenShipped();
    Press("settings");
    // Changes a setting from its default first, so that the check after the reset can tell a kept
    // setting from one put back to its default.
    Press("colourBlind");
    ResetTwice();
    EXPECT_TRUE(Settings().settingsPanel.ActiveInHierarchy());
    EXPECT_EQ(Settings().noticeText.text, "Progress reset");
    ExpectAsFresh(fresh);
    // 50 is the music volume from the copied save, not the default of 100, so a reset that also
    // cleared the settings would show here.
    EXPECT_EQ(session->Save().GetInt("music volume", -1), 50) << "the settings stay";
    EXPECT_EQ(session->Save().GetInt("colour-blind palette", -1), 1);
    EXPECT_EQ(Player().Level(), 0);
    EXPECT_EQ(Player().Gold(), 0);
    // Power goes back to its limit and not to zero, unlike the level and the gold.
    EXPECT_EQ(Player().Power(), Player().PowerLimit());
    EXPECT_EQ(Player().Stars().Best(0), 0);
    EXPECT_EQ(session->GameRun().Levels().Tier(), 1);
    EXPECT_EQ(session->GameRun().Levels().CurrentLevelNumber(), 0);
    const auto& home = session->GameRun().Ui();
    // Levels count from 0 inside the game and from 1 on the home screen, so level 0 reads "1".
    EXPECT_EQ(home.homeLevelText.text, "1");

    // And so it plays: the first level, its hand teaching the first shot.
    Press("settingsBack");
    Press("play");
    Until([&] { return Controller().IsLevelRunning(); });
    EXPECT_EQ(Last("gameStart").at("chapter"), "0");
    // A restart still holds the fresh progress.
    Close();
    OpenShipped();
    // Read by a new session, so the reset must have reached the file and not only the objects in
    // memory.
    EXPECT_EQ(Player().Level(), 0);
}

TEST_F(ResetTest, FromThePauseMenuItLeavesTheLevelInPlayForTheHomeScreen) {
    const auto fresh = FreshRows();
    PlayedSave();
    OpenShipped();
    Press("play");
    Until([&] { return session->CanPress("pause"); });
    Press("pause");
    Press("pauseSettings");
    // The reset is made over a paused level. That level has to be dropped, since its later
    // progress would otherwise be written on top of the cleared save.
    ResetTwice();
    EXPECT_FALSE(Pause().IsOpen());
    EXPECT_FALSE(Controller().IsLevelRunning());
    EXPECT_TRUE(HomeShown());
    Press("settingsBack");
    // Five seconds of game time with the settings closed. The save is compared only after them, so
    // a late write from the dropped level would be caught too.
    Frames(300);
    EXPECT_FALSE(Controller().IsLevelRunning()) << "nothing of the level goes on";
    ExpectAsFresh(fresh);
}

TEST_F(SettingsScreenTest, TheCreditsPageThroughTheNoticeOfEveryEntry) {
    OpenShipped();
    Press("settings");
    Press("credits");
    game::SettingsScreen& screen = Settings();
    EXPECT_TRUE(screen.creditsPanel.ActiveInHierarchy());
    EXPECT_FALSE(session->CanPress("creditsPrev")) << "on the first page";
    std::set<std::string> titles;
    std::string text;
    for (int page = 0; page < screen.CreditsPageCount(); ++page) {
        const std::string title = screen.creditsTitle.text;
        // An entry of several pages has its page count in the title. Cutting it off turns "Name
        // (2/3)" into "Name", so all pages of an entry fall together in the set.
        titles.insert(std::regex_replace(title, std::regex(R"( \(\d+/\d+\)$)"), ""));
        for (const engine::Text* line : screen.creditsLines) {
            // Lines are joined with line breaks, so the words looked for below must each stand
            // within a single line of the page.
            text += line->text + "\n";
        }
        // No press after the last page, so the loop ends on it: three pages take two presses. The
        // checks below rely on standing there.
        if (page + 1 < screen.CreditsPageCount()) {
            Press("creditsNext");
        }
    }
    EXPECT_FALSE(session->CanPress("creditsNext")) << "on the last page";
    EXPECT_EQ(screen.creditsPageText.text, std::to_string(screen.CreditsPageCount()) + " / " +
                                               std::to_string(screen.CreditsPageCount()));
    const auto entries = game::ReadCredits(std::string(ASSETS_DIR) + "/credits");
    // The folder is read again directly, so the titles shown are held against the files and not
    // against the screen's own list.
    for (const game::CreditsEntry& entry : entries) {
        EXPECT_EQ(titles.count(entry.name), 1u) << entry.name;
    }
    EXPECT_GE(entries.size(), 8u);
    for (const char* words : {"Sam Lantinga", "FreeType Project", "Erwin Coumans", "public domain",
                              "Niels Lohmann", "Dziedzic"}) {
        EXPECT_NE(text.find(words), std::string::npos) << words;
    }
    Press("creditsPrev");
    // Pages count from 0, so the last one is the count less 1 and one step back from it is the
    // count less 2.
    EXPECT_EQ(screen.CreditsPage(), screen.CreditsPageCount() - 2);
    Press("creditsBack");
    EXPECT_TRUE(screen.settingsPanel.ActiveInHierarchy());
    Press("credits");
    EXPECT_EQ(screen.CreditsPage(), 0) << "the credits open at their first page";
}

// The first frame has no use for the credits: they are read when CREDITS is first pressed, so
// notices changed after the start show, and a second press reads nothing again.
TEST_F(SettingsScreenTest, TheCreditsAreReadWhenFirstOpened) {
    // A copy of the assets, because the test rewrites the credits and must leave the shipped ones
    // as they are.
    const engine::TemporaryFolder assets;
    std::filesystem::copy(ASSETS_DIR, assets.Path(), std::filesystem::copy_options::recursive);
    options.assets = assets.Path().string();
    OpenShipped();
    // Replaces the list with a single entry and writes its notice. Both streams are temporaries
    // that close at the end of their statement, so the files are complete before the next press
    // reads them.
    const auto write = [&](const std::string& name) {
        std::ofstream(assets.Path() / "credits/credits.json")
            << R"({"credits": [{"name": ")" << name << R"(", "notice": "late.txt"}]})";
        std::ofstream(assets.Path() / "credits/late.txt") << "Written after the start.\n";
    };
    // Written after the session has started: a list read at start-up would still show the shipped
    // entries.
    write("Written late");
    Press("settings");
    Press("credits");
    EXPECT_EQ(Settings().creditsTitle.text, "Written late");
    EXPECT_EQ(Settings().CreditsPageCount(), 1);
    Press("creditsBack");
    // Changes the file once more while the game runs. The title must stay the one from the first
    // opening.
    write("Written later still");
    Press("credits");
    EXPECT_EQ(Settings().creditsTitle.text, "Written late") << "read once";
}

TEST_F(SettingsScreenTest, TheCreditsJumpALibraryAtATimeToItsFirstPage) {
    OpenShipped();
    Press("settings");
    Press("credits");
    game::SettingsScreen& screen = Settings();
    const auto entries = game::ReadCredits(std::string(ASSETS_DIR) + "/credits");
    // True only on the first page of the entry: the title is the bare name when one page is
    // enough, or begins with the name and " (1/". The slash matters, since without it page 12,
    // shown as "(12/", would match as well.
    const auto named = [&](std::size_t entry) {
        const std::string& title = screen.creditsTitle.text;
        return title == entries[entry].name || title.rfind(entries[entry].name + " (1/", 0) == 0;
    };
    EXPECT_FALSE(session->CanPress("creditsPrevLibrary")) << "on the first library";
    ASSERT_TRUE(named(0)) << screen.creditsTitle.text;
    // From a library's later page to the first page of the next, and back to the first page of
    // the one before.
    Press("creditsNext");
    ASSERT_FALSE(named(0)) << "the first library takes several pages";
    // Pressed from the middle of the first library, so the jump goes to the next library's start
    // and not a fixed number of pages on.
    Press("creditsNextLibrary");
    EXPECT_TRUE(named(1)) << screen.creditsTitle.text;
    Press("creditsPrevLibrary");
    // Going back lands on the first library's first page and not its last, although that one is
    // nearer.
    EXPECT_EQ(screen.CreditsPage(), 0);
    // Forward through every entry, each from its first page, in fewer presses than pages.
    for (std::size_t entry = 1; entry < entries.size(); ++entry) {
        Press("creditsNextLibrary");
        EXPECT_TRUE(named(entry)) << entry << ": " << screen.creditsTitle.text;
    }
    EXPECT_FALSE(session->CanPress("creditsNextLibrary")) << "on the last library";
    // Holds as soon as one library takes more than one page, as the first one was just seen to do.
    EXPECT_LT(static_cast<int>(entries.size()), screen.CreditsPageCount());
}

}  // namespace
