#include "app/solve/solver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "app/sim/aim.h"
#include "app/sim/board_view.h"
#include "app/solve/goal_score.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/flow/game_controller.h"
#include "game/vehicles/vehicle_container.h"

namespace solve {
namespace {

using Clock = std::chrono::steady_clock;

struct Board {
    std::vector<std::string> lines;
    double score = 0.0;
    std::vector<long> layout;  // grades and rounded places of the vehicles, to skip repeats
};

// The vehicles' grades and places to a tenth of a world unit, sorted: two boards alike in it
// play alike, and the beam keeps one of them.
std::vector<long> LayoutOf(sim::Session& session) {
    std::vector<long> layout;
    for (const sim::BoardVehicle& v : sim::BoardView::Of(session).vehicles) {
        layout.push_back(static_cast<long>(v.grade) * 1000000L +
                         std::lround(v.at.x * 10.0f + 500.0f) * 1000L +
                         std::lround(v.at.y * 10.0f + 500.0f));
    }
    std::sort(layout.begin(), layout.end());
    return layout;
}

struct Candidate {
    float angle = 0.0f;
    float pull = 0.0f;
};

// Pulls and cone fractions of the coarse spread tried besides the aimed shots.
constexpr float SPREAD_PULLS[] = {0.35f, 0.6f, 0.85f};
constexpr float SPREAD_ANGLES[] = {-0.8f, -0.4f, 0.0f, 0.4f, 0.8f};
// Hits on a vehicle of a grade to clear: this far beside its centre (world units), carrying this
// far past it (world units).
constexpr float CLEAR_OFFSET = 0.3f;
constexpr float CLEAR_PULL_EXTRAS[] = {1.0f, 3.5f};

std::vector<Candidate> CandidatesFor(sim::Session& session, const SolveLimits& limits) {
    const sim::BoardView board = sim::BoardView::Of(session);
    std::vector<Candidate> candidates;
    const auto near = [&](const Candidate& c) {
        return std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& o) {
            return std::abs(o.angle - c.angle) < 1.0f && std::abs(o.pull - c.pull) < 0.03f;
        });
    };
    for (const sim::AimedShot& shot : sim::AimShots(board)) {
        if (static_cast<int>(candidates.size()) >= limits.aimedShots) {
            break;
        }
        const Candidate c{shot.angle, shot.pull};
        if (!near(c)) {
            candidates.push_back(c);
        }
    }
    // Vehicles of a grade to clear, each hit dead on and a little to either side, softly and
    // hard, so that one of the hits sends it where it meets its like.
    int aimedAt = 0;
    for (const sim::BoardVehicle& vehicle : board.vehicles) {
        const auto grade = static_cast<std::size_t>(vehicle.grade);
        if (grade >= board.clears.size() || !board.clears[grade] || aimedAt++ >= 4) {
            continue;
        }
        const glm::vec2 to = vehicle.at - board.launch;
        const float angle = glm::degrees(std::atan2(to.x, to.y));
        const float aside = glm::degrees(std::atan2(CLEAR_OFFSET, glm::length(to)));
        for (const float turn : {-aside, 0.0f, aside}) {
            for (const float extra : CLEAR_PULL_EXTRAS) {
                const Candidate c{std::clamp(angle + turn, -board.halfCone, board.halfCone),
                                  sim::PullForTravel(glm::length(to) + extra)};
                if (!near(c)) {
                    candidates.push_back(c);
                }
            }
        }
    }
    for (const float fraction : SPREAD_ANGLES) {
        if (board.halfCone <= 0.0f && fraction != 0.0f) {
            continue;
        }
        for (const float pull : SPREAD_PULLS) {
            const Candidate c{fraction * board.halfCone, pull};
            if (!near(c)) {
                candidates.push_back(c);
            }
        }
    }
    return candidates;
}

