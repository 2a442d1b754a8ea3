#pragma once

#include <string>
#include <vector>

namespace solve {

// One target of the level design and whether the measurement meets it.
struct TargetCheck {
    std::string target;
    bool met = false;
    std::string detail;  // the figures behind it
};

// A level on the difficulty curve: its first-try win rate (0 to 1) at the tier players reach.
struct CurvePoint {
    std::string name;  // "3-8"
    double rate = 0.0;
};

// One chapter on the curve: its levels in table order, bonus rounds left out.
struct ChapterCurve {
    int chapter = 0;  // from 1
    std::vector<CurvePoint> levels;

    // The mean of its levels' rates (0 without levels).
    double Rate() const;
};

// The curve's targets: the first chapter won at the first try at least 90 % of the time; each
// later chapter no easier than the one before (3 points of slack); the table's last chapter
// (`lastChapter`) at 35-50 %; each chapter's last level its hardest (no level won less often).
// Only what the chapters given can show is checked: a part of the table gives no first or last
// chapter check unless it holds that chapter. Chapters in table order; one without levels is
// skipped.
std::vector<TargetCheck> CheckCurve(const std::vector<ChapterCurve>& chapters, int lastChapter);

// "57 %".
std::string Percent(double rate);

}  // namespace solve
