/*
 * Turns the measurements of a set of levels into a Markdown table, a list of target checks and
 * sentences about faulty levels. The functions share no state: those that take the levels drop the
 * warm-up rows through one filter, then condense bot and blind runs into rates and medians. An
 * empty vector stands for a measurement that was not made; the table prints a dash for it. The
 * chapter curve is grouped here once for both the table and the checks, and CheckCurve's results
 * open the list of checks.
 */
#include "app/solve/balance_report.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace solve {
namespace {

constexpr std::size_t MIDDLE = 1;  // the tier every game run starts at

// Takes its own copy because it sorts. An even count gives the upper of the two middle values, not
// their mean: 3, 5, 8, 9 gives index 2, so 8. An empty list gives 0, so callers that must tell "no
// runs" from 0 test the runs themselves.
int Median(std::vector<int> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Name(const LevelMeasure& level) {
    return std::to_string(level.chapter) + "-" + std::to_string(level.stage);
}

void Add(std::string& detail, const std::string& part) {
    detail += (detail.empty() ? "" : ", ") + part;
}

// a is easier than b: won more often, or as often in fewer shots.
bool Easier(const TierSummary& a, const TierSummary& b) {
    // Rates within this tolerance count as equal and the mean shots decide. Both comparisons are
    // strict, so two tiers with the same rate and the same mean are not easier than each other
    // either way round.
    constexpr double SAME = 1e-9;
    if (a.winRate > b.winRate + SAME) {
        return true;
    }
    return a.winRate > b.winRate - SAME && a.meanShots < b.meanShots;
}

// The pointers lead into the caller's vector, which must outlive them and not be resized
// meanwhile. The order of the levels is kept.
std::vector<const LevelMeasure*> Reported(const std::vector<LevelMeasure>& levels) {
    std::vector<const LevelMeasure*> reported;
    for (const LevelMeasure& level : levels) {
        if (!level.warmUp) {
            reported.push_back(&level);
        }
    }
    return reported;
}

// The chapters on the difficulty curve: the first try of each level's sittings, bonus rounds
// left out. Empty without sittings.
std::vector<ChapterCurve> Curve(const std::vector<LevelMeasure>& levels) {
    // A map keeps the chapters in ascending order whatever the order of the levels.
    std::map<int, ChapterCurve> chapters;
    for (const LevelMeasure* level : Reported(levels)) {
        if (level->sessions.empty()) {
            continue;
        }
        // The entry is made before the bonus test, so a chapter whose only sittings are on bonus
        // rounds still appears, with no levels. Readers of the curve must expect that.
        ChapterCurve& chapter = chapters[level->chapter];
        chapter.chapter = level->chapter;
        if (!level->bonus) {
            chapter.levels.push_back({Name(*level), FirstTryWinRate(level->sessions)});
        }
    }
    std::vector<ChapterCurve> curve;
    for (const auto& [number, chapter] : chapters) {
        curve.push_back(chapter);
    }
    return curve;
}

// "4, 4, 6 at beam 20, none": the solver's shots per seed and the beam that found a widened win.
std::string SolverShots(const LevelMeasure& level) {
    std::string text;
    for (std::size_t i = 0; i < level.pars.size(); ++i) {
        std::string part = level.pars[i] > 0 ? std::to_string(level.pars[i]) : "none";
        // The smallest beam of the level counts as the normal one: beams 10, 10, 20 mark the third
        // seed alone, while 20, 20, 20 mark none. The size test must come first, since it also
        // keeps the minimum of an empty list from being dereferenced.
        if (i < level.beams.size() && level.pars[i] > 0 &&
            level.beams[i] > *std::min_element(level.beams.begin(), level.beams.end())) {
            part += " at beam " + std::to_string(level.beams[i]);
        }
        Add(text, part);
    }
    return text.empty() ? "-" : text;
}

// "3/21/76 %": the shares of the sittings that reached tiers 0, 1 and 2.
std::string TiersReached(const std::vector<SessionArrival>& sessions) {
    if (sessions.empty()) {
        return "-";
    }
    int counts[3] = {0, 0, 0};
    for (const SessionArrival& arrival : sessions) {
        // The clamp keeps the index inside the three counters; a tier above 2 is counted as 2.
        ++counts[std::clamp(arrival.tier, 0, 2)];
    }
    std::string text;
    for (int tier = 0; tier < 3; ++tier) {
        char part[8];
        // Each share is rounded on its own, so the three need not add up to 100: one sitting at
        // each tier gives 33/33/33.
        std::snprintf(part, sizeof part, "%.0f",
                      100.0 * counts[tier] / static_cast<double>(sessions.size()));
        text += (tier == 0 ? "" : "/") + std::string(part);
    }
    return text + " %";
}

}  // namespace

double BlindWinRate(const std::vector<BlindRun>& runs) {
    const auto won =
        std::count_if(runs.begin(), runs.end(), [](const BlindRun& r) { return r.won; });
    return runs.empty() ? 0.0 : static_cast<double>(won) / static_cast<double>(runs.size());
}

// Wins at 4, 5 and 9 shots and two losses at 10 give a win rate of 0.6, a mean of 6, a median of 5
// over the wins and of 9 over all runs. Without runs, all fields stay 0.
TierSummary Summarise(const std::vector<BotRun>& runs) {
    TierSummary summary;
    std::vector<int> wins;
    std::vector<int> all;
    std::vector<int> tenths;  // seconds of the wins, in tenths
    for (const BotRun& run : runs) {
        all.push_back(run.shots);
        if (run.won) {
            wins.push_back(run.shots);
            // Median works on whole numbers, so seconds are kept in tenths and cut, not rounded:
            // 12.37 s becomes 123 and is reported as 12.3.
            tenths.push_back(static_cast<int>(run.seconds * 10.0));
        }
    }
    if (!runs.empty()) {
        summary.winRate = static_cast<double>(wins.size()) / static_cast<double>(runs.size());
    }
    for (const int shots : wins) {
        // Dividing inside the loop means that without wins nothing is divided by zero and the mean
        // stays 0.
        summary.meanShots += shots / static_cast<double>(wins.size());
    }
    summary.medianShots = Median(wins);
    summary.medianShotsAll = Median(all);
    summary.medianSeconds = Median(tenths) / 10.0;
    return summary;
}

std::string LevelTable(const std::vector<LevelMeasure>& levels) {
    std::ostringstream out;
    // The 17 headings fix three tiers and three blind players. The row loops below write one cell
    // per entry of runs and blind, so the columns line up only while each holds three, in this
    // order.
    out << "| # | level | mechanisms | goal | steps | par | solver shots | first try | tiers "
           "reached | tier 0: win, shots | tier 1: win, shots | tier 2: win, shots | steps used | "
           "time to win | blind weakest | blind strongest | random |\n"
        << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const LevelMeasure* level : Reported(levels)) {
        out << "| " << level->level + 1 << " | " << Name(*level) << (level->bonus ? " bonus" : "")
            << " | " << level->mechanisms << " | " << level->goal << " | "
            << (level->stepLimit > 0 ? std::to_string(level->stepLimit) : "-") << " | "
            << (level->pars.empty() ? "-"
                : level->Par() > 0  ? std::to_string(level->Par())
                                    : "none")
            << " | " << SolverShots(*level) << " | "
            << (level->sessions.empty() ? "-" : Percent(FirstTryWinRate(level->sessions))) << " | "
            << TiersReached(level->sessions) << " |";
        for (const std::vector<BotRun>& runs : level->runs) {
            const TierSummary tier = Summarise(runs);
            out << ' '
                << (runs.empty() ? "-"
                                 : Percent(tier.winRate) + ", " + std::to_string(tier.medianShots))
                << " |";
        }
        const TierSummary middle = Summarise(level->runs[MIDDLE]);
        // Steps used are the median over lost runs too, set against the limit: a median of 18 with
        // a limit of 24 is a share of 0.75. Without a limit there is no share to show.
        if (level->stepLimit > 0 && !level->runs[MIDDLE].empty()) {
            out << ' ' << middle.medianShotsAll
                << " (" + Percent(middle.medianShotsAll / static_cast<double>(level->stepLimit)) +
                       ")";
        } else {
            out << " -";
        }
        out << " | " << (level->runs[MIDDLE].empty() ? "-" : Fixed(middle.medianSeconds) + " s")
            << " |";
        for (const std::vector<BlindRun>& runs : level->blind) {
            out << ' ' << (runs.empty() ? "-" : Percent(BlindWinRate(runs))) << " |";
        }
        out << '\n';
    }
    const std::vector<ChapterCurve> curve = Curve(levels);
    if (!curve.empty()) {
        out << "\n| chapter | levels on the curve | first try (mean) | hardest | last |\n"
            << "|---|---|---|---|---|\n";
        for (const ChapterCurve& chapter : curve) {
            out << "| " << chapter.chapter << " | " << chapter.levels.size() << " | "
                << Percent(chapter.Rate()) << " | ";
            // A chapter with bonus rounds alone has no levels here; it must leave before
            // min_element and back(), which need at least one. On equal rates min_element names
            // the earliest level as the hardest.
            if (chapter.levels.empty()) {
                out << "- | - |\n";
                continue;
            }
            const CurvePoint& hardest = *std::min_element(
                chapter.levels.begin(), chapter.levels.end(),
                [](const CurvePoint& a, const CurvePoint& b) { return a.rate < b.rate; });
            out << hardest.name << " " << Percent(hardest.rate) << " | "
                << chapter.levels.back().name << " " << Percent(chapter.levels.back().rate)
                << " |\n";
        }
    }
    return out.str();
}

