#include "app/solve/balance_report.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace solve {
namespace {

constexpr std::size_t MIDDLE = 1;  // the tier every game run starts at

int Median(std::vector<int> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string Percent(double rate) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f %%", rate * 100.0);
    return text;
}

std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Name(const LevelMeasure& level) {
    return std::to_string(level.chapter) + "-" + std::to_string(level.stage);
}

// a is easier than b: won more often, or as often in fewer shots.
bool Easier(const TierSummary& a, const TierSummary& b) {
    constexpr double SAME = 1e-9;
    if (a.winRate > b.winRate + SAME) {
        return true;
    }
    return a.winRate > b.winRate - SAME && a.meanShots < b.meanShots;
}

std::map<int, std::vector<const LevelMeasure*>> ByChapter(const std::vector<LevelMeasure>& levels) {
    std::map<int, std::vector<const LevelMeasure*>> chapters;
    for (const LevelMeasure& level : levels) {
        chapters[level.chapter].push_back(&level);
    }
    return chapters;
}

double ChapterWinRate(const std::vector<const LevelMeasure*>& chapter) {
    double sum = 0.0;
    for (const LevelMeasure* level : chapter) {
        sum += Summarise(level->runs[MIDDLE]).winRate;
    }
    return chapter.empty() ? 0.0 : sum / static_cast<double>(chapter.size());
}

// The chapter's level that the bot finds hardest at the middle tier.
const LevelMeasure* Hardest(const std::vector<const LevelMeasure*>& chapter) {
    const LevelMeasure* hardest = nullptr;
    for (const LevelMeasure* level : chapter) {
        if (hardest == nullptr ||
            Easier(Summarise(hardest->runs[MIDDLE]), Summarise(level->runs[MIDDLE]))) {
            hardest = level;
        }
    }
    return hardest;
}

}  // namespace

double BlindWinRate(const std::vector<BlindRun>& runs) {
    const auto won =
        std::count_if(runs.begin(), runs.end(), [](const BlindRun& r) { return r.won; });
    return runs.empty() ? 0.0 : static_cast<double>(won) / static_cast<double>(runs.size());
}

TierSummary Summarise(const std::vector<BotRun>& runs) {
    TierSummary summary;
    std::vector<int> wins;
    std::vector<int> all;
    std::vector<int> tenths;  // seconds of the wins, in tenths
    for (const BotRun& run : runs) {
        all.push_back(run.shots);
        if (run.won) {
            wins.push_back(run.shots);
            tenths.push_back(static_cast<int>(run.seconds * 10.0));
        }
    }
    if (!runs.empty()) {
        summary.winRate = static_cast<double>(wins.size()) / static_cast<double>(runs.size());
    }
    for (const int shots : wins) {
        summary.meanShots += shots / static_cast<double>(wins.size());
    }
    summary.medianShots = Median(wins);
    summary.medianShotsAll = Median(all);
    summary.medianSeconds = Median(tenths) / 10.0;
    return summary;
}

std::string LevelTable(const std::vector<LevelMeasure>& levels) {
    std::ostringstream out;
    out << "| # | level | mechanisms | goal | steps | par | tier 0: win, shots | tier 1: win, "
           "shots "
           "| tier 2: win, shots | steps used | time to win | blind weakest | blind strongest | "
           "random |\n"
        << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const LevelMeasure& level : levels) {
        out << "| " << level.level + 1 << " | " << Name(level) << " | " << level.mechanisms << " | "
            << level.goal << " | " << (level.stepLimit > 0 ? std::to_string(level.stepLimit) : "-")
            << " | " << (level.Par() > 0 ? std::to_string(level.Par()) : "none") << " |";
        for (const std::vector<BotRun>& runs : level.runs) {
            const TierSummary tier = Summarise(runs);
            out << ' ' << Percent(tier.winRate) << ", " << tier.medianShots << " |";
        }
        const TierSummary middle = Summarise(level.runs[MIDDLE]);
        if (level.stepLimit > 0) {
            out << ' ' << middle.medianShotsAll
                << " (" + Percent(middle.medianShotsAll / static_cast<double>(level.stepLimit)) +
                       ")";
        } else {
            out << " -";
        }
        out << " | " << Fixed(middle.medianSeconds) << " s |";
        for (const std::vector<BlindRun>& runs : level.blind) {
            out << ' ' << (runs.empty() ? "-" : Percent(BlindWinRate(runs))) << " |";
        }
        out << '\n';
    }
    out << "\n| chapter | levels | tier 1 win (mean) | hardest |\n|---|---|---|---|\n";
    for (const auto& [chapter, members] : ByChapter(levels)) {
        out << "| " << chapter << " | " << members.size() << " | "
            << Percent(ChapterWinRate(members)) << " | " << Name(*Hardest(members)) << " |\n";
    }
    return out.str();
}

