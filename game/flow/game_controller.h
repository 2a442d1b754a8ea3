#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/flow/game_flow_listener.h"
#include "game/flow/interface_shop_screen.h"
#include "game/flow/level_start_tips.h"
#include "game/flow/play_clock.h"
#include "game/flow/play_hints.h"
#include "game/flow/turn_machine.h"
#include "game/levels/daily_calendar.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_plan.h"
#include "game/levels/star_rules.h"
#include "game/player/power_shop.h"
#include "game/player/win_reward.h"
#include "game/replay/run_recorder.h"

namespace engine {
class Button;
class PhysicsScene;
}  // namespace engine

namespace game {

class Analytics;
class CameraManager;
class EffectManager;
class HelpView;
class HintView;
class LayerManager;
class MapManager;
class NextVehicleView;
class PlayerManager;
class Shooter;
class SocialSdk;
class UIManager;
class Vehicle;
class VehicleContainer;
class VehicleManager;
class WinStars;

// The scene's entry object. At scene start it starts every manager in a fixed order and hands the
// interface its two callbacks; from the press of play, retry or next it runs the level: takes its
// power (PowerShop sells what is missing), builds board and starting vehicles, shows the one-time
// tip due (LevelStartTips), runs the turns (TurnMachine) once a frame and settles victory and
// failure. PlayClock counts play time and sends the login and close events.
//
// The daily level plays through the same run from its own table (DailyTable) at the day's tier
// and seed. Its win pays the row's gold on the date's first win only and keeps the date's best
// result; it never moves the level reached, the stars of the table's levels or the streak.
class GameController : public engine::Behaviour {
public:
    // What the level run uses; all must outlive the controller.
    struct Parts {
        // The scene's shared objects, started here; the game's analytics and social service.
        LayerManager& layers;
        EffectManager& effects;
        VehicleContainer& vehicleContainer;
        const Analytics& analytics;
        SocialSdk& social;
        PlayerManager& player;
        LevelManager& levels;
        VehicleManager& vehicles;
        MapManager& board;
        UIManager& ui;
        CameraManager& camera;
        Shooter& shooter;
        engine::PhysicsScene& physics;
        HelpView& help;
        HintView& hint;               // the teaching words of the first minutes
        engine::Button& pauseButton;  // usable while the start animation and the turns run
        // The card that shows the next vehicle's grade beside the launch area.
        NextVehicleView& nextVehicle;
        engine::Button& buyPowerButton;         // the home screen's
        engine::Button& buyPowerConfirmButton;  // the offer's BUY
        LevelStartTips::Buttons tipButtons;
        // From the scene data's "stars" object: how a win's shots turn into stars.
        StarRules starRules;
        // What a win pays: a replay of a won level only its new stars.
        WinReward winReward;
        // The stars on the win and finish popups; set at every victory, before the popup opens.
        std::vector<WinStars*> resultStars;
    };

    explicit GameController(const Parts& parts);

    // Optional; told what the flow does. Must outlive the controller.
    void SetListener(GameFlowListener* listener);

    // Seconds of play since the scene started or since the last resume from a pause.
    int PlayTime() const { return clock_.Seconds(); }
    // Seconds since the current level started.
    int ChapterTime() const { return clock_.LevelSeconds(); }
    // The step counter of the current level.
    int Step() const { return turns_.Step(); }
    // Shots taken since the current level started (the stars of a win count them).
    int Shots() const { return turns_.Shots(); }
    // The current turn state; None while no level is played.
    TurnState CurrentState() const { return turns_.State(); }
    // Full width of the current level's aiming cone, degrees; 0 on the first level.
    float ConeWidth() const { return turns_.ConeWidth(); }
    // The vehicle on the launch area; null when none is (or it was destroyed).
    Vehicle* ControlledVehicle() const { return turns_.ControlledVehicle(); }
    // From a level start that passed the power check until its victory or failure.
    bool IsLevelRunning() const { return levelRunning_; }
    // The plan of the level in play, or of the last one played.
    const LevelPlan& Plan() const { return plan_; }
    // What a win pays.
    const WinReward& Rewards() const { return winReward_; }

    // Every level start sets the random generator to a seed of its own, drawn from it, so that a
    // level run depends on its seed alone and can be shared as a code. A replay names the seed
    // the next level start sets instead.
    void SetNextLevelSeed(std::uint64_t seed) { nextLevelSeed_ = seed; }
    // The run of the level in play (or the last one) as a replay code writes it.
    const RunRecorder& Recorder() const { return recorder_; }
    // The code of the last win, or empty (none yet, or a run no code can hold).
    const std::string& LastWinCode() const { return lastWinCode_; }

