/*
 * Keeps a benchmark's board busy from a call made before each frame. The second call builds the
 * map and fills it; from then on every PUSH_FRAMES-th call tops the vehicles up and then pushes
 * them. Only the frame count is kept between calls: the vehicles are looked up afresh in the
 * scene, and the headings, speeds and vehicle types are drawn from the scene's own generator.
 */
#include "app/desktop/bench_board.h"

#include <cmath>
#include <set>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/board/map_manager.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_manager.h"

namespace desktop {
namespace {

std::vector<game::Vehicle*> VehiclesOn(game::GameAssembly& assembly) {
    return assembly.Vehicles().node().GetBehavioursInChildren<game::Vehicle>();
}

}  // namespace

BenchBoard::BenchBoard(game::Game& game, int vehicles) : game_(game), vehicles_(vehicles) {}

void BenchBoard::BeforeFrame() {
    // The first frame starts the game (the board's cells among it); the board comes after.
    if (frames_ == 1) {
        game_.Assembly().Board().Build(game::BoardPlan{});
        FillUp();
    } else if (frames_ > 1 && frames_ % PUSH_FRAMES == 0) {
        // Filling goes first so that PushAll, which looks the vehicles up again, can find the new
        // ones too.
        FillUp();
        PushAll();
    }
    ++frames_;
}

void BenchBoard::FillUp() {
    game::GameAssembly& assembly = game_.Assembly();
    game::MapManager& board = assembly.Board();
    const std::vector<game::Vehicle*> standing = VehiclesOn(assembly);
    const int missing = vehicles_ - static_cast<int>(standing.size());
    if (missing <= 0) {
        return;
    }
    std::set<int> taken;
    for (const game::Vehicle* vehicle : standing) {
        taken.insert(board.GetIdx(vehicle->node().WorldPosition()));
    }
    game::VehicleManager& spawner = assembly.VehicleSpawner();
    engine::Random& random = assembly.Scene().random();
    // Past the free cells the list holds the world origin: those are left out.
    for (const glm::vec3& cell : board.GetRandomPos(missing)) {
        // An insert that adds nothing means the cell has a vehicle or came up earlier in this
        // list. It is skipped without a substitute, so a round may end short of the target; the
        // next one counts again.
        if (cell != glm::vec3(0.0f) && taken.insert(board.GetIdx(cell)).second) {
            spawner.SpawnUncontrolledVehicle(random.Range(0, spawner.VehicleTypeCount()), cell);
        }
    }
}

void BenchBoard::PushAll() {
    engine::Random& random = game_.Assembly().Scene().random();
    for (game::Vehicle* vehicle : VehiclesOn(game_.Assembly())) {
        if (vehicle->State() == game::VehicleState::NORMAL) {
            const float heading = random.Range(0.0f, 6.2831853f);
            // From 1.8 to 6 units per second.
            const float speed = random.Range(0.3f * PUSH_SPEED, PUSH_SPEED);
            vehicle->Push({std::cos(heading) * speed, 0.0f, std::sin(heading) * speed});
        }
    }
}

}  // namespace desktop