GoalCounts CountsOf(sim::Session& session) {
    const game::LevelGoals& goals = session.GameRun().Controller().Plan().goals;
    const game::VehicleContainer& container = session.GameRun().Assembly().Vehicles();
    GoalCounts counts;
    counts.composeGoals = goals.make;
    for (const int clear : goals.clear) {
        counts.clearGoals.push_back(clear > 0);
    }
    counts.composed = container.ComposeGrades();
    counts.remaining = container.RemainGrades();
    counts.gold = container.GoldCount() + container.GolderCount();
    const sim::BoardView board = sim::BoardView::Of(session);
    counts.closestPair.assign(counts.remaining.size(), -1.0f);
    for (const sim::BoardVehicle& a : board.vehicles) {
        for (const sim::BoardVehicle& b : board.vehicles) {
            const auto grade = static_cast<std::size_t>(a.grade);
            if (&a == &b || a.grade != b.grade || grade >= counts.closestPair.size()) {
                continue;
            }
            const float gap = glm::distance(a.at, b.at);
            float& closest = counts.closestPair[grade];
            closest = closest < 0.0f ? gap : std::min(closest, gap);
        }
    }
    return counts;
}

int ShotLimit(sim::Session& session, const SolveLimits& limits) {
    const game::LevelPlan& plan = session.GameRun().Controller().Plan();
    return plan.CanSpawn(0) ? limits.maxShots : std::max(1, plan.stepLimit);
}

}  // namespace

Solution Solve(const LevelSetup& setup, const SolveLimits& limits) {
    const Clock::time_point start = Clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    Solution solution;
    const auto finish = [&](const LevelRun& run) {
        if (!solution.won || run.Shots() < solution.par) {
            solution.won = true;
            solution.par = run.Shots();
            solution.script = run.Script();
        }
    };
    // Plays on from a board as the bot would, without its unsteady hand: a win so found bounds
    // the par from above, and the beam then only looks for shorter ones.
    const auto rollout = [&](const std::vector<std::string>& lines, int shotLimit) {
        LevelRun run(setup, lines);
        ++solution.runs;
        while (run.CanShoot() && run.Shots() < shotLimit &&
               (!solution.won || run.Shots() < solution.par - 1)) {
            const std::vector<sim::AimedShot> shots =
                sim::AimShots(sim::BoardView::Of(run.GameSession()));
            const sim::AimedShot aim = shots.empty() ? sim::AimedShot{0.0f, 0.6f, 0.0f} : shots[0];
            run.Shoot(aim.angle, aim.pull);
        }
        if (run.Result() == Outcome::Won) {
            finish(run);
        }
    };

    std::vector<Board> beam;
    int shotLimit = limits.maxShots;
    {
        LevelRun first(setup);
        ++solution.runs;
        if (first.Result() == Outcome::Won) {
            finish(first);
        } else if (first.CanShoot()) {
            shotLimit = ShotLimit(first.GameSession(), limits);
            beam.push_back({first.Lines(), 0.0, {}});
        }
    }
    if (!beam.empty()) {
        rollout(beam.front().lines, shotLimit);
    }
    // A win found at depth d is the shortest the beam holds; only depths below the best go on.
    for (int depth = 1; depth <= shotLimit && (!solution.won || depth < solution.par) &&
                        !beam.empty() && elapsed() <= limits.budgetSeconds;
         ++depth) {
        std::vector<Board> next;
        bool wonHere = false;
        for (const Board& board : beam) {
            std::vector<Candidate> candidates;
            {
                LevelRun replay(setup, board.lines);
                ++solution.runs;
                candidates = CandidatesFor(replay.GameSession(), limits);
            }
            for (const Candidate& candidate : candidates) {
                if (wonHere || elapsed() > limits.budgetSeconds) {
                    break;
                }
                LevelRun run(setup, board.lines);
                ++solution.runs;
                run.Shoot(candidate.angle, candidate.pull);
                if (run.Result() == Outcome::Won) {
                    finish(run);
                    wonHere = true;
                } else if (run.CanShoot()) {
                    next.push_back({run.Lines(), GoalScore(CountsOf(run.GameSession())),
                                    LayoutOf(run.GameSession())});
                }
            }
        }
        if (wonHere) {
            break;
        }
        std::stable_sort(next.begin(), next.end(),
                         [](const Board& a, const Board& b) { return a.score > b.score; });
        beam.clear();
        for (Board& board : next) {
            const bool seen = std::any_of(beam.begin(), beam.end(), [&](const Board& kept) {
                return kept.layout == board.layout;
            });
            if (!seen && static_cast<int>(beam.size()) < limits.beamWidth) {
                beam.push_back(std::move(board));
            }
        }
        if (!beam.empty() && elapsed() <= limits.budgetSeconds) {
            rollout(beam.front().lines, shotLimit);
        }
    }
    solution.seconds = elapsed();
    return solution;
}

}  // namespace solve
