#pragma once

#include <string_view>

#include "engine/scene/handle.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine

namespace game {

class CameraManager;
class GameFlowListener;
class HelpView;
class LevelManager;
struct LevelPlan;

class NextVehicleView;
class Shooter;
class UIManager;
class Vehicle;
class VehicleContainer;
class VehicleManager;

// The turns of a level in play; one state runs per frame.
enum class TurnState {
    None,    // no level in play (or not yet: a tip or the start animation is up)
    Spawn,   // the next vehicle comes to the launch area, or the level ends with the steps
    Find,    // waiting for a touch on the vehicle on the launch area
    Drag,    // following the pull; on release, the shot
    Settle,  // the steps used up: waiting for the board to come to rest, then the level is lost
};

// The state's name in the traces ("UpdateSMFindShootVehicle"); empty for None.
std::string_view TurnStateName(TurnState state);

// What a frame of turns decided about the level.
enum class TurnOutcome { Playing, Won, Lost };

// The turn state machine of a level in play: spawns the vehicle to shoot, hands the touches to
// the slingshot, shoots, counts steps and shots, draws each grade a turn ahead for the card, and
// says when the goals are met or the steps have run out. Every state first frames the camera for
// the pull and checks the goals, so a level is won in whatever frame they are met. A transition
// takes effect from the next frame.
class TurnMachine {
public:
    // What the turns use; all must outlive the machine.
    struct Parts {
        const LevelManager& levels;  // the table's chapter and stage, until PlayFrom
        const LevelPlan& plan;       // the level in play's, kept by the level run
        VehicleManager& vehicles;
        const VehicleContainer& vehicleContainer;  // the counts the goals are checked on
        UIManager& ui;
        CameraManager& camera;
        Shooter& shooter;
        HelpView& help;
        engine::Button& pauseButton;  // usable while the turns run (and, by the flow, before)
        // The card that shows the next vehicle's grade beside the launch area.
        NextVehicleView& nextVehicle;
    };

    explicit TurnMachine(const Parts& parts);

    // Optional; told every change of state. Must outlive the machine.
    void SetListener(GameFlowListener* listener) { listener_ = listener; }

    // The level manager whose current level is played from now on (the level table, or the
    // daily level's table): its chapter and stage decide the tutorial's aim and hands. It must
    // outlive the machine.
    void PlayFrom(const LevelManager& levels) { levels_ = &levels; }

    // A new level run of the plan: the step counter at its step limit, no shots yet, no grade
    // drawn and the card hidden.
    void Reset();
    // The aim of the current level, straight ahead on the very first level and within the
    // slingshot's cone on the others, and the tutorial hand due on it.
    void PrepareAim();

    // Play opens: the first vehicle comes in the next frame.
    void Open() { Enter(TurnState::Spawn); }
    // Play stops: no state runs until the next Open. The hands and the card hide, and a vehicle
    // held back goes back to its launch spot without a shot.
    void Stop() { Enter(TurnState::None); }

    // Runs the current state for this frame. Won or Lost: play has stopped (as Stop leaves it).
    TurnOutcome Update(engine::Scene& scene);

    TurnState State() const { return state_; }
    // The step counter of the current level.
    int Step() const { return step_; }
    // Shots taken since the current level started.
    int Shots() const { return shots_; }
    // Full width of the aiming cone of the current level, degrees; 0 shoots straight.
    float ConeWidth() const { return coneWidth_; }
    // The vehicle on the launch area; null when none is (or it was destroyed).
    Vehicle* ControlledVehicle() const { return vehicle_.Get(); }

private:
    // The tutorial hand of the first two levels over the launch point: the drag hand on the
    // first, the angle hand on the second; none on the others.
    void ShowDueHand();
    // The one transition: runs the enter actions of `next`, which runs from the next frame on.
    void Enter(TurnState next);

    TurnOutcome UpdateSpawn(engine::Scene& scene);
    TurnOutcome UpdateFind();
    TurnOutcome UpdateDrag();
    TurnOutcome UpdateSettle(float deltaTime);

    // What every state does first: frames the camera for the pull (0 to 1) and checks the
    // goals.
    bool WonAtTurnStart(float pull);
    // The level is decided: play stops.
    TurnOutcome End(TurnOutcome outcome);
    // The held vehicle, if it still exists, back on its launch spot and the aim hidden.
    void LetGoWithoutShot();
    // Refreshes the goal widgets with the counters and says whether the goals are met.
    bool GoalsMet();
    // The grade of the vehicle to spawn now: the one drawn a turn ahead, or a fresh draw.
    int TakeNextGrade(engine::Scene& scene);
    void ShowNextGrade(int grade);

    const LevelManager* levels_;
    const LevelPlan& plan_;
    VehicleManager& vehicles_;
    const VehicleContainer& vehicleContainer_;
    UIManager& ui_;
    CameraManager& camera_;
    Shooter& shooter_;
    HelpView& help_;
    engine::Button& pauseButton_;
    NextVehicleView& nextVehicle_;
    GameFlowListener* listener_ = nullptr;

    TurnState state_ = TurnState::None;
    engine::Handle<Vehicle> vehicle_;
    float coneWidth_;
    int step_ = 0;
    int shots_ = 0;
    int nextGrade_ = -1;       // drawn one turn ahead; -1 before a level's first spawn
    float settleWait_ = 0.0f;  // seconds of game time waited for rest after the last step
};

}  // namespace game
