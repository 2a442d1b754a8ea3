// The cost of one whole frame of the game (engine, behaviours, routines and physics) with a
// board of moving vehicles, beside a bare Bullet world stepping the same bodies. The game's own
// work should cost little beside the physics: the ratio printed at the end should stay under 1.2.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "bench/frame/bare_bullet_board.h"
#include "bench/frame/board_load.h"
#include "engine/audio/null_audio_device.h"
#include "game/common/collided_world.h"
#include "game/common/layer_manager.h"
#include "game/effects/effect_manager.h"
#include "game/flow/game_scene.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_manager.h"

namespace {

// The load for a count, with the bodies' feel read from the scene data.
bench::BoardLoad LoadFor(int count) {
    bench::BoardLoad load = bench::BoardLoad::For(count);
    const nlohmann::json data = game::LoadSceneJson(ASSETS_DIR "/scene.json");
    const game::SceneValues values(data, "scene.json");
    const game::SceneValues body = values.Child("vehicles").Child("body");
    load.friction = body.Float("friction", load.friction);
    load.restitution = body.Float("restitution", load.restitution);
    load.linearDamping = body.Float("linearDamping", load.linearDamping);
    load.angularDamping = body.Float("angularDamping", load.angularDamping);
    load.upright = body.Bool("upright", load.upright);
    const game::SceneValues world = values.Child("world");
    load.wallFriction = world.Float("wallFriction", load.wallFriction);
    load.wallBounce = world.Float("wallBounce", load.wallBounce);
    load.groundFriction = world.Float("groundFriction", load.groundFriction);
    return load;
}

// Kicks every vehicle now and then, as shots and merges would.
class Kicker : public engine::Behaviour {
public:
    Kicker(const bench::BoardLoad& load, std::vector<game::Vehicle*> vehicles)
        : load_(load), vehicles_(std::move(vehicles)) {}
    void Update() override {
        const auto frame = static_cast<long long>(scene().FrameCount()) - 1;
        if (frame % load_.kickEvery != 0) {
            return;
        }
        for (std::size_t i = 0; i < vehicles_.size(); ++i) {
            vehicles_[i]->Push(load_.Kick(static_cast<int>(i), frame));
        }
    }

private:
    const bench::BoardLoad& load_;
    std::vector<game::Vehicle*> vehicles_;
};

// The game's scene, with the arena sized for the load and real top-grade vehicles on it.
void GameFrame(benchmark::State& state) {
    const bench::BoardLoad load = LoadFor(static_cast<int>(state.range(0)));
    double realTime = 0.0;
    engine::NullAudioDevice audio([&realTime] { return realTime; });
    nlohmann::json data = game::LoadSceneJson(ASSETS_DIR "/scene.json");
    data["world"]["position"] = {0, 0, 0};
    data["world"]["sizeI"] = {2 * load.half.x, 3, 2 * load.half.z};
    data["world"]["sizeO"] = {2 * load.half.x + 2, 5, 2 * load.half.z + 2};
    game::GameScene game(std::move(data), "scene.json", audio);
    game.Common().layers->Init();
    game.Effects().Init();
    game::VehicleManager& spawner = game.VehicleSpawner();
    game::VehicleContainer::Ins().Init(spawner.VehicleTypeCount());
    const int top = spawner.VehicleTypeCount() - 1;
    std::vector<game::Vehicle*> vehicles;
    for (const glm::vec3& position : load.StartPositions()) {
        vehicles.push_back(&spawner.SpawnUncontrolledVehicle(top, position));
    }
    game.Scene().CreateNode("kicker").AddBehaviour<Kicker>(load, vehicles);
    for (auto _ : state) {
        realTime += 1.0 / 60.0;
        game.Scene().RunFrame(1.0f / 60.0f, realTime);
    }
    state.counters["vehicles"] =
        static_cast<double>(game::VehicleContainer::Ins().RemainGrades()[top]);
}

void BareBullet(benchmark::State& state) {
    const bench::BoardLoad load = LoadFor(static_cast<int>(state.range(0)));
    bench::BareBulletBoard board(load);
    long long frame = 0;
    for (auto _ : state) {
        board.Frame(frame++);
    }
}

BENCHMARK(GameFrame)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareBullet)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

// Prints the usual table, then the game-to-bare ratio per vehicle count.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With --benchmark_repetitions the median stands for the benchmark.
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            if (run.aggregate_name == "median") {
                times_[name] = run.GetAdjustedCPUTime();
                medians_.insert(name);
            } else if (run.aggregate_name.empty() && !medians_.count(name)) {
                times_[name] = run.GetAdjustedCPUTime();
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* vehicles : {"16", "64"}) {
            const std::string game = std::string("GameFrame/") + vehicles;
            const std::string bare = std::string("BareBullet/") + vehicles;
            if (times_.count(game) && times_.count(bare) && times_[bare] > 0) {
                std::printf(
                    "frame cost ratio, %s vehicles: game %.1f us / bare Bullet %.1f us = %.2f\n",
                    vehicles, times_[game], times_[bare], times_[game] / times_[bare]);
            }
        }
    }

private:
    std::map<std::string, double> times_;
    std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