std::vector<std::string> BlindLimitBreaches(const std::vector<LevelMeasure>& levels) {
    std::vector<std::string> breaches;
    for (const LevelMeasure* level : Reported(levels)) {
        if (level->chapter <= 1 || level->bonus) {
            continue;
        }
        std::string breach;
        for (const BlindPlayer player : BLIND_PLAYERS) {
            // The enum's value is the index into blind, so the order of BlindPlayer must match the
            // order in which the runs are stored.
            const std::vector<BlindRun>& runs = level->blind[static_cast<std::size_t>(player)];
            // The small slack keeps a rate exactly at the limit from counting as a breach through
            // rounding: 4 wins in 40 pass, 5 do not.
            if (!runs.empty() && BlindWinRate(runs) > BLIND_LIMIT + 1e-9) {
                breach += " " + BlindPlayerName(player) + " " + Percent(BlindWinRate(runs));
            }
        }
        if (!breach.empty()) {
            breaches.push_back(Name(*level) + breach);
        }
    }
    return breaches;
}

// Each group of checks is added only when some reported level has the measurement it needs, so the
// length of the result varies. For most targets the detail lists the offenders and the target is
// met when it stays empty.
std::vector<TargetCheck> CheckTargets(const std::vector<LevelMeasure>& levels, int lastChapter) {
    std::vector<TargetCheck> checks = CheckCurve(Curve(levels), lastChapter);
    const std::vector<const LevelMeasure*> reported = Reported(levels);
    const bool blind = std::any_of(reported.begin(), reported.end(),
                                   [](const LevelMeasure* l) { return !l->blind[0].empty(); });
    if (blind) {
        std::string detail;
        for (const std::string& breach : BlindLimitBreaches(levels)) {
            Add(detail, breach);
        }
        checks.push_back(
            {"after chapter 1 blind play wins at most 10 % of a level's runs (bonus "
             "rounds left out)",
             detail.empty(), detail});
    }
    const bool solver = std::any_of(reported.begin(), reported.end(),
                                    [](const LevelMeasure* l) { return !l->pars.empty(); });
    if (solver) {
        std::string small;
        std::string unwon;
        for (const LevelMeasure* level : reported) {
            // level counts from 0, so 3 is the fourth level. A par of 0 means no win, not an easy
            // level, and is left to the next test.
            if (level->level >= 3 && level->Par() > 0 && level->Par() <= 2) {
                Add(small, Name(*level) + " par " + std::to_string(level->Par()));
            }
            // A single seed without a win is enough to list the level here, whereas LevelProblems
            // goes by Par() being 0.
            if (std::count(level->pars.begin(), level->pars.end(), 0) > 0) {
                Add(unwon, Name(*level));
            }
        }
        checks.push_back(
            {"no level after the first three has par 2 or less", small.empty(), small});
        checks.push_back({"the solver wins every level on every seed", unwon.empty(), unwon});
    }
    const bool bot = std::any_of(reported.begin(), reported.end(),
                                 [](const LevelMeasure* l) { return !l->runs[MIDDLE].empty(); });
    // The remaining targets rest on the bot's runs; without any at the middle tier, the checks
    // gathered so far are the whole answer.
    if (!bot) {
        return checks;
    }
    {
        std::string detail;
        for (const LevelMeasure* level : reported) {
            if (level->chapter < 2 || level->stepLimit <= 0) {
                continue;
            }
            const TierSummary middle = Summarise(level->runs[MIDDLE]);
            // With a limit of 20 the bar is 12 steps: a median of 12 passes, 11 is listed as
            // "11/20".
            if (middle.medianShotsAll < 0.6 * level->stepLimit) {
                Add(detail, Name(*level) + " " + std::to_string(middle.medianShotsAll) + "/" +
                                std::to_string(level->stepLimit));
            }
        }
        checks.push_back(
            {"step limits bind: median steps used at least 60 % of the limit from chapter 2 on",
             detail.empty(), detail});
    }
    {
        std::string detail;
        int differ = 0;
        for (const LevelMeasure* level : reported) {
            if (!level->tiersDiffer) {
                continue;
            }
            ++differ;
            const TierSummary t0 = Summarise(level->runs[0]);
            const TierSummary t1 = Summarise(level->runs[1]);
            const TierSummary t2 = Summarise(level->runs[2]);
            // Both neighbouring pairs must be strictly ordered, so two tiers that played exactly
            // alike put the level on the list.
            if (!Easier(t0, t1) || !Easier(t1, t2)) {
                Add(detail, Name(*level));
            }
        }
        checks.push_back(
            {"tiers ordered (tier 0 easiest) wherever they differ", detail.empty(), detail});
        // The product is taken before the integer division, as 3 / 4 alone would be 0: 8 reported
        // levels need 24 / 4 = 6.
        const bool enough = differ >= static_cast<int>(reported.size()) * 3 / 4;
        checks.push_back({"at least three levels in four make their tiers differ", enough,
                          std::to_string(differ) + " of " + std::to_string(reported.size())});
    }
    return checks;
}

std::vector<std::string> LevelProblems(const std::vector<LevelMeasure>& levels) {
    std::vector<std::string> problems;
    for (const LevelMeasure* level : Reported(levels)) {
        const std::string name =
            "level " + std::to_string(level->level + 1) + " (" + Name(*level) + ")";
        if (!level->pars.empty() && level->Par() == 0) {
            problems.push_back(name + " cannot be won: the solver found no win in " +
                               std::to_string(level->pars.size()) + " seeds");
        }
        for (std::size_t tier = 0; tier < level->runs.size(); ++tier) {
            for (std::size_t seed = 0; seed < level->runs[tier].size(); ++seed) {
                if (!level->runs[tier][seed].ended) {
                    problems.push_back(name + " never ends: the bot at tier " +
                                       std::to_string(tier) + ", its run " +
                                       std::to_string(seed + 1) + " still played after " +
                                       std::to_string(BOT_MINUTES) + " minutes");
                    // One unfinished run is enough for a tier, so a level adds at most one such
                    // sentence per tier, naming the first run.
                    break;
                }
            }
        }
    }
    return problems;
}

}  // namespace solve
