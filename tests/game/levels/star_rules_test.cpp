/*
 * Checks the two steps that turn a won level into stars: ParOf picks a par for a level row, and
 * StarsFor compares the shots taken with margins around that par. Both read their shares and shot
 * counts from the fields of StarRules, so some tests change those fields to reach the edges.
 */
#include "game/levels/star_rules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Only the two fields that vary in the par cases are set; the rest of the Level keeps its
// defaults.
Level Row(int stepLimit, std::optional<int> par) {
    Level row;
    row.StepLimit = stepLimit;
    row.Par = par;
    return row;
}

struct ParCase {
    int stepLimit;
    std::optional<int> par;
    bool wonByUsingSteps;
    int expected;
};

// A par written in the row comes first. Otherwise a win by using steps takes the whole step limit,
// and other wins take 30 % of it rounded up: 25 steps give 7.5, so 8. A limit of 0 or below counts
// as no limit and gives 10, even when the win is by using steps.
TEST(StarRules, TheRowsParWinsAndARowWithoutOneTakesItFromItsStepLimit) {
    const StarRules rules;  // 30 % of the steps, 10 without a limit
    for (const ParCase& c : {
             ParCase{20, 6, false, 6},  // the solver's par
             ParCase{0, 4, false, 4},   // also on an unlimited level
             ParCase{5, 8, true, 8},    // also on a gold level
             ParCase{20, std::nullopt, false, 6},
             ParCase{25, std::nullopt, false, 8},  // rounded up
             ParCase{1, std::nullopt, false, 1},
             ParCase{6, std::nullopt, true, 6},  // a gold level shoots every step
             ParCase{0, std::nullopt, false, 10},
             ParCase{-1, std::nullopt, true, 10},
         }) {
        EXPECT_EQ(rules.ParOf(Row(c.stepLimit, c.par), c.wonByUsingSteps), c.expected)
            << "limit " << c.stepLimit << ", par " << c.par.value_or(-1);
    }
    StarRules none;
    // A share of 0 makes the par of 20 steps come out as 0, which must be raised to 1.
    none.parShareOfSteps = 0.0f;
    EXPECT_EQ(none.ParOf(Row(20, std::nullopt), false), 1) << "a par is at least 1";
}

struct StarsCase {
    int par;
    int shots;
    int stars;
};

// The percentage part drops its fraction. At par 1 both shares come to 0, so three stars reach up
// to 1 + 1 = 2 shots and two stars up to 1 + 3 = 4; the fifth shot leaves one star.
TEST(StarRules, MarginsGrowWithParAndEveryWinEarnsAStar) {
    const StarRules rules;  // three: par + 1 + 20 % of par; two: par + 3 + 60 % of par
    for (const StarsCase& c : {
             StarsCase{4, 1, 3}, StarsCase{4, 5, 3},      // 4 + 1 + 0
             StarsCase{4, 6, 2},                          //
             StarsCase{4, 9, 2},                          // 4 + 3 + 2
             StarsCase{4, 10, 1},                         //
             StarsCase{10, 13, 3},                        // 10 + 1 + 2
             StarsCase{10, 14, 2}, StarsCase{10, 19, 2},  // 10 + 3 + 6
             StarsCase{10, 20, 1}, StarsCase{1, 2, 3}, StarsCase{1, 3, 2}, StarsCase{1, 4, 2},
             StarsCase{1, 5, 1}, StarsCase{3, 0, 3},  // a win before any shot
         }) {
        EXPECT_EQ(rules.StarsFor(c.shots, c.par), c.stars) << c.shots << " shots at par " << c.par;
    }
    // Without margins both limits equal the par, so two stars can't be earned: 5 shots at par 5
    // give three, 6 give one.
    StarRules strict;
    strict.threeStarShots = 0;
    strict.threeStarShare = 0.0f;
    strict.twoStarShots = 0;
    strict.twoStarShare = 0.0f;
    EXPECT_EQ(strict.StarsFor(5, 5), 3);
    EXPECT_EQ(strict.StarsFor(6, 5), 1);
}

}  // namespace
}  // namespace game