std::vector<TargetCheck> CheckTargets(const std::vector<LevelMeasure>& levels) {
    std::vector<TargetCheck> checks;
    const auto chapters = ByChapter(levels);

    if (!chapters.empty()) {
        const double first = ChapterWinRate(chapters.begin()->second);
        checks.push_back({"the first chapter is won by the bot at least 95 % of the time",
                          first >= 0.95, "chapter 1: " + Percent(first)});
    }
    {
        std::string detail;
        bool falling = true;
        double previous = 2.0;
        constexpr double SLACK = 0.05;  // a chapter may come out a little above the one before
        for (const auto& [chapter, members] : chapters) {
            if (chapter < 3) {
                continue;
            }
            const double rate = ChapterWinRate(members);
            falling = falling && rate <= previous + SLACK;
            previous = rate;
            detail += (detail.empty() ? "" : ", ") + std::to_string(chapter) + ": " + Percent(rate);
        }
        const bool lastInRange = !chapters.empty() && previous >= 0.40 && previous <= 0.60;
        checks.push_back({"from chapter 3 on the win rate falls, to 40-60 % in the last chapter",
                          falling && lastInRange, detail});
    }
    {
        std::string detail;
        for (const auto& [chapter, members] : chapters) {
            const LevelMeasure* hardest = Hardest(members);
            if (hardest != members.back()) {
                detail += (detail.empty() ? "" : ", ") + std::string("chapter ") +
                          std::to_string(chapter) + " is hardest at " + Name(*hardest);
            }
        }
        checks.push_back({"each chapter ends on its hardest level", detail.empty(), detail});
    }
    {
        std::string detail;
        for (const LevelMeasure& level : levels) {
            if (level.level >= 3 && level.Par() > 0 && level.Par() <= 2) {
                detail += (detail.empty() ? "" : ", ") + Name(level) + " par " +
                          std::to_string(level.Par());
            }
        }
        checks.push_back(
            {"no level after the first three has par 2 or less", detail.empty(), detail});
    }
    {
        std::string detail;
        for (const LevelMeasure& level : levels) {
            if (level.Par() == 0) {
                detail += (detail.empty() ? "" : ", ") + Name(level);
            }
        }
        checks.push_back({"every level is won by the solver", detail.empty(), detail});
    }
    {
        std::string detail;
        for (const LevelMeasure& level : levels) {
            if (level.chapter < 2 || level.stepLimit <= 0) {
                continue;
            }
            const TierSummary middle = Summarise(level.runs[MIDDLE]);
            if (middle.medianShotsAll < 0.6 * level.stepLimit) {
                detail += (detail.empty() ? "" : ", ") + Name(level) + " " +
                          std::to_string(middle.medianShotsAll) + "/" +
                          std::to_string(level.stepLimit);
            }
        }
        checks.push_back(
            {"step limits bind: median steps used at least 60 % of the limit from chapter 2 on",
             detail.empty(), detail});
    }
    {
        std::string detail;
        int differ = 0;
        for (const LevelMeasure& level : levels) {
            if (!level.tiersDiffer) {
                continue;
            }
            ++differ;
            const TierSummary t0 = Summarise(level.runs[0]);
            const TierSummary t1 = Summarise(level.runs[1]);
            const TierSummary t2 = Summarise(level.runs[2]);
            if (!Easier(t0, t1) || !Easier(t1, t2)) {
                detail += (detail.empty() ? "" : ", ") + Name(level);
            }
        }
        checks.push_back(
            {"tiers ordered (tier 0 easiest) wherever they differ", detail.empty(), detail});
        const bool enough = differ >= static_cast<int>(levels.size()) * 3 / 4;
        checks.push_back({"at least three levels in four make their tiers differ", enough,
                          std::to_string(differ) + " of " + std::to_string(levels.size())});
    }
    return checks;
}

std::vector<std::string> LevelProblems(const std::vector<LevelMeasure>& levels) {
    std::vector<std::string> problems;
    for (const LevelMeasure& level : levels) {
        const std::string name =
            "level " + std::to_string(level.level + 1) + " (" + Name(level) + ")";
        if (!level.pars.empty() && level.Par() == 0) {
            problems.push_back(name + " cannot be won: the solver found no win in " +
                               std::to_string(level.pars.size()) + " seeds");
        }
        for (std::size_t tier = 0; tier < level.runs.size(); ++tier) {
            for (std::size_t seed = 0; seed < level.runs[tier].size(); ++seed) {
                if (!level.runs[tier][seed].ended) {
                    problems.push_back(name + " never ends: the bot at tier " +
                                       std::to_string(tier) + ", seed " + std::to_string(seed + 1) +
                                       " still played after " + std::to_string(BOT_MINUTES) +
                                       " minutes");
                    break;
                }
            }
        }
    }
    return problems;
}

}  // namespace solve
