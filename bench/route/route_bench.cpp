// What the aim's route costs while the player pulls: the prediction made at every drag step (its
// slide stepped as the physics steps, one ray down and one box swept through the world), on a
// level of the shipped table in play, and on the same board with 40 more vehicles on it.
#include <benchmark/benchmark.h>

#include <glm/vec3.hpp>
#include <memory>

#include "app/sim/session.h"
#include "app/sim/shot.h"
#include "engine/scene/node.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/flow/game_controller.h"
#include "game/shooting/launch_route.h"
#include "game/shooting/route_prediction.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_manager.h"

namespace {

constexpr int BLOCKED_LEVEL = 20;  // a map with blocks and six vehicles on it

// The level in play, the vehicle on the launch area held at a middle pull, `extra` vehicles more
// on the board, settled.
std::unique_ptr<sim::Session> HeldShot(int extra) {
    sim::SimOptions options;
    options.assets = ASSETS_DIR;
    options.level = BLOCKED_LEVEL;
    options.today = engine::CalendarDate{2026, 12, 22};
    auto session = std::make_unique<sim::Session>(options, nullptr);
    game::GameAssembly& game = session->GameRun().Assembly();
    for (int frame = 0; frame < 600 && !sim::Shot::CanStart(*session); ++frame) {
        // Play, and whichever tip the level opens first.
        for (const char* button :
             {"play", "stepTipSure", "columnTipSure", "goldTipSure", "golderTipSure", "tipSure"}) {
            if (session->CanPress(button)) {
                session->Press(button);
            }
        }
        session->Frame();
    }
    for (int i = 0; i < extra; ++i) {
        const glm::vec3 at(-2.5f + static_cast<float>(i % 6), 0.3f,
                           -4.5f + static_cast<float>(i / 6) * 1.2f);
        game.VehicleSpawner().SpawnUncontrolledVehicle(i % 3, at);
    }
    for (int frame = 0; frame < 240; ++frame) {
        session->Frame();
    }
    const glm::vec2 from = session->LaunchScreenPoint();
    session->TouchDown(from);
    session->Frame();
    session->TouchMove(session->AimScreenPoint(8.0f, 0.6f));
    session->Frame();
    return session;
}

void BM_LaunchRoutePredict(benchmark::State& state) {
    const std::unique_ptr<sim::Session> session = HeldShot(static_cast<int>(state.range(0)));
    game::GameAssembly& game = session->GameRun().Assembly();
    const game::Vehicle* held = session->GameRun().Controller().ControlledVehicle();
    if (held == nullptr) {
        state.SkipWithError("no vehicle held");
        return;
    }
    const game::LaunchRoute route(game.Physics(), game.Common().layers);
    const glm::vec3 velocity(1.2f, 0.0f, 9.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(route.Predict(held->node(), velocity));
    }
    const game::PredictedRoute last = route.Predict(held->node(), velocity);
    state.counters["length"] = static_cast<double>(last.length);
    state.counters["touches"] = last.touches ? 1.0 : 0.0;
}
BENCHMARK(BM_LaunchRoutePredict)->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);

// The slide alone, at the strongest pull's speed: the longest slide there is.
void BM_SlideDistance(benchmark::State& state) {
    game::RoutePrediction::SlideMotion motion;
    motion.linearDamping = 0.4f;
    motion.friction = 0.24f;
    motion.dropHeight = 0.05f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::RoutePrediction::SlideDistance(14.0f, motion));
    }
}
BENCHMARK(BM_SlideDistance)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
