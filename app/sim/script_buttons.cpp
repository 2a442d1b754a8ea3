#include "app/sim/script_buttons.h"

#include "game/flow/game_scene.h"
#include "game/flow/game_setup.h"
#include "game/ui/popup_renderer.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_scene.h"

namespace sim {
namespace {

const game::PopupRenderer& Popups(game::Game& game) {
    return *game.Ui().popup;
}

}  // namespace

const std::vector<ScriptButton>& ScriptButtons() {
    using game::Game;
    static const std::vector<ScriptButton> buttons = {
        {"play", [](Game& g) { return g.Ui().playBtn; }},
        {"retry", [](Game& g) { return g.Ui().retryBtn; }},
        {"next", [](Game& g) { return g.Ui().nextBtn; }},
        {"finish", [](Game& g) { return g.Ui().finishBtn; }},
        {"buyPower", [](Game& g) { return g.Scene().Interface().buyPowerBtn; }},
        {"buyPowerSure", [](Game& g) { return Popups(g).buyPowerSureBtn; }},
        {"buyPowerClose", [](Game& g) { return Popups(g).buyPowerCloseBtn; }},
        {"powerGetSure", [](Game& g) { return Popups(g).powerGetBtn; }},
        {"tipSure", [](Game& g) { return Popups(g).tipSureBtn; }},
        {"tipClose", [](Game& g) { return Popups(g).tipCloseBtn; }},
        {"stepTipSure", [](Game& g) { return Popups(g).stepTipSureBtn; }},
        {"dragTipSure", [](Game& g) { return Popups(g).dragTipSureBtn; }},
        {"angleTipSure", [](Game& g) { return Popups(g).angleTipSureBtn; }},
        {"columnTipSure", [](Game& g) { return Popups(g).columnTipSureBtn; }},
        {"goldTipSure", [](Game& g) { return Popups(g).goldTipSureBtn; }},
        {"golderTipSure", [](Game& g) { return Popups(g).golderTipSureBtn; }}};
    return buttons;
}

}  // namespace sim
