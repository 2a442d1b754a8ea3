// The cost of one whole frame of the headless runner (the game built from its assets, the first
// level in play, engine, behaviours, interface, store and physics) with a board of moving
// vehicles, beside a bare Bullet world stepping the same bodies built from the same scene data.
// The game's own work should cost little beside the physics: the ratios printed at the end
// should stay at or under 1.08 from 64 vehicles on.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "bench/frame/allocation_count.h"
#include "bench/frame/bare_bullet_board.h"
#include "bench/frame/board_load.h"
#include "bench/frame/played_board.h"

namespace {

// The vehicle counts measured, in the order the ratios are printed.
const int COUNTS[] = {16, 32, 40, 64, 128, 256};

// Frames run before timing, so that the board is in steady play (first contacts made, the
// bodies' pair caches grown).
constexpr int WARM_UP_FRAMES = 120;

bench::BoardLoad LoadFor(const benchmark::State& state) {
    return bench::BoardLoad::Read(ASSETS_DIR "/scene.json", static_cast<int>(state.range(0)));
}

void RealFrame(benchmark::State& state) {
    bench::PlayedBoard board(LoadFor(state), ASSETS_DIR);
    long long frame = 0;
    for (; frame < WARM_UP_FRAMES; ++frame) {
        board.Frame(frame);
    }
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    const long long first = frame;
    for (auto _ : state) {
        board.Frame(frame++);
    }
    const auto frames = static_cast<double>(frame - first);
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - allocationsBefore) / frames;
    if (!board.Intact()) {
        state.SkipWithError("the level ended or vehicles were lost: not the load measured");
    }
}

void BareBullet(benchmark::State& state) {
    bench::BareBulletBoard board(LoadFor(state));
    long long frame = 0;
    for (; frame < WARM_UP_FRAMES; ++frame) {
        board.Frame(frame);
    }
    for (auto _ : state) {
        board.Frame(frame++);
    }
}

// Each count's two sides run one after the other, so that both see the same load of a shared
// machine.
void RegisterPairs() {
    for (const int count : COUNTS) {
        benchmark::RegisterBenchmark("RealFrame", RealFrame)
            ->Arg(count)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BareBullet", BareBullet)
            ->Arg(count)
            ->Unit(benchmark::kMicrosecond);
    }
}

// Prints the usual table, then the real-to-bare ratio per vehicle count.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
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
        for (const int count : COUNTS) {
            const std::string real = "RealFrame/" + std::to_string(count);
            const std::string bare = "BareBullet/" + std::to_string(count);
            if (times_.count(real) && times_.count(bare) && times_[bare] > 0) {
                std::printf(
                    "frame cost ratio, %d vehicles: real frame %.1f us / bare Bullet %.1f us = "
                    "%.3f\n",
                    count, times_[real], times_[bare], times_[real] / times_[bare]);
            }
        }
    }

private:
    std::map<std::string, double> times_;
    std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    RegisterPairs();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;  // plain text, so that scripts can read it
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
