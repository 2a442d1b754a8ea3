#pragma once

#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "game/levels/level_plan.h"
#include "game/levels/star_rules.h"

namespace engine {
class Button;
}

namespace game {

class Analytics;
class CameraManager;
class EffectManager;
class HelpRenderer;
class LayerManager;
class LevelManager;
class NextVehicleRenderer;
class MapManager;
class PlayerManager;
class Shooter;
class SocialSdk;
class UIManager;
class Vehicle;
class VehicleContainer;
class VehicleManager;
class WinStars;

// The stars of one won level.
struct StarAward {
    int level = 0;  // the level number won, from 0
    int shots = 0;  // shots taken in the run
    int par = 0;    // the level's par (StarRules::ParOf)
    int stars = 0;  // earned by this win, 1 to 3
    int best = 0;   // the level's best after this win
};

// Told what the game flow does, for tools that watch a run (the headless runner's trace).
class GameFlowListener {
public:
    virtual ~GameFlowListener() = default;
    // A level start passed the power check; level is the saved level number.
    virtual void OnLevelStart(int chapter, int stage, int level) = 0;
    virtual void OnVictory(int reward) = 0;
    // Just after OnVictory: the stars the win earned.
    virtual void OnStars(const StarAward& award) = 0;
    virtual void OnFail() = 0;
    // The turn state changed; the new one runs from the next frame. Empty when play stopped.
    virtual void OnStateChange(std::string_view state) = 0;
};

// The scene's entry object. At scene start it starts every manager in a fixed order and hands the
// interface its two callbacks; from the press of play, retry or next it runs the level: takes its
// power, builds board and starting vehicles, shows the one-time tips, runs the turn state machine
// once a frame and settles victory and failure. It also sells power for gold, counts play time
// and sends the analytics events.
//
// Times are seconds of game time (the 1-second play-time and login calls).
class GameController : public engine::Behaviour {
public:
    // The drag variant of a level: true while the drag goes on; false on release, with the
    // shot's launch velocity (world units per second) in force.
    using UpdateDragVehicle = bool (GameController::*)(glm::vec3& force);
    // A state of the turn machine; it runs once a frame.
    using TurnState = void (GameController::*)();

    // The scene's shared objects it starts and uses, and the game's analytics and social service.
    GameController(LayerManager& layers, EffectManager& effects, VehicleContainer& vehicles,
                   const Analytics& analytics, SocialSdk& social)
        : layers_(layers),
          effects_(effects),
          vehicles_(vehicles),
          analytics_(analytics),
          social_(social) {}

    // From the scene; all must be set before the scene starts.
    PlayerManager* pm = nullptr;
    VehicleManager* vm = nullptr;
    LevelManager* lm = nullptr;
    MapManager* mm = nullptr;
    UIManager* um = nullptr;
    CameraManager* cm = nullptr;
    Shooter* shooter = nullptr;
    HelpRenderer* help = nullptr;
    engine::Button* buyPowerBtn = nullptr;
    engine::Button* buyPowerSureBtn = nullptr;
    engine::Button* dragTipSureBtn = nullptr;
    engine::Button* angleTipSureBtn = nullptr;
    engine::Button* stepTipSureBtn = nullptr;
    engine::Button* columnTipSureBtn = nullptr;
    engine::Button* goldTipSureBtn = nullptr;
    engine::Button* golderTipSureBtn = nullptr;
    // Optional: the pause button, usable exactly while the turns run.
    engine::Button* pauseBtn = nullptr;
    // From the scene data's "stars" object: how a win's shots turn into stars.
    StarRules starRules;
    // The stars on the win and finish popups; set at every victory, before the popup opens.
    std::vector<WinStars*> resultStars;

    // Optional: the card that shows the next vehicle's grade beside the launch area.
    NextVehicleRenderer* nextVehicle = nullptr;

    // Optional; must outlive the controller.
    GameFlowListener* listener = nullptr;

    // Seconds of play since the scene started or since the last resume from a pause.
    int PlayTime() const { return playTime_; }
    // Seconds since the current level started.
    int ChapterTime() const { return chapterTime_; }
    // The step counter of the current level.
    int Step() const { return step_; }
    // Shots taken since the current level started (the stars of a win count them).
    int Shots() const { return shots_; }
    // The current turn state; null while no level is played.
    TurnState CurrentState() const { return updateSM_; }
    UpdateDragVehicle CurrentDragVariant() const { return updateDragVehicle_; }
    // The vehicle on the launch area; null when none is (or it was destroyed).
    Vehicle* ControlledVehicle() const { return controlledVehicle_.Get(); }
    // From a level start that passed the power check until its victory or failure.
    bool IsLevelRunning() const { return levelRunning_; }
    // The plan of the level in play, or of the last one played.
    const LevelPlan& Plan() const { return plan_; }

