/*
 * Builds a headless game session from a temporary copy of the scene data, brings it into play and
 * swaps the level's vehicles for the load's. The constructor's order matters: the widened scene
 * must be on disk before the session is built, and the level must be in play before its vehicles
 * are replaced. After that, Frame kicks the spawned vehicles through plain pointers that must not
 * outlive the session, and Intact tells whether the load held.
 */
#include "bench/frame/played_board.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "app/sim/session.h"
#include "engine/scene/node.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/flow/game_controller.h"
#include "game/scene_data/scene_values.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_manager.h"

namespace bench {
namespace {

// What a player presses to get from the home screen into play on the first level.
const char* const TO_PLAY[] = {"play",          "stepTipSure",   "dragTipSure",
                               "angleTipSure",  "columnTipSure", "goldTipSure",
                               "golderTipSure", "tipSure",       "powerGetSure"};
constexpr int PRESS_EVERY = 30;          // frames between presses, as a hand would
constexpr int START_FRAME_LIMIT = 3600;  // a minute of play to reach the first level

}  // namespace

PlayedBoard::PlayedBoard(const BoardLoad& load, const std::string& assetsDir) : load_(load) {
    static int serial = 0;
    // The process id keeps concurrent runs apart and the serial keeps boards of one process apart,
    // as in frame-bench-4321-0 and frame-bench-4321-1.
    folder_ = std::filesystem::temp_directory_path() /
              ("frame-bench-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(folder_);
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // session is built.
    std::ofstream(folder_ / "scene.json")
        << load.Widened(game::LoadSceneJson(assetsDir + "/scene.json")).dump();
    sim::SimOptions options;
    options.assets = folder_.string();
    options.levels = assetsDir + "/levels.json";
    // A fixed day and seed keep runs comparable.
    options.today = engine::CalendarDate{2024, 5, 1};
    options.seed = 1;
    session_ = std::make_unique<sim::Session>(options, nullptr);
    StartLevel();
    ReplaceStartingVehicles();
}

PlayedBoard::~PlayedBoard() {
    session_.reset();
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which would end the program inside
    // a destructor.
    std::filesystem::remove_all(folder_, ignored);
}

void PlayedBoard::StartLevel() {
    const game::GameController& controller = session_->GameRun().Controller();
    for (int frame = 0; frame < START_FRAME_LIMIT; ++frame) {
        if (controller.CurrentState() == game::TurnState::Find) {
            return;
        }
        // The first pressable name wins, so at most one button is pressed on frames 0, 30, 60 and
        // so on.
        for (const char* button : TO_PLAY) {
            if (frame % PRESS_EVERY == 0 && session_->CanPress(button)) {
                session_->Press(button);
                break;
            }
        }
        session_->Frame();
    }
    throw std::runtime_error("the first level did not come into play within a minute");
}

void PlayedBoard::ReplaceStartingVehicles() {
    game::VehicleContainer& container = session_->GameRun().Assembly().Vehicles();
    const game::Vehicle* controlled = session_->GameRun().Controller().ControlledVehicle();
    // Walks a copy, since removing vehicles may change the container's own list.
    for (game::Vehicle* vehicle : std::vector<game::Vehicle*>(container.Vehicles())) {
        if (vehicle != controlled) {
            // Intact compares the remaining count exactly, so removed vehicles must leave it too.
            container.DecreaseRemain(vehicle->Grade());
            vehicle->node().Destroy();
        }
    }
    session_->Frame();
    game::VehicleManager& spawner = session_->GameRun().Assembly().VehicleSpawner();
    const int top = spawner.VehicleTypeCount() - 1;
    for (const glm::vec3& at : load_.StartPositions()) {
        vehicles_.push_back(&spawner.SpawnUncontrolledVehicle(top, at));
    }
}

void PlayedBoard::Frame(long long frame) {
    // With kickEvery at 30, kicks fall on frames 0, 30, 60, before the session's frame so that it
    // already moves with them.
    if (frame % load_.kickEvery == 0) {
        for (std::size_t i = 0; i < vehicles_.size(); ++i) {
            vehicles_[i]->Push(load_.Kick(static_cast<int>(i), frame));
        }
    }
    session_->Frame();
}

bool PlayedBoard::Intact() const {
    game::Game& run = session_->GameRun();
    const int top = run.Assembly().VehicleSpawner().VehicleTypeCount() - 1;
    return run.Controller().IsLevelRunning() &&
           run.Assembly().Vehicles().RemainGrades()[static_cast<std::size_t>(top)] ==
               load_.vehicles;
}

}  // namespace bench
