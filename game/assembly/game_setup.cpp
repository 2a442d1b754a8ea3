/*
 * Sets up a run from the scene file. The player, level and star values are read first, then the
 * same JSON is moved into the GameAssembly, which builds the scene. The GameController is created
 * once its parts exist, and the pause menu, settings, volume buttons and level selection are then
 * tied to it and to the stored player, volumes and settings. The callbacks set here refer to
 * objects held by the assembly or by Game itself.
 */
#include "game/assembly/game_setup.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/assembly/game_assembly.h"
#include "game/board/map_manager.h"
#include "game/debug/debug_panel.h"
#include "game/effects/effect_manager.h"
#include "game/flow/game_controller.h"
#include "game/scene_data/scene_values.h"
#include "game/ui/build_ui.h"
#include "game/ui/popups/pause_menu.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/popups/win_stars.h"
#include "game/ui/save_warning.h"
#include "game/ui/settings/read_credits.h"
#include "game/ui/settings/settings_screen.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/grade_palette.h"
#include "game/vehicles/vehicle_container.h"

namespace game {
namespace {

// The current members are passed as the fallbacks, so a key left out keeps the value the class
// starts with. The refill time is limited to 24 * 60 = 1440 minutes, one day.
void ReadPlayerValues(const SceneValues& values, PlayerManager& player) {
    player.initGold = values.Int("initGold", player.initGold, 0, 1'000'000'000);
    player.powerPrice = values.Int("powerPrice", player.powerPrice, 1, 1'000'000);
    player.powerLimit = values.Int("powerLimit", player.powerLimit, 0, 1'000'000);
    player.refillMinutes = values.Int("refillMinutes", player.refillMinutes, 0, 24 * 60);
}

void ReadLevelValues(const SceneValues& values, LevelManager& levels) {
    levels.goldPrice = values.Int("goldPrice", levels.goldPrice, 0, 1'000'000);
    levels.golderPrice = values.Int("golderPrice", levels.golderPrice, 0, 1'000'000);
    levels.easyThreshold = values.Int("easyThreshold", levels.easyThreshold, 1, 1'000);
    levels.hardThreshold = values.Int("hardThreshold", levels.hardThreshold, 1, 1'000);
}

// Starts from the defaults of StarRules and replaces what the scene data names. The two star
// shares may go above 1, up to 10, while parShareOfSteps is a fraction from 0 to 1.
StarRules ReadStarRules(const SceneValues& values) {
    StarRules rules;
    rules.threeStarShots = values.Int("threeStarShots", rules.threeStarShots, 0, 1'000);
    rules.threeStarShare = values.Float("threeStarShare", rules.threeStarShare, 0.0f, 10.0f);
    rules.twoStarShots = values.Int("twoStarShots", rules.twoStarShots, 0, 1'000);
    rules.twoStarShare = values.Float("twoStarShare", rules.twoStarShare, 0.0f, 10.0f);
    rules.parShareOfSteps = values.Float("parShareOfSteps", rules.parShareOfSteps, 0.0f, 1.0f);
    rules.parWithoutSteps = values.Int("parWithoutSteps", rules.parWithoutSteps, 1, 1'000);
    return rules;
}

WinReward ReadWinReward(const SceneValues& values) {
    WinReward reward;
    reward.replayGoldPerStar =
        values.Int("replayGoldPerStar", reward.replayGoldPerStar, 0, 1'000'000);
    return reward;
}

// Every level names a map: a board without one could play no level, and the level table's check
// would blame the table for it.
void RequireMaps(const MapManager& board, const std::string& scenePath) {
    const auto& groups = board.mapTemplates;
    const bool everyGroupHasMaps = std::all_of(groups.begin(), groups.end(),
                                               [](const MapGroup& g) { return !g.maps.empty(); });
    // all_of is true for an empty list, so a board with no groups needs its own test.
    if (groups.empty() || !everyGroupHasMaps) {
        // Thrown directly, because the SceneValues view that reports other errors has ended by the
        // time the board is built.
        throw SceneDataError(scenePath +
                             ": \"board.mapGroups\" should be a list of map groups "
                             "{\"maps\": [{...}, ...]}, each with at least one map; the levels "
                             "are played on them");
    }
}

}  // namespace

// The steps depend on each other: values before the assembly takes the JSON, the map check before
// the controller, and the controller before the callbacks that call it.
Game::Game(const std::string& scenePath, const std::string& levelsPath,
           engine::KeyValueStore& store, const engine::LocalDateSource& date,
           engine::AudioDevice& audio, bool debugPanel)
    : player_(store, date), volumes_(store), settings_(store) {
    nlohmann::json data = LoadSceneJson(scenePath);
    StarRules stars;
    WinReward winReward;
    {
        // The inner block ends this view before the JSON it reads is moved into the assembly.
        const SceneValues values(data, scenePath);
        ReadPlayerValues(values.Child("player"), player_);
        ReadLevelValues(values.Child("levels"), levels_);
        stars = ReadStarRules(values.Child("stars"));
        // Reads the same "stars" object as the rules above, so the reward's key stands beside
        // theirs in the scene data.
        winReward = ReadWinReward(values.Child("stars"));
    }
    levels_.tablePath = levelsPath;
    // The panel's targets are this object's own player and levels, so its changes reach the run
    // being played. Without the flag no targets are passed and no panel is built.
    assembly_ = std::make_unique<GameAssembly>(
        std::move(data), scenePath, audio,
        debugPanel ? std::optional<DebugPanelTargets>({player_, levels_}) : std::nullopt);
    // Has to wait for the assembly, which fills the board's map groups, and stops the set-up
    // before a controller exists.
    RequireMaps(assembly_->Board(), scenePath);

    // Last in creation order, so that every other behaviour has been constructed before its
    // Start runs the start-up.
    const SceneServices& services = assembly_->Services();
    // The struct is const, but its members refer to the interface's objects, so callbacks can
    // still be set through it below.
    const UiObjects& ui = assembly_->Interface();
    const PopupView& popup = ui.manager.popup;
    // Gathers what the controller works with from three places: this object's own state, the
    // assembly's subsystems and the interface's buttons. resultStars starts empty and is filled
    // next.
    GameController::Parts parts{
        .layers = services.Layers(),
        .effects = services.Effects(),
        .vehicleContainer = services.Vehicles(),
        .analytics = analytics_,
        .social = social_,
        .player = player_,
        .levels = levels_,
        .vehicles = assembly_->VehicleSpawner(),
        .board = assembly_->Board(),
        .ui = ui.manager,
        .camera = assembly_->CameraView(),
        .shooter = assembly_->Shooting(),
        .physics = assembly_->Physics(),
        .help = assembly_->Help(),
        .hint = ui.hint,
        .pauseButton = ui.pause.pauseBtn,
        .nextVehicle = ui.nextVehicle,
        .buyPowerButton = ui.buyPowerBtn,
        .buyPowerConfirmButton = popup.buyPowerSureBtn,
        .tipButtons = {.drag = popup.dragTipSureBtn,
                       .angle = popup.angleTipSureBtn,
                       .step = popup.stepTipSureBtn,
                       .column = popup.columnTipSureBtn,
                       .gold = popup.goldTipSureBtn,
                       .golder = popup.golderTipSureBtn},
        .starRules = stars,
        .winReward = winReward,
        .resultStars = {},
    };
    // A panel without a WinStars behaviour is skipped, so the list holds from none to two entries
    // and no null pointer.
    for (engine::Node* panel : {&popup.win, &popup.finish}) {
        if (WinStars* shown = panel->GetBehaviour<WinStars>()) {
            parts.resultStars.push_back(shown);
        }
    }
    // The parts must be complete by now, as the controller receives them when it is constructed.
    GameController& controller =
        assembly_->Scene().CreateNode("GameController").AddBehaviour<GameController>(parts);
    // Capturing the reference binds to the controller in the scene, not to a local of this
    // constructor, so the callbacks stay usable after it returns.
    ui.pause.onRestart = [&controller] { controller.RestartLevel(); };
    ui.pause.onHome = [&controller] { controller.LeaveToHome(); };
    // Asks for the plan at each call, so the cost follows the level in play and is not fixed at
    // set-up.
    ui.pause.levelCost = [&controller] { return controller.Plan().power; };
    controller_ = &controller;
    volumeControls_ = std::make_unique<VolumeControls>(volumes_, assembly_->Effects(),
                                                       ui.settings.musicBtn, ui.settings.soundBtn);
    // Ties the pause menu's two buttons to the same controls as the settings screen's, so both
    // pairs work on one set of volumes.
    volumeControls_->AlsoOn(ui.pause.musicBtn, ui.pause.soundBtn);
    WireSettings(ui, controller, scenePath);
    // Shares player_ and levels_ with the controller, so both see the same progress and level
    // state.
    levelSelect_ =
        std::make_unique<LevelSelect>(player_, levels_, ui.manager, ui.levelMap, ui.mapBtn);
    // After the controller, so that it updates after it, and over the screens it built.
    saveWarning_ =
        &BuildSaveWarning(*ui.root.Find("column"), ui.canvas.ReferenceResolution(), store);
}

// Connects the settings screen to the buttons that open it, to the progress reset, to the credits
// and to the switches' effects. It needs the controller for the reset, so the constructor calls it
// after creating that.
void Game::WireSettings(const UiObjects& ui, GameController& controller,
                        const std::string& scenePath) {
    SettingsScreen& settings = ui.settings;
    PauseMenu& pause = ui.pause;
    ui.settingsBtn.AddListener([&settings] { settings.Open(); });
    // The same screen opens from the pause menu, so onReset has to cope with a level in play.
    pause.settingsBtn.AddListener([&settings] { settings.Open(); });
    // From the pause menu the level in play is left first, as its HOME leaves it.
    settings.onReset = [&pause, &controller] {
        pause.Close();
        controller.ResetProgress();
    };
    // The folder is worked out now and kept by value, since scenePath is a reference that may not
    // outlast the set-up: "assets/scene.json" gives "assets/credits". The texts are read when the
    // callback runs.
    settings.SetCredits([folder = std::filesystem::path(scenePath).parent_path() / "credits"] {
        return ReadCredits(folder);
    });
    EffectManager& effects = assembly_->Effects();
    // Links the stored settings, the screen's switches and the three actions that put a setting
    // into effect.
    settingsControls_ = std::make_unique<SettingsControls>(
        settings_, settings,
        SettingsTargets{
            .vibration = [&effects](bool on) { effects.SetVibration(on); },
            .reducedMotion = [&effects](bool on) { effects.SetReducedMotion(on); },
            .colourBlind =
                [this](bool on) {
                    // The palette is switched first because RecolourVehicles takes its colours
                    // from it. Vehicles already under the container's node were coloured earlier
                    // and need repainting, while the grade badges follow through
                    // SpritePainter::Alias.
                    GradePalette& palette = assembly_->Palette();
                    palette.UseColourBlind(on);
                    RecolourVehicles(assembly_->Vehicles().node(), palette);
                },
        });
}

// Defined here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
Game::~Game() = default;

// The manager belongs to the assembly's scene, so the reference is good for as long as this Game
// exists.
UIManager& Game::Ui() {
    return assembly_->Interface().manager;
}

}  // namespace game