    // The state's own name ("UpdateSMFindShootVehicle"); empty for null.
    static std::string_view StateName(TurnState state);

    // Start-up, in order: layers, effects, vehicle counters, player data, level table, board,
    // interface, shooter, hands; then the button handlers, the social service and the 1-second
    // calls.
    void Start() override;
    // Runs the current turn state, if any.
    void Update() override;

    // Application lifecycle, from the app.
    void OnApplicationQuit();
    void OnApplicationPause(bool paused);

    // The interface's begin callback (play, retry, next): false when the level cannot start.
    bool OnStartAnimBegin();
    // The interface's end callback: the start animation has ended.
    void OnStartAnimFinsh();
    // Play begins: the gold carrier and the cart appear.
    void OnStartPlay();
    void SetVictory();
    void SetFail();
    // The pause menu's restart: the level is left and started again as a retry starts it, for
    // its power; without enough power the home screen shows with the tip or the offer.
    void RestartLevel();
    // The pause menu's home: the level is left and the home screen shows. Its power stays spent.
    void LeaveToHome();

    // The largest power purchase the player's gold pays for, up to the power limit.
    void BuyFull(int& power, int& gold) const;

    void OnBuyPowerBtnClick();
    void OnBuyPowerSureBtnClick();
    void OnDragTipSureBtnClick();
    void OnAngleTipSureBtnClick();
    void OnStepTipSureBtnClick();
    void OnColumnTipSureBtnClick();
    void OnGoldTipSureBtnClick();
    void OnGolderTipSureBtnClick();

    // ---- The turn state machine ----

    // Spawn the next vehicle to shoot, or end the level when the steps are used up.
    void UpdateSMSpawnShootVehicle();
    // Wait until the player touches the vehicle on the launch area.
    void UpdateSMFindShootVehicle();
    // Follow the drag; on release, shoot.
    void UpdateSMDragShootVehicle();
    // After the last step, wait until the board is at rest (at most the vehicle manager's settle
    // time), then fail.
    void UpdateSMCheckUncontrolVehicle();

    // Refreshes the goal widgets with the counters and says whether the goals are met.
    bool CheckFinishCondition();
    // What every turn state does first: frames the camera for the pull (0 to 1) and checks the
    // goals. True when they are met: the level is won, the tutorial hands go and play stops.
    bool WonAtTurnStart(float pull);
    bool UpdateDragVehicleWithAngle(glm::vec3& force);
    bool UpdateDragVehicleWithoutAngle(glm::vec3& force);

private:
    // Goes to the state from the next frame on (null stops the machine).
    void SetState(TurnState state);
    // The daily refill, if it has fallen due since start-up, with the power shown.
    void ApplyDueRefill();
    // Keeps the no-gasoline tip's countdown to the refill current while the tip is up; when the
    // refill comes, applies it and closes the tip.
    engine::Routine CountDownToRefill();
    // The tutorial hand of the first two levels over the launch point: the drag hand on the
    // first, the angle hand on the second; none on the others.
    void ShowDueHand();
    // The grade of the vehicle to spawn now, and the next one drawn (and shown) when the steps
    // allow another: each grade is drawn one turn ahead, in the order the vehicles come.
    int TakeNextGrade();
    void ShowNextGrade(int grade);
    // Stops a level in play without a result: no turns, no vehicles, no mechanisms running.
    void LeaveLevel();
    // Opens play after the tip or start animation: OnStartPlay, then the spawn state.
    void BeginTurns();
    // The stars the current level's win earns (all but the best, which the save knows); level:
    // its number.
    StarAward RateWin(int level) const;
    void SendAFLogin();
    void AddPlayTime();

    LayerManager& layers_;
    EffectManager& effects_;
    VehicleContainer& vehicles_;
    const Analytics& analytics_;
    SocialSdk& social_;
    LevelPlan plan_;
    int playTime_ = 0;
    int chapterTime_ = 0;
    TurnState updateSM_ = nullptr;
    UpdateDragVehicle updateDragVehicle_ = &GameController::UpdateDragVehicleWithAngle;
    engine::Handle<Vehicle> controlledVehicle_;
    int step_ = 0;
    int shots_ = 0;
    int nextGrade_ = -1;  // drawn one turn ahead; -1 before a level's first spawn
    float settleWait_ = 0.0f;
    bool countingDown_ = false;  // the no-gasoline tip's countdown runs  // seconds of game time
                                 // waited for rest after the last step
    bool levelRunning_ = false;
};

}  // namespace game