    // Start-up, in order: layers, effects, vehicle counters, player data, level table, board,
    // interface, shooter, hands; then the button handlers, the social service and the 1-second
    // calls.
    void Start() override;
    // Runs the turns of the level in play, if any, and settles the level when they end it.
    void Update() override;

    // Application lifecycle, from the app.
    void OnApplicationQuit() { clock_.OnQuit(); }
    void OnApplicationPause(bool paused) { clock_.OnPause(paused); }

    // The daily level of `day` starts as play starts a level: its power paid (or the offer or
    // the refill tip when there is too little, and then the daily run ends), at the day's tier,
    // with the generator at the day's seed, so that it plays the same on every device. Its retries
    // and restarts play it again until PlayTable. Returns whether it started.
    bool PlayDaily(const DailyDay& day);
    // The next level start is of the level table: the daily run, if any, ends.
    void PlayTable();
    // The daily level of the daily run (the level in play, or the last played), or null.
    const DailyDay* Daily() const { return daily_ ? &*daily_ : nullptr; }

    // The pause menu's restart: the level is left and started again as a retry starts it, for
    // its power; without enough power the home screen shows with the tip or the offer.
    void RestartLevel();
    // The pause menu's home: the level is left and the home screen shows. Its power stays spent.
    void LeaveToHome();
    // The settings' reset: a level in play is left, and the progress is as on a fresh save (the
    // first level at the middle tier, full power, no gold, no stars, every tip unseen),
    // shown on the home screen. The settings themselves stay.
    void ResetProgress();

private:
    // The interface's begin callback (play, retry, next): false when the level cannot start.
    bool OnStartAnimBegin();
    // The interface's end callback: the start animation has ended.
    void OnStartAnimFinish();
    // Spawns the level's starting vehicles on random free cells of the board.
    void SpawnStartingVehicles();
    // Opens play after the tip or start animation: the gold carrier and the cart appear, then
    // the first turn.
    void BeginTurns();
    void SetVictory();
    // The progress of a win: what SetVictory settles for a table level, and for the daily level.
    struct Win {
        int reward = 0;
        StarAward stars;
        bool last = false;  // the table's last level: the finish popup instead of the win popup
    };
    Win WinTableLevel();
    Win WinDailyLevel();
    void SetFail();
    // The number of the level selected to play (counted from 0 across the table): the level
    // reached, or the one chosen on the level map.
    int PlayedLevel() const;
    // The table played: the level table's, or the daily level's in a daily run.
    const LevelManager& Played() const { return daily_ ? dailyLevels_ : levels_; }
    // The stars the current level's win earns (all but the best, which the save knows); level:
    // its number.
    StarAward RateWin(int level) const;
    // A level run starts as in a fresh game: the physics world as new, the generator at the
    // level's seed, the free cells in their first order; and its record starts.
    void StartLevelAfresh();
    // Tells the record what the turn just run did: a vehicle taken, a shot, a drag given up.
    void RecordTurn(TurnState before, int shotsBefore);
    // Stops a level in play without a result: no turns, no vehicles, no mechanisms running.
    void LeaveLevel();

    LayerManager& layers_;
    EffectManager& effects_;
    VehicleContainer& vehicleContainer_;
    const Analytics& analytics_;
    SocialSdk& social_;
    PlayerManager& player_;
    LevelManager& levels_;
    VehicleManager& vehicles_;
    MapManager& board_;
    UIManager& ui_;
    Shooter& shooter_;
    engine::PhysicsScene& physics_;
    HelpView& help_;
    engine::Button& pauseButton_;
    const StarRules starRules_;
    const WinReward winReward_;
    const std::vector<WinStars*> resultStars_;
    LevelPlan plan_;
    TurnMachine turns_;
    InterfaceShopScreen shopScreen_;
    PowerShop shop_;
    LevelStartTips tips_;
    PlayClock clock_;
    PlayHints hints_;
    GameFlowListener* listener_ = nullptr;
    bool levelRunning_ = false;
    RunRecorder recorder_;
    std::optional<std::uint64_t> nextLevelSeed_;
    std::string lastWinCode_;
    // The bounds the level table was checked by at start-up; the daily tables are checked by them
    // too.
    LevelSceneBounds bounds_;
    std::optional<DailyDay> daily_;
    LevelManager dailyLevels_;
};

}  // namespace game
