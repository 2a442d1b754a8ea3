/*
 * Judges measured first-try win rates against the targets of the level design and returns a check
 * with its figures for each target that applies. CheckCurve first drops the chapters without
 * levels, so every later step may take a first and last chapter, and a last level, without asking.
 * Comparisons use the raw rates; Percent serves the text alone.
 */
#include "app/solve/difficulty_curve.h"

#include <algorithm>
#include <cstdio>

namespace solve {
namespace {

constexpr double FIRST_CHAPTER_AT_LEAST = 0.90;
constexpr double EASIER_SLACK = 0.03;
constexpr double LAST_CHAPTER_LOW = 0.35;
constexpr double LAST_CHAPTER_HIGH = 0.50;
// Rates are shares of whole runs: a hair's difference is no difference.
constexpr double SAME = 1e-9;

void Add(std::string& detail, const std::string& part) {
    detail += (detail.empty() ? "" : ", ") + part;
}

}  // namespace

// Each level weighs the same, however many runs were behind its rate: 0.9 and 0.8 give 0.85.
double ChapterCurve::Rate() const {
    double sum = 0.0;
    for (const CurvePoint& level : levels) {
        sum += level.rate;
    }
    return levels.empty() ? 0.0 : sum / static_cast<double>(levels.size());
}

std::string Percent(double rate) {
    char text[16];
    // Rounds to whole percents, so 0.896 reads "90 %" and still misses a target of 0.90.
    std::snprintf(text, sizeof text, "%.0f %%", rate * 100.0);
    return text;
}

std::vector<TargetCheck> CheckCurve(const std::vector<ChapterCurve>& chapters, int lastChapter) {
    // Points into `chapters`, which outlives these pointers as they are used only within this
    // call.
    std::vector<const ChapterCurve*> curve;
    for (const ChapterCurve& chapter : chapters) {
        if (!chapter.levels.empty()) {
            curve.push_back(&chapter);
        }
    }
    std::vector<TargetCheck> checks;
    if (curve.empty()) {
        return checks;
    }
    if (curve.front()->chapter == 1) {
        const double rate = curve.front()->Rate();
        checks.push_back({"chapter 1 is won at the first try at least 90 % of the time",
                          rate >= FIRST_CHAPTER_AT_LEAST - SAME, "chapter 1: " + Percent(rate)});
    }
    if (curve.size() > 1) {
        std::string detail;
        std::string easier;
        for (std::size_t i = 0; i < curve.size(); ++i) {
            Add(detail, std::to_string(curve[i]->chapter) + ": " + Percent(curve[i]->Rate()));
            // After a chapter at 0.70, one at 0.73 passes and one at 0.74 is named. The neighbour
            // is the previous chapter that has levels, which need not be the previous number.
            if (i > 0 && curve[i]->Rate() > curve[i - 1]->Rate() + EASIER_SLACK + SAME) {
                Add(easier, "chapter " + std::to_string(curve[i]->chapter) + " is easier than " +
                                std::to_string(curve[i - 1]->chapter));
            }
        }
        checks.push_back({"each chapter is no easier than the one before (within 3 points)",
                          easier.empty(), easier.empty() ? detail : easier + "; " + detail});
    }
    if (curve.back()->chapter == lastChapter) {
        const double rate = curve.back()->Rate();
        checks.push_back({"the last chapter is won at the first try 35-50 % of the time",
                          rate >= LAST_CHAPTER_LOW - SAME && rate <= LAST_CHAPTER_HIGH + SAME,
                          "chapter " + std::to_string(lastChapter) + ": " + Percent(rate)});
    }
    std::string notLast;
    for (const ChapterCurve* chapter : curve) {
        const CurvePoint& last = chapter->levels.back();
        const CurvePoint& hardest = *std::min_element(
            chapter->levels.begin(), chapter->levels.end(),
            [](const CurvePoint& a, const CurvePoint& b) { return a.rate < b.rate; });
        // A tie with the last level is no miss; only a level won less often counts.
        if (hardest.rate < last.rate - SAME) {
            Add(notLast, last.name + " " + Percent(last.rate) + " but " + hardest.name + " " +
                             Percent(hardest.rate));
        }
    }
    checks.push_back({"each chapter's last level is its hardest (bonus rounds left out)",
                      notLast.empty(), notLast});
    return checks;
}

}  // namespace solve
