/*
 * Copies the state of a running session into plain values that AimShots can score without touching
 * the game. Positions are flattened to the ground plane, and goals are reduced to what is still
 * owed. The copy does not follow the game, so each aim needs a new one.
 */
#include "app/sim/board_view.h"

#include <algorithm>

#include "app/sim/session.h"
#include "engine/scene/node.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/board/map_manager.h"
#include "game/flow/game_controller.h"
#include "game/shooting/shooter.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"

namespace sim {
namespace {

// World z becomes the vector's y, so atan2(x, y) in the aiming code measures degrees from +z.
glm::vec2 Flat(const glm::vec3& world) {
    return {world.x, world.z};
}

}  // namespace

BoardView BoardView::Of(Session& session) {
    game::Game& run = session.GameRun();
    game::GameAssembly& assembly = run.Assembly();
    BoardView view;
    view.launch = Flat(assembly.Shooting().GetSpawnPosition());
    // The first level shoots straight ahead.
    view.halfCone = run.Controller().ConeWidth() * 0.5f;
    // With null, launchGrade stays -1 and AimShots returns no shots.
    const game::Vehicle* launched = run.Controller().ControlledVehicle();
    if (launched != nullptr) {
        view.launchGrade = launched->Grade();
    }
    for (const game::Vehicle* vehicle :
         assembly.Vehicles().node().GetBehavioursInChildren<game::Vehicle>()) {
        // Counted in, the launched vehicle would be a merge target for itself.
        if (vehicle != launched && vehicle->State() == game::VehicleState::NORMAL) {
            view.vehicles.push_back({vehicle->Grade(), Flat(vehicle->node().WorldPosition())});
        }
    }
    const game::MapManager& board = assembly.Board();
    const std::vector<bool>& blocked = board.Blocks();
    for (std::size_t cell = 0; cell < blocked.size(); ++cell) {
        if (blocked[cell]) {
            view.blocks.push_back(Flat(board.GetPos(static_cast<int>(cell))));
        }
    }
    const game::LevelGoals& goals = run.Controller().Plan().goals;
    const std::vector<int>& made = assembly.Vehicles().ComposeGrades();
    for (std::size_t grade = 0; grade < goals.make.size(); ++grade) {
        // Grades past the end of made count as zero; a goal of 2 with 3 made gives 0, not -1.
        const int done = grade < made.size() ? made[grade] : 0;
        view.composeNeeds.push_back(std::max(0, goals.make[grade] - done));
    }
    for (const int clear : goals.clear) {
        view.clears.push_back(clear > 0);
    }
    return view;
}

}  // namespace sim
