// Which merge gives the level its best grade so far.
#include "game/effects/merge_moments.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

TEST(IsLevelBest, AGradeAboveAllOnTheBoardAndAllMadeBefore) {
    struct Case {
        const char* name;
        int grade;
        std::vector<int> remain;
        std::vector<int> composed;
        bool best;
    };
    // Grades count from zero and index both lists: a two is grade 1, and {2, 0, 1, 0} is two ones
    // and one three. In the fifth row the board holds nothing above a one, yet the three counted
    // in composed[2] still keeps a new two from being the best.
    const std::vector<Case> cases{
        {"the first merge over a board of ones", 1, {2, 0, 0, 0}, {0, 0, 0, 0}, true},
        {"a two on a board that has a three", 1, {2, 0, 1, 0}, {0, 0, 0, 0}, false},
        {"a second two made", 1, {2, 1, 0, 0}, {0, 1, 0, 0}, false},
        {"a three once a two was made and merged away", 2, {0, 2, 0, 0}, {0, 1, 0, 0}, true},
        {"a two after a three was made and went", 1, {2, 0, 0, 0}, {0, 1, 1, 0}, false},
        {"the top grade", 3, {0, 0, 2, 0}, {0, 1, 1, 0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLevelBest(c.grade, c.remain, c.composed), c.best) << c.name;
    }
}

}  // namespace
}  // namespace game
