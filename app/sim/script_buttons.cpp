/*
 * Connects the button names used in scripts with the game's button objects. ScriptButtons holds
 * the fixed names, each with a function that finds its button in the game it is given, and
 * LevelButtonNumber reads the names that carry a level's number. The table keeps the way to a
 * button and never a pointer to one, so names can be checked while a script is read, before there
 * is a game. The small helpers ahead of the table only shorten the paths to the screens that own
 * many buttons.
 */
#include "app/sim/script_buttons.h"

#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/ui/build_ui.h"
#include "game/ui/level_map/level_map_screen.h"
#include "game/ui/popups/pause_menu.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/popups/share_button.h"
#include "game/ui/settings/settings_screen.h"
#include "game/ui/ui_manager.h"

namespace sim {
namespace {

// Called again at each lookup, so the table holds no reference into a game that may be gone by the
// next one.
const game::PopupView& Popups(game::Game& game) {
    return game.Ui().popup;
}

// The table needs a plain engine::Button* out of this const view, so the button members must be of
// a kind that does not become const with it, as a reference member does not.
const game::PauseMenu& Pause(game::Game& game) {
    return game.Assembly().Interface().pause;
}

const game::SettingsScreen& Settings(game::Game& game) {
    return game.Assembly().Interface().settings;
}

}  // namespace

// The list is built once, at the first call, and lives until the program ends, so callers may keep
// the reference. Nothing in it depends on a particular game.
const std::vector<ScriptButton>& ScriptButtons() {
    using game::Game;
    // Each lambda captures nothing, which is what lets it convert to the plain function pointer in
    // ScriptButton. Its deduced return type must be exactly engine::Button*, so a button of a
    // derived class would need that return type written out. Names must differ, as the name is all
    // a script line gives to choose a button, and ParsePress lists them in this order in its
    // message.
    static const std::vector<ScriptButton> buttons = {
        {"play", [](Game& g) { return &g.Ui().playBtn; }},
        {"retry", [](Game& g) { return &g.Ui().retryBtn; }},
        {"next", [](Game& g) { return &g.Ui().nextBtn; }},
        {"finish", [](Game& g) { return &g.Ui().finishBtn; }},
        {"winHome", [](Game& g) { return &g.Ui().winHomeBtn; }},
        {"failHome", [](Game& g) { return &g.Ui().failHomeBtn; }},
        {"winShare", [](Game& g) { return &g.Ui().winShare.Button(); }},
        {"finishShare", [](Game& g) { return &g.Ui().finishShare.Button(); }},
        {"buyPower", [](Game& g) { return &g.Assembly().Interface().buyPowerBtn; }},
        {"buyPowerSure", [](Game& g) { return &Popups(g).buyPowerSureBtn; }},
        {"buyPowerClose", [](Game& g) { return &Popups(g).buyPowerCloseBtn; }},
        {"powerGetSure", [](Game& g) { return &Popups(g).powerGetBtn; }},
        {"tipSure", [](Game& g) { return &Popups(g).tipSureBtn; }},
        {"tipClose", [](Game& g) { return &Popups(g).tipCloseBtn; }},
        {"stepTipSure", [](Game& g) { return &Popups(g).stepTipSureBtn; }},
        {"dragTipSure", [](Game& g) { return &Popups(g).dragTipSureBtn; }},
        {"angleTipSure", [](Game& g) { return &Popups(g).angleTipSureBtn; }},
        {"columnTipSure", [](Game& g) { return &Popups(g).columnTipSureBtn; }},
        {"goldTipSure", [](Game& g) { return &Popups(g).goldTipSureBtn; }},
        {"golderTipSure", [](Game& g) { return &Popups(g).golderTipSureBtn; }},
        {"map", [](Game& g) { return &g.Assembly().Interface().mapBtn; }},
        {"mapBack", [](Game& g) { return &g.Assembly().Interface().levelMap.backBtn; }},
        {"mapPrev", [](Game& g) { return &g.Assembly().Interface().levelMap.prevBtn; }},
        {"mapNext", [](Game& g) { return &g.Assembly().Interface().levelMap.nextBtn; }},

        {"pause", [](Game& g) { return &Pause(g).pauseBtn; }},
        {"resume", [](Game& g) { return &Pause(g).resumeBtn; }},
        {"restart", [](Game& g) { return &Pause(g).restartBtn; }},
        {"home", [](Game& g) { return &Pause(g).homeBtn; }},
        {"pauseMusic", [](Game& g) { return &Pause(g).musicBtn; }},
        {"pauseSound", [](Game& g) { return &Pause(g).soundBtn; }},
        {"pauseSettings", [](Game& g) { return &Pause(g).settingsBtn; }},

        {"settings", [](Game& g) { return &g.Assembly().Interface().settingsBtn; }},
        {"settingsBack", [](Game& g) { return &Settings(g).backBtn; }},
        {"music", [](Game& g) { return &Settings(g).musicBtn; }},
        {"sound", [](Game& g) { return &Settings(g).soundBtn; }},
        {"vibration", [](Game& g) { return &Settings(g).vibrationBtn; }},
        {"reducedMotion", [](Game& g) { return &Settings(g).motionBtn; }},
        {"colourBlind", [](Game& g) { return &Settings(g).paletteBtn; }},
        {"credits", [](Game& g) { return &Settings(g).creditsBtn; }},
        {"creditsPrev", [](Game& g) { return &Settings(g).creditsPrevBtn; }},
        {"creditsNext", [](Game& g) { return &Settings(g).creditsNextBtn; }},
        {"creditsPrevLibrary", [](Game& g) { return &Settings(g).creditsPrevEntryBtn; }},
        {"creditsNextLibrary", [](Game& g) { return &Settings(g).creditsNextEntryBtn; }},
        {"creditsBack", [](Game& g) { return &Settings(g).creditsBackBtn; }},
        {"resetProgress", [](Game& g) { return &Settings(g).resetBtn; }},
        {"resetSure", [](Game& g) { return &Settings(g).askSureBtn; }},
        {"resetCancel", [](Game& g) { return &Settings(g).askCancelBtn; }},
        {"resetSureAgain", [](Game& g) { return &Settings(g).askAgainSureBtn; }},
        {"resetCancelAgain", [](Game& g) { return &Settings(g).askAgainCancelBtn; }}};
    return buttons;
}

// Judges only the form of the name: level-999999999 gives a number whether or not the map has such
// a level.
std::optional<int> LevelButtonNumber(const std::string& name) {
    constexpr std::string_view PREFIX = "level-";
    // rfind from position 0 can match only at the very start, so this asks whether the name begins
    // with the prefix, without searching the rest.
    if (name.rfind(PREFIX, 0) != 0) {
        return std::nullopt;
    }
    // With the checks below, level-12 gives 12, while level-, level-0, level-012, level--1 and
    // level-1a give nothing.
    const std::string digits = name.substr(PREFIX.size());
    // Up to 9 digits, so the number fits an int; a leading 0 is no level's number.
    if (digits.empty() || digits.size() > 9 || digits[0] == '0' ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    // std::stoi throws when it finds no digits and stops quietly at the first other character,
    // reading 12a as 12. The checks above rule out both cases, so they must stay ahead of it.
    return std::stoi(digits);
}

}  // namespace sim
