#include "app/solve/solver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/sim/aim.h"
#include "app/sim/board_view.h"
#include "app/solve/board_snapshot.h"
#include "app/solve/goal_score.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/flow/game_controller.h"
#include "game/vehicles/vehicle_container.h"

namespace solve {
namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

// The vehicles' grades and places to a tenth of a world unit, sorted: two boards alike in it
// play alike, and the beam keeps one of them.
std::vector<long> LayoutOf(sim::Session& session) {
    std::vector<long> layout;
    for (const sim::BoardVehicle& v : sim::BoardView::Of(session).vehicles) {
        // Packs grade, x and y into one number: grade 2 at (1.5, -3) gives 2000000 + 515000 + 470
        // = 2515470. The fields stay apart while each rounded coordinate lies in 0 to 999, which
        // means places from -50 to just under 50.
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

// Gathers shots from three sources in turn: aimed shots, hits on vehicles to clear, and a coarse
// spread. A shot near one already listed is dropped, so earlier sources take precedence.
// limits.aimedShots caps the first source only.
std::vector<Candidate> CandidatesFor(sim::Session& session, const SolveLimits& limits) {
    const sim::BoardView board = sim::BoardView::Of(session);
    std::vector<Candidate> candidates;
    const auto near = [&](const Candidate& c) {
        return std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& o) {
            // Both differences must be small: 10 degrees at pull 0.50 matches 10.5 at 0.52, but
            // not 10.5 at 0.60.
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
        // The count rises only for vehicles whose grade is to be cleared, because the earlier
        // tests cut the condition short; the first four of them are aimed at.
        if (grade >= board.clears.size() || !board.clears[grade] || aimedAt++ >= 4) {
            continue;
        }
        const glm::vec2 to = vehicle.at - board.launch;
        // With x as the first argument, 0 degrees points along +y and positive angles turn toward
        // +x: an offset of (1, 1) gives 45.
        const float angle = glm::degrees(std::atan2(to.x, to.y));
        // The turn that passes CLEAR_OFFSET beside the centre shrinks with distance: at 3 units it
        // is about 5.7 degrees, at 6 about 2.9.
        const float aside = glm::degrees(std::atan2(CLEAR_OFFSET, glm::length(to)));
        for (const float turn : {-aside, 0.0f, aside}) {
            for (const float extra : CLEAR_PULL_EXTRAS) {
                // Near the edge of the cone the clamp can make several turns equal; near() then
                // drops the repeats.
                const Candidate c{std::clamp(angle + turn, -board.halfCone, board.halfCone),
                                  sim::PullForTravel(glm::length(to) + extra)};
                if (!near(c)) {
                    candidates.push_back(c);
                }
            }
        }
    }
    for (const float fraction : SPREAD_ANGLES) {
        // With a cone of zero, each fraction would give the same angle, so only the middle one is
        // used.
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

// Questions to a copy of a board, and their answers, as JSON text:
//   {"candidates": true}                     → [[angle, pull], ...]
//   {"shoot": [angle, pull]}                 → {"frames", "won", "playing", "script" | "score",
//                                               "layout"}
//   {"rollout": shot limit, "below": shots}  → {"frames", "won", "shots", "script"}
// "below": the bot's play goes on only while its shots stay under it (below 0: no bound yet).
std::string AnswerOn(LevelRun& run, const std::string& text, const SolveLimits& limits) {
    const json question = json::parse(text);
    const long long before = run.GameSession().FrameCount();
    const auto frames = [&] { return run.GameSession().FrameCount() - before; };
    if (question.contains("candidates")) {
        json list = json::array();
        for (const Candidate& c : CandidatesFor(run.GameSession(), limits)) {
            list.push_back({c.angle, c.pull});
        }
        return list.dump();
    }
    if (question.contains("shoot")) {
        run.Shoot(question["shoot"][0].get<float>(), question["shoot"][1].get<float>());
        json answer{{"frames", frames()}, {"won", run.Result() == Outcome::Won}};
        answer["playing"] = !answer["won"].get<bool>() && run.CanShoot();
        if (answer["won"].get<bool>()) {
            answer["script"] = run.Script();
            answer["shots"] = run.Shots();
        } else if (answer["playing"].get<bool>()) {
            answer["score"] = GoalScore(CountsOf(run.GameSession()));
            answer["layout"] = LayoutOf(run.GameSession());
        }
        answer["frames"] = frames();
        return answer.dump();
    }
    // Plays on from a board as the bot would, without its unsteady hand.
    const int shotLimit = question["rollout"].get<int>();
    const int below = question["below"].get<int>();
    while (run.CanShoot() && run.Shots() < shotLimit && (below < 0 || run.Shots() < below)) {
        const std::vector<sim::AimedShot> shots =
            sim::AimShots(sim::BoardView::Of(run.GameSession()));
        const sim::AimedShot aim = shots.empty() ? sim::AimedShot{0.0f, 0.6f, 0.0f} : shots[0];
        run.Shoot(aim.angle, aim.pull);
    }
    const bool won = run.Result() == Outcome::Won;
    return json{{"frames", frames()},
                {"won", won},
                {"shots", run.Shots()},
                {"script", won ? run.Script() : std::string()}}
        .dump();
}

// A board of the beam: the snapshot it stands on, or, for a board after a candidate shot, the
// snapshot before it and the shot.
struct Board {
    double score = 0.0;
    std::vector<long> layout;  // grades and rounded places of the vehicles, to skip repeats
    std::size_t from = 0;      // the beam's board it was shot from
    Candidate shot;
};

}  // namespace

Solution Solve(const LevelSetup& setup, const SolveLimits& limits) {
    const Clock::time_point start = Clock::now();
    Solution solution;
    const auto withinBudget = [&] { return solution.frames <= limits.budgetFrames; };
    const auto finish = [&](int shots, const std::string& script) {
        if (!solution.won || shots < solution.par) {
            solution.won = true;
            solution.par = shots;
            solution.script = script;
        }
    };
    const auto ask = [&](BoardSnapshot& board, const json& question) {
        json answer = json::parse(board.Ask(question.dump()));
        ++solution.runs;
        if (answer.is_object()) {
            solution.frames += answer["frames"].get<long long>();
        }
        return answer;
    };
    // Plays on from a board as the bot would: a win so found bounds the par from above, and the
    // beam then only looks for shorter ones.
    const auto rollout = [&](BoardSnapshot& board, int shotLimit) {
        const json answer =
            ask(board, {{"rollout", shotLimit}, {"below", solution.won ? solution.par - 1 : -1}});
        if (answer["won"].get<bool>()) {
            finish(answer["shots"].get<int>(), answer["script"].get<std::string>());
        }
    };

    std::vector<BoardSnapshot> beam;
    int shotLimit = limits.maxShots;
    {
        LevelRun first(setup);
        ++solution.runs;
        solution.frames += first.GameSession().FrameCount();
        if (first.Result() == Outcome::Won) {
            finish(first.Shots(), first.Script());
        } else if (first.CanShoot()) {
            shotLimit = ShotLimit(first.GameSession(), limits);
            beam.emplace_back(first, [limits](LevelRun& run, const std::string& question) {
                return AnswerOn(run, question, limits);
            });
        }
    }
    if (!beam.empty()) {
        rollout(beam.front(), shotLimit);
    }
    // A win found at depth d is the shortest the beam holds; only depths below the best go on.
    for (int depth = 1; depth <= shotLimit && (!solution.won || depth < solution.par) &&
                        !beam.empty() && withinBudget();
         ++depth) {
        std::vector<Board> next;
        bool wonHere = false;
        for (std::size_t b = 0; b < beam.size() && !wonHere && withinBudget(); ++b) {
            const json candidates = ask(beam[b], {{"candidates", true}});
            for (const json& c : candidates) {
                if (wonHere || !withinBudget()) {
                    break;
                }
                const Candidate candidate{c[0].get<float>(), c[1].get<float>()};
                const json answer = ask(beam[b], {{"shoot", {candidate.angle, candidate.pull}}});
                if (answer["won"].get<bool>()) {
                    finish(answer["shots"].get<int>(), answer["script"].get<std::string>());
                    wonHere = true;
                } else if (answer["playing"].get<bool>()) {
                    next.push_back({answer["score"].get<double>(),
                                    answer["layout"].get<std::vector<long>>(), b, candidate});
                }
            }
        }
        if (wonHere) {
            break;
        }
        std::stable_sort(next.begin(), next.end(),
                         [](const Board& a, const Board& b) { return a.score > b.score; });
        std::vector<const Board*> kept;
        for (const Board& board : next) {
            const bool seen = std::any_of(kept.begin(), kept.end(), [&](const Board* k) {
                return k->layout == board.layout;
            });
            if (!seen && static_cast<int>(kept.size()) < limits.beamWidth) {
                kept.push_back(&board);
            }
        }
        // The boards kept are shot again from their snapshots, once each, and held.
        std::vector<BoardSnapshot> nextBeam;
        for (const Board* board : kept) {
            auto [answer, snapshot] = beam[board->from].Branch(
                json{{"shoot", {board->shot.angle, board->shot.pull}}}.dump());
            solution.frames += json::parse(answer)["frames"].get<long long>();
            nextBeam.push_back(std::move(snapshot));
        }
        beam = std::move(nextBeam);
        if (!beam.empty() && withinBudget()) {
            rollout(beam.front(), shotLimit);
        }
    }
    solution.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    solution.beam = limits.beamWidth;
    return solution;
}

Solution SolveWidening(const LevelSetup& setup, SolveLimits limits, int widestBeam) {
    Solution solution;
    for (;;) {
        const Solution tried = Solve(setup, limits);
        const int runs = solution.runs + tried.runs;
        const long long frames = solution.frames + tried.frames;
        const double seconds = solution.seconds + tried.seconds;
        solution = tried;
        solution.runs = runs;
        solution.frames = frames;
        solution.seconds = seconds;
        if (solution.won || limits.beamWidth >= widestBeam) {
            return solution;
        }
        limits.beamWidth = std::min(widestBeam, limits.beamWidth * 2);
    }
}

}  // namespace solve
