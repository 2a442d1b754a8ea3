// Boards closer to their goals score higher.
#include "app/solve/goal_score.h"

#include <gtest/gtest.h>

namespace {

// The starting board the tests vary. Each list is indexed by grade: four vehicles of grade 0, the
// closest two 3 apart. A distance of -1 marks a grade with no pair.
solve::GoalCounts Compose() {
    solve::GoalCounts counts;
    counts.composeGoals = {0, 2, 0, 0};  // two merges into grade 1
    counts.clearGoals = {false, false, false, false};
    counts.composed = {0, 0, 0, 0};
    counts.remaining = {4, 0, 0, 0};
    counts.closestPair = {3.0f, -1.0f, -1.0f, -1.0f};
    return counts;
}

TEST(GoalScore, AMergeTheGoalNeedsCountsMoreThanVehiclesThatCouldMakeIt) {
    solve::GoalCounts merged = Compose();
    merged.composed[1] = 1;
    // One merge turns two vehicles of grade 0 into one of grade 1, so 4 and 0 become 2 and 1.
    merged.remaining = {2, 1, 0, 0};
    EXPECT_GT(solve::GoalScore(merged), solve::GoalScore(Compose()));
    solve::GoalCounts fewer = Compose();
    fewer.remaining[0] = 1;  // one vehicle cannot make a merge
    fewer.closestPair[0] = -1.0f;
    EXPECT_LT(solve::GoalScore(fewer), solve::GoalScore(Compose()));
}

TEST(GoalScore, MergesBeyondTheGoalCountForNothing) {
    solve::GoalCounts done = Compose();
    done.composed[1] = 2;
    done.remaining = {0, 2, 0, 0};
    // Only the merge count differs, 5 against 2, so equal scores show that the surplus adds
    // nothing.
    solve::GoalCounts beyond = done;
    beyond.composed[1] = 5;
    EXPECT_EQ(solve::GoalScore(beyond), solve::GoalScore(done));
}

TEST(GoalScore, VehiclesToClearCountAgainstLessSoWhenClose) {
    solve::GoalCounts counts;
    counts.clearGoals = {true, false};
    counts.composed = {0, 0};
    counts.remaining = {2, 0};
    counts.closestPair = {4.0f, -1.0f};
    solve::GoalCounts closer = counts;
    closer.closestPair[0] = 1.0f;
    solve::GoalCounts cleared = counts;
    // The last two merged into one of grade 1, which has no clear goal and so does not count
    // against the board.
    cleared.remaining = {0, 1};
    cleared.closestPair[0] = -1.0f;
    EXPECT_GT(solve::GoalScore(closer), solve::GoalScore(counts));
    EXPECT_GT(solve::GoalScore(cleared), solve::GoalScore(closer));
}

}  // namespace
