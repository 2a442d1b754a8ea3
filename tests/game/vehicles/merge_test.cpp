/*
 * Brings vehicles into contact, by a push through the physics or by calling the contact handler
 * directly, then steps frames and reads states, counts per grade and sounds. When two of one grade
 * merge, the one with the higher SpawnId turns COMPOSING and the other EXPLODING; at the end of
 * the clip both go and one vehicle of the next grade appears where the composing one was. The
 * other cases pin down what must stay a mere bump: different grades, the top grade, a partner
 * already going away, or two that are both overloading. References to vehicles die with the merge,
 * so positions and handles are taken beforehand.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/node.h"
#include "game/common/animation_name.h"
#include "game/vehicles/vehicle_container.h"
#include "tests/game/vehicles/vehicles_fixture.h"

namespace game {
namespace {

using State = VehicleState;

// Touch delivers one side of a contact at a time, so a test can choose which vehicle hears first
// or leave the other one untold.
class MergeTest : public testing_support::VehiclesFixture {
protected:
    // What the physics tells a vehicle when it first touches another.
    static void Touch(Vehicle& self, Vehicle& other) {
        // Only the other node is filled in. The partner learns nothing from this call; a contact
        // felt by both takes a second call with the arguments swapped.
        self.OnContactBegin(engine::Contact{&other.node(), {}, {}});
    }
    // Returns the first match, or null when no vehicle of that grade has the id, so the caller has
    // to check before using it.
    Vehicle* WithSpawnId(int grade, int spawnId) const {
        for (Vehicle* vehicle : OfGrade(grade)) {
            if (vehicle->SpawnId() == spawnId) {
                return vehicle;
            }
        }
        return nullptr;
    }
};

TEST_F(MergeTest, AShotVehicleHittingAnOlderOneOfItsGradeComposesWhereItStoodAndMovesOn) {
    Vehicle& target = OnBoard(0, 0.0f, -1.0f);
    // These four stand at x = -2.5 or 2.5, clear of the shot's path along x = 0. The one of grade
    // 0 must survive the merge, which shows that sharing a grade is not enough without contact.
    OnBoard(0, -2.5f, 1.5f);
    OnBoard(1, 2.5f, 1.5f);
    OnBoard(2, -2.5f, -1.0f);
    OnBoard(3, 2.5f, -1.0f);
    EXPECT_EQ(target.SpawnId(), 0);
    EXPECT_EQ(container->Count(), 5);
    Frames(30);

    Vehicle& shot = OnLaunch(0, 0.0f, 3.0f);
    // Ids start at 0 and follow Count(): with five spawned, the sixth vehicle gets 5.
    EXPECT_EQ(shot.SpawnId(), 5);
    EXPECT_EQ(container->Count(), 6);
    // The name counts from 1 where the code counts from 0: grade 0 and id 5 become G1 and S6.
    EXPECT_EQ(shot.node().Name(), "G1-S6");
    EXPECT_EQ(shot.node().Layer(), CONTROLLED);
    EXPECT_TRUE(shot.body.IsKinematic());
    // The target, the bystander at x = -2.5 and the shot itself.
    EXPECT_EQ(container->RemainGrades()[0], 3);  // counted from the moment it is on the launch
    Frames(10);
    EXPECT_FLOAT_EQ(shot.node().WorldPosition().z, 3.0f);  // waits to be shot

    shot.Push({0.0f, 0.0f, -8.0f});
    EXPECT_EQ(shot.node().Layer(), UNCONTROLLED);
    EXPECT_FALSE(shot.body.IsKinematic());
    EXPECT_FLOAT_EQ(shot.PushTime(), static_cast<float>(realTime_));
    FramesUntil([&] { return shot.State() != State::NORMAL; }, 120);
    ASSERT_EQ(shot.State(), State::COMPOSING);
    EXPECT_EQ(target.State(), State::EXPLODING);
    EXPECT_EQ(shot.node().Layer(), DESTROYING);
    EXPECT_EQ(target.node().Layer(), DESTROYING);
    EXPECT_GT(LastCollideSound(), 0.0f);
    // Kept now, because the shot is destroyed by the merge and its reference must not be read
    // after that.
    const glm::vec3 where = shot.node().WorldPosition();

    // ComposeGrades is indexed by the grade of the result, so two of grade 0 raise entry 1.
    // Waiting for that entry stops on the frame in which the merged vehicle appears.
    FramesUntil([&] { return container->ComposeGrades()[1] == 1; }, 60);
    Vehicle* merged = WithSpawnId(1, 6);
    ASSERT_NE(merged, nullptr);
    // Two vehicles leave and one comes, yet Count() rises from 6 to 8: it does not tell how many
    // are on the board. The last line of the test shows the next id starting from it.
    EXPECT_EQ(container->Count(), 8);
    EXPECT_LT(glm::distance(merged->node().WorldPosition(), where), 0.05f);
    EXPECT_LT(merged->body.Velocity().z, -0.5f);  // the shot's speed carries over
    ASSERT_EQ(container->GetComposePoss(1).size(), 1u);
    EXPECT_LT(glm::distance(container->GetComposePoss(1)[0], where), 0.05f);
    // Grade 0 had three and loses the shot and the target; grade 1 had one and gains the merged
    // vehicle; grades 2 and 3 are untouched.
    EXPECT_EQ(container->RemainGrades(), (std::vector<int>{1, 2, 1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Played(COMPOSE), 1);
    EXPECT_EQ(Played(EXPLOSION), 0);  // merged away, not blown up
    // The counts above already leave the two out; the vehicles themselves are looked for one frame
    // later.
    Frames(1);
    EXPECT_EQ(OfGrade(0).size(), 1u);  // the shot and its target are gone
    const float z = merged->node().WorldPosition().z;
    Frames(5);
    EXPECT_LT(merged->node().WorldPosition().z, z);

    EXPECT_EQ(OnLaunch(2, 0.0f, 3.0f).SpawnId(), 8);
}

// Two NORMAL grade-2 vehicles with SpawnIds 3 and 7 touch: both bodies hear of the contact, in
// either order, and exactly one merge follows.
class MergeOrderTest : public MergeTest, public testing::WithParamInterface<bool> {};

TEST_P(MergeOrderTest, TheLaterSpawnedComposesWhicheverHandlerRunsFirst) {
    Vehicle& older = OnBoard(2, -1.5f, 0.0f);
    Vehicle& newer = OnBoard(2, 1.5f, 0.0f);
    // The ids are set by hand because they, not the order of the calls, decide who composes.
    older.SetSpawnId(3);
    newer.SetSpawnId(7);
    Frames(20);
    const bool newerFirst = GetParam();
    Touch(newerFirst ? newer : older, newerFirst ? older : newer);
    // By now the first call has changed both states. This second one must leave them as they are,
    // or the pair would merge twice.
    Touch(newerFirst ? older : newer, newerFirst ? newer : older);
    EXPECT_EQ(newer.State(), State::COMPOSING);
    EXPECT_EQ(older.State(), State::EXPLODING);
    const glm::vec3 where = newer.node().WorldPosition();

    // A composing vehicle is replaced when the explode clip is over; two more frames allow for
    // rounding and for the removal.
    Frames(FramesOf(ClipLength(AnimationName::VEHICLE_EXPLODE)) + 2);
    ASSERT_EQ(OfGrade(3).size(), 1u);
    EXPECT_LT(glm::distance(OfGrade(3)[0]->node().WorldPosition(), where), 0.05f);
    EXPECT_TRUE(OfGrade(2).empty());
    EXPECT_EQ(container->ComposeGrades()[3], 1);
    EXPECT_EQ(container->RemainGrades()[2], 0);
    EXPECT_EQ(container->RemainGrades()[3], 1);
}

// The parameter is true when the newer vehicle's handler is called first.
INSTANTIATE_TEST_SUITE_P(BothOrders, MergeOrderTest, testing::Bool(), [](const auto& param) {
    return param.param ? "NewerFirst" : "OlderFirst";
});

// A same-grade partner that is already going away is only a bump.
class GoingAwayPartnerTest : public MergeTest,
                             public testing::WithParamInterface<void (Vehicle::*)()> {};

// The parameter is the member function that puts the partner into its state, called through the
// pointer below.
TEST_P(GoingAwayPartnerTest, ANormalVehicleTouchingItChangesNothing) {
    Vehicle& normal = OnBoard(1, -1.5f, 0.0f);
    Vehicle& partner = OnBoard(1, 1.5f, 0.0f);
    Frames(5);
    (partner.*GetParam())();
    // Remembered rather than written out, since it differs between the two parameters.
    const State before = partner.State();
    Touch(normal, partner);
    EXPECT_EQ(normal.State(), State::NORMAL);
    EXPECT_EQ(partner.State(), before);
    EXPECT_GT(LastCollideSound(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(ComposingOrExploding, GoingAwayPartnerTest,
                         testing::Values(&Vehicle::SetComposingVehicle,
                                         &Vehicle::SetExplodingVehicle),
                         [](const auto& param) {
                             // A member pointer has no readable name, so the index picks one; the
                             // order here must follow the order of the values above.
                             return param.index == 0 ? "Composing" : "Exploding";
                         });

// A NORMAL vehicle driven into an OVERLOADING one of its grade merges with it, and the overloading
// one's explosion never comes, whether it is the older (it goes) or the newer (it composes).
class OverloadingPartnerTest : public MergeTest, public testing::WithParamInterface<bool> {};

// The newer one starts at z = 1.3 and is driven toward the older at z = 0; the parameter is true
// when the older one overloads.
TEST_P(OverloadingPartnerTest, TheMergeCancelsThePendingExplosion) {
    Vehicle& older = OnBoard(0, 0.0f, 0.0f);
    Vehicle& newer = OnBoard(0, 0.0f, 1.3f);
    Frames(10);
    (GetParam() ? older : newer).SetOverloadingVehicle();
    newer.Push({0.0f, 0.0f, -3.0f});
    // Longer than the whole overload clip, so an explosion that was still pending would have come
    // by now.
    Frames(FramesOf(ClipLength(AnimationName::VEHICLE_OVERLOAD)) + 30);
    EXPECT_EQ(container->ComposeGrades()[1], 1);
    ASSERT_EQ(OfGrade(1).size(), 1u);
    EXPECT_TRUE(OfGrade(0).empty());
    EXPECT_EQ(Played(EXPLOSION), 0);
    EXPECT_EQ(Played(COMPOSE), 1);
}

INSTANTIATE_TEST_SUITE_P(OlderOrNewerOverloads, OverloadingPartnerTest, testing::Bool(),
                         [](const auto& param) { return param.param ? "Older" : "Newer"; });

TEST_F(MergeTest, TwoOverloadingVehiclesBumpAndBothExplodeWithTheEffect) {
    Vehicle& a = OnBoard(0, 0.0f, 0.0f);
    Vehicle& b = OnBoard(0, 0.0f, 1.3f);
    Frames(10);
    a.SetOverloadingVehicle();
    b.SetOverloadingVehicle();
    b.Push({0.0f, 0.0f, -3.0f});
    // Stops five frames short of the clip's end, and the ten frames further down carry both past
    // it. The states are thus seen on either side of the explosion.
    Frames(FramesOf(ClipLength(AnimationName::VEHICLE_OVERLOAD)) - 5);
    // Without this the test would also pass if the two had never met.
    EXPECT_GT(LastCollideSound(), 0.0f);  // they did touch
    EXPECT_EQ(a.State(), State::OVERLOADING);
    EXPECT_EQ(b.State(), State::OVERLOADING);
    EXPECT_EQ(container->RemainGrades()[0], 2);  // counted until the clip ends
    Frames(10);
    EXPECT_EQ(container->RemainGrades()[0], 0);
    EXPECT_EQ(container->ComposeGrades()[1], 0);
    EXPECT_EQ(Played(EXPLOSION), 2);
}

TEST_F(MergeTest, AVehicleOfAnotherGradeIsOnlyABumpThatSounds) {
    Vehicle& small = OnBoard(0, 0.0f, 0.0f);
    Vehicle& shot = OnBoard(1, 0.0f, 1.5f);
    Frames(10);
    shot.Push({0.0f, 0.0f, -4.0f});
    Frames(60);
    EXPECT_GT(LastCollideSound(), 0.0f);
    EXPECT_EQ(small.State(), State::NORMAL);
    EXPECT_EQ(shot.State(), State::NORMAL);
    // Ten zeros, one for each grade: no merge of any kind took place.
    EXPECT_EQ(container->ComposeGrades(), std::vector<int>(10, 0));
}

TEST_F(MergeTest, LandingOnTheGroundMakesNoSound) {
    // Dropped from half a unit above its resting height, so it really strikes the ground.
    Vehicle& vehicle = manager->SpawnUncontrolledVehicle(0, {0.0f, Rest(0) + 0.5f, 0.0f});
    Frames(60);
    EXPECT_NEAR(vehicle.node().WorldPosition().y, Rest(0), 0.02f);  // it did land
    EXPECT_EQ(LastCollideSound(), 0.0f);
}

TEST_F(MergeTest, TwoTopGradeVehiclesBumpWithoutMergingAndTheBoardComesToRest) {
    const int top = manager->VehicleTypeCount() - 1;
    // Pushed away from the explosion area (z -4 .. -2), toward the far wall.
    Vehicle& a = OnBoard(top, 0.0f, 2.5f);
    Vehicle& b = OnBoard(top, 0.0f, 0.0f);
    // With no next template there is nothing to merge into.
    EXPECT_EQ(a.nextVehicleTemplate, nullptr);
    Frames(10);
    b.Push({0.0f, 0.0f, 5.0f});
    // Handles, not the references, are used after the run: if a merge did destroy one, the
    // assertion stops the test before anything is read from it.
    const auto first = engine::HandleTo(a);
    const auto second = engine::HandleTo(b);
    FramesUntil([&] { return !manager->CheckVehicleMotion(); }, 600);
    EXPECT_GT(LastCollideSound(), 0.0f);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->State(), State::NORMAL);
    EXPECT_EQ(second->State(), State::NORMAL);
    EXPECT_EQ(container->RemainGrades()[static_cast<std::size_t>(top)], 2);
}

// Forces the state that a contact would not give a top grade vehicle. It must still leave the
// board and the counts, or the board would stay in motion for good.
TEST_F(MergeTest, ATopGradeVehicleMadeToComposeGoesWithoutAResult) {
    const int top = manager->VehicleTypeCount() - 1;
    Vehicle& vehicle = OnBoard(top, 0.0f, 0.0f);
    vehicle.SetComposingVehicle();
    Frames(FramesOf(ClipLength(AnimationName::VEHICLE_EXPLODE)) + 2);
    EXPECT_TRUE(OfGrade(top).empty());
    EXPECT_EQ(container->RemainGrades()[static_cast<std::size_t>(top)], 0);
    EXPECT_FALSE(manager->CheckVehicleMotion());
}

// The later state wins: the vehicle goes when the clip ends, but no grade 1 vehicle takes its
// place.
TEST_F(MergeTest, TheGoldCarriersExplosionReplacesAPendingMerge) {
    Vehicle& vehicle = OnBoard(0, 0.0f, 0.0f);
    vehicle.SetComposingVehicle();
    vehicle.SetExplodingVehicle();
    Frames(FramesOf(ClipLength(AnimationName::VEHICLE_EXPLODE)) + 2);
    EXPECT_TRUE(OfGrade(0).empty());
    EXPECT_TRUE(OfGrade(1).empty());
    EXPECT_EQ(container->ComposeGrades()[1], 0);
    EXPECT_EQ(Played(EXPLOSION), 0);  // exploding gets no effect of its own
}

}  // namespace
}  // namespace game
