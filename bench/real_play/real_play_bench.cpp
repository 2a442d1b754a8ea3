// Real play against its own physics: the bot plays the default levels in the headless runner, as
// `sim --bot` does, and the game's frames are timed beside the time Bullet's step took inside
// them, in the same run. Also the run's CPU time against the game time it played.
//
//   real_play_bench [--seeds N] [--frames F]    N seeds from 1 (5), F frames each (20,000)
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/sim/bot.h"
#include "app/sim/session.h"
#include "app/sim/sim_options.h"
#include "engine/physics/scene/physics_scene.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Since(Clock::time_point began) {
    return std::chrono::duration<double>(Clock::now() - began).count();
}

struct Totals {
    long long frames = 0;
    double frameSeconds = 0.0;  // in Session::Frame: the game's frame
    double botSeconds = 0.0;    // the bot's look at the board between frames
    double stepSeconds = 0.0;   // Bullet's step, inside the frames
    double cpuSeconds = 0.0;    // the whole run, start-up included
};

void Play(std::uint64_t seed, long long frames, Totals& totals) {
    const double cpuBefore = CpuSeconds();
    sim::SimOptions options;
    options.assets = ASSETS_DIR;
    options.bot = true;
    options.seed = seed;
    sim::Session session(options, nullptr);
    sim::Bot bot(seed);
    for (long long f = 0; f < frames; ++f) {
        const Clock::time_point botBegan = Clock::now();
        bot.BeforeFrame(session);
        const Clock::time_point began = Clock::now();
        session.Frame();
        totals.frameSeconds += Since(began);
        totals.botSeconds += std::chrono::duration<double>(began - botBegan).count();
    }
    totals.stepSeconds += session.GameRun().Assembly().Physics().World().BulletStepSeconds();
    totals.frames += frames;
    session.End();
    totals.cpuSeconds += CpuSeconds() - cpuBefore;
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = 5;
    long long frames = 20000;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--seeds") {
            seeds = std::stoi(args[i + 1]);
        } else if (args[i] == "--frames") {
            frames = std::stoll(args[i + 1]);
        }
    }
    Totals totals;
    for (int seed = 1; seed <= seeds; ++seed) {
        Play(static_cast<std::uint64_t>(seed), frames, totals);
    }
    const auto perFrame = [&](double seconds) {
        return seconds * 1e6 / static_cast<double>(totals.frames);
    };
    const double gameSeconds = static_cast<double>(totals.frames) / 60.0;
    std::printf("real play: %lld frames, seeds 1 to %d\n", totals.frames, seeds);
    std::printf("game frame %.3f us, Bullet step %.3f us, ratio %.3f\n",
                perFrame(totals.frameSeconds), perFrame(totals.stepSeconds),
                totals.frameSeconds / totals.stepSeconds);
    std::printf("with the bot %.3f us, ratio %.3f\n",
                perFrame(totals.frameSeconds + totals.botSeconds),
                (totals.frameSeconds + totals.botSeconds) / totals.stepSeconds);
    std::printf("cpu %.3f s for %.1f s of game time: %.0f x real time\n", totals.cpuSeconds,
                gameSeconds, gameSeconds / totals.cpuSeconds);
    return 0;
}
