// The cost of one whole frame of the game (engine, behaviours, routines and physics) with a
// board of moving vehicles, beside a bare Bullet world stepping the same bodies. The game's own
// work should cost little beside the physics: the ratio printed at the end should stay under 1.2.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/frame/bare_bullet_board.h"
#include "bench/frame/board_load.h"
#include "engine/audio/null_audio_device.h"
#include "engine/physics/scene/rigid_body.h"
#include "game/common/collided_world.h"
#include "game/common/layer_manager.h"
#include "game/scene/game_scene.h"

namespace {

// Stands in for a vehicle's own per-frame work: a behaviour and a waiting routine per body.
class KickedBody : public engine::Behaviour {
public:
    KickedBody(const bench::BoardLoad& load, int index) : load_(load), index_(index) {}
    void Start() override { StartRoutine(Idle()); }
    void Update() override {
        const auto frame = static_cast<long long>(scene().FrameCount()) - 1;
        if (frame % load_.kickEvery == 0) {
            node().GetBehaviour<engine::RigidBody>()->SetVelocity(load_.Kick(index_, frame));
        }
    }

private:
    engine::Routine Idle() {
        for (;;) {
            co_await engine::WaitUntil{[this] { return !node().ActiveInHierarchy(); }};
        }
    }
    const bench::BoardLoad& load_;
    int index_;
};

void GameFrame(benchmark::State& state) {
    bench::BoardLoad load;
    load.vehicles = static_cast<int>(state.range(0));
    double realTime = 0.0;
    engine::NullAudioDevice audio([&realTime] { return realTime; });
    auto game = game::GameScene::Load(ASSETS_DIR "/scene.json", audio);
    game->Common().layers->Init();
    engine::BodyDef def;
    def.shape = engine::BodyShape::Box(load.size * 0.5f);
    int index = 0;
    for (const glm::vec3& position : load.StartPositions()) {
        engine::Node& node = game->Scene().CreateNode("vehicle");
        node.SetLayer(game->Common().layers->SUncontrolled());
        node.SetLocalPosition(position + game->Common().world->node().WorldPosition());
        node.AddBehaviour<engine::RigidBody>(game->Physics(), def);
        node.AddBehaviour<KickedBody>(load, index++);
    }
    for (auto _ : state) {
        realTime += 1.0 / 60.0;
        game->Scene().RunFrame(1.0f / 60.0f, realTime);
    }
}

void BareBullet(benchmark::State& state) {
    bench::BoardLoad load;
    load.vehicles = static_cast<int>(state.range(0));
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
        for (const Run& run : runs) {
            times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* vehicles : {"16", "64"}) {
            const std::string game = std::string("GameFrame/") + vehicles;
            const std::string bare = std::string("BareBullet/") + vehicles;
            if (times_.count(game) && times_.count(bare) && times_[bare] > 0) {
                std::printf("frame cost ratio, %s vehicles: game %.1f us / bare Bullet %.1f us = %.2f\n",
                            vehicles, times_[game], times_[bare], times_[game] / times_[bare]);
            }
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
