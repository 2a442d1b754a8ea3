/*
 * Checks the container's bookkeeping: serial numbers, vehicles remaining per grade, merges per
 * grade and the positions where they happened. Spawns and merges draw on the same count, which
 * also supplies the next SpawnId, and Clear starts it all again from zero.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/node.h"
#include "tests/game/vehicles/vehicles_fixture.h"

namespace game {
namespace {

using Positions = std::vector<glm::vec3>;

class VehicleContainerTest : public testing_support::VehiclesFixture {};

TEST_F(VehicleContainerTest, InitialVehiclesTakeTheSerialNumbersInSpawnOrder) {
    EXPECT_EQ(container->RemainGrades(), std::vector<int>(10, 0));
    for (int i = 0; i < 5; ++i) {
        // Grades alternate, so i = 0, 2, 4 give three of grade 0 and i = 1, 3 give two of grade 1.
        EXPECT_EQ(OnBoard(i % 2, -2.0f + static_cast<float>(i), 0.0f).SpawnId(), i);
    }
    EXPECT_EQ(container->Count(), 5);
    EXPECT_EQ(container->RemainGrades()[0], 3);
    EXPECT_EQ(container->RemainGrades()[1], 2);
}

// Getting the positions leaves them in place, while dequeuing hands them over and empties that
// grade's list. Neither touches the merge counter.
TEST_F(VehicleContainerTest, MergePositionsComeOutInMergeOrderOnce) {
    const glm::vec3 first{1, 0, 2}, second{-1, 0, 3}, other{0, 0, -1};
    container->IncreaseCompose(3, first);
    container->IncreaseCompose(4, other);
    container->IncreaseCompose(3, second);
    EXPECT_EQ(container->ComposeGrades()[3], 2);
    // No vehicle was spawned here; the three merges alone raise the count.
    EXPECT_EQ(container->Count(), 3);
    EXPECT_EQ(container->GetComposePoss(3), (Positions{first, second}));
    EXPECT_EQ(container->DequeueComposePoss(3), (Positions{first, second}));
    EXPECT_EQ(container->DequeueComposePoss(3), Positions{});
    EXPECT_EQ(container->ComposeGrades()[3], 2);  // the count stays
    container->ClearComposePosss();
    EXPECT_EQ(container->GetComposePoss(4), Positions{});
}

TEST_F(VehicleContainerTest, ClearInTheMiddleOfTheBoardsMotionRemovesEveryVehicleAndZeroesAll) {
    Vehicle& shot = OnBoard(0, 0.0f, 1.0f);
    OnBoard(0, 0.0f, 0.0f);
    OnLaunch(1, 0.0f, 3.0f);
    shot.Push({0.0f, 0.0f, -4.0f});
    container->IncreaseGoldCount();
    container->IncreaseGolderCount();
    Frames(15);  // the merge has begun
    container->Clear();
    // The nodes are gone after the next frame.
    Frames(1);
    EXPECT_EQ(container->node().ChildCount(), 0u);
    EXPECT_EQ(container->Count(), 0);
    EXPECT_EQ(container->GoldCount(), 0);
    EXPECT_EQ(container->GolderCount(), 0);
    EXPECT_EQ(container->RemainGrades(), std::vector<int>(10, 0));
    EXPECT_EQ(container->ComposeGrades(), std::vector<int>(10, 0));
    // Long enough for clips that were running at the Clear to have ended. A late callback would
    // push a counter away from 0.
    Frames(60);  // no clip end of a cleared vehicle comes back to count
    EXPECT_EQ(container->RemainGrades(), std::vector<int>(10, 0));
    EXPECT_EQ(OnBoard(2, 0.0f, 0.0f).SpawnId(), 0);
}

// There are ten counters, so grades 0 to 9 are valid. A refused spawn must not use up a serial
// number either.
TEST_F(VehicleContainerTest, AGradeOutsideTheCountersIsRefused) {
    EXPECT_THROW(container->IncreaseRemain(10), std::out_of_range);
    EXPECT_THROW(container->IncreaseCompose(-1, {}), std::out_of_range);
    EXPECT_THROW(manager->SpawnUncontrolledVehicle(10, {}), std::out_of_range);
    EXPECT_EQ(container->Count(), 0);
}

}  // namespace
}  // namespace game
