// The warning before an overloading vehicle explodes: ticks that come faster and rise, a blink
// with each, all in its last second, and nothing once it leaves the explosion area.
#include "game/vehicles/overload_warning.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/common/animation_name.h"
#include "game/vehicles/vehicle_look.h"
#include "tests/game/vehicles/vehicles_fixture.h"

namespace game {
namespace {

// OverloadCueAt depends only on the seconds left, so this test needs no scene and can step more
// finely than the game's frames.
TEST(OverloadCue, TicksFasterAndBlinksBrighterOnlyInTheLastSecond) {
    EXPECT_EQ(OverloadCueAt(1.2f).ticks, 0);
    EXPECT_EQ(OverloadCueAt(1.2f).flash, 0.0f);
    EXPECT_EQ(OverloadCueAt(1.001f).ticks, 0) << "quiet until its last second";
    // The seconds left at each new tick, stepped through at 240 frames a second.
    std::vector<float> tickedAt;
    std::vector<float> peaks;
    int ticks = 0;
    for (float left = 1.2f; left > 0.0f; left -= 1.0f / 240.0f) {
        const OverloadCue cue = OverloadCueAt(left);
        // The count is cumulative: it may stay or rise as the time runs out, but never fall.
        ASSERT_GE(cue.ticks, ticks) << "a tick once heard stays heard";
        ASSERT_GE(cue.flash, 0.0f);
        ASSERT_LE(cue.flash, 1.0f);
        // A new tick is noticed at most one step after it happens, so the flash read here is close
        // to its peak.
        if (cue.ticks > ticks) {
            tickedAt.push_back(left);
            peaks.push_back(cue.flash);
            EXPECT_GT(cue.flash, 0.4f) << "each tick blinks";
        }
        ticks = cue.ticks;
    }
    // Also guards the reads of front(), back() and the first two entries below.
    ASSERT_GE(tickedAt.size(), 5u);
    // The step size is the tolerance, since the tick is seen on the first step at or after its
    // moment.
    EXPECT_NEAR(tickedAt.front(), 1.0f, 1.0f / 240.0f) << "the first tick a second before";
    EXPECT_LT(tickedAt.back(), 0.1f) << "the last just before the explosion";
    // Two gaps need three ticks, hence the start at 2. Ticks at 1.0, 0.7 and 0.5, for example,
    // have gaps of 0.3 and then 0.2.
    for (std::size_t i = 2; i < tickedAt.size(); ++i) {
        EXPECT_LT(tickedAt[i - 1] - tickedAt[i], tickedAt[i - 2] - tickedAt[i - 1])
            << "the ticks come faster";
    }
    for (std::size_t i = 1; i < peaks.size(); ++i) {
        EXPECT_GE(peaks[i], peaks[i - 1]) << "and blink brighter";
    }
    // Between two ticks the blink goes dark.
    EXPECT_EQ(OverloadCueAt((tickedAt[0] + tickedAt[1]) * 0.5f).flash, 0.0f);
    // Ticks are numbered from 1, and the first plays at the unchanged pitch of 1.
    for (int tick = 2; tick <= ticks; ++tick) {
        EXPECT_GT(OverloadTickPitch(tick), OverloadTickPitch(tick - 1)) << "each tick higher";
    }
    EXPECT_EQ(OverloadTickPitch(1), 1.0f);
}

class OverloadWarningTest : public testing_support::VehiclesFixture {
protected:
    // What one overloading vehicle showed frame by frame until `done`.
    struct Seen {
        // Stays at -1 if no blink is seen.
        float firstFlashLeft = -1.0f;  // seconds before the clip's end of the first blink
        int ticks = 0;
        int blinkFrames = 0;
    };
    // Steps up to the given number of frames and ends early if the vehicle is destroyed. It needs
    // a child node "Visual" that carries a VehicleLook.
    Seen Watch(Vehicle& vehicle, int frames) {
        Seen seen;
        const float length = ClipLength(AnimationName::VEHICLE_OVERLOAD);
        const VehicleLook& look = *vehicle.node().Find("Visual")->GetBehaviour<VehicleLook>();
        const auto alive = engine::HandleTo(vehicle);
        for (int i = 0; i < frames && alive; ++i) {
            Frames(1);
            // The frame just run may have destroyed the vehicle, and with it the look, the
            // animation and the warning read below.
            if (!alive) {
                break;
            }
            const float left = length - vehicle.animation.Time();
            if (look.flash.a > 0.0f) {
                ++seen.blinkFrames;
                if (seen.firstFlashLeft < 0.0f) {
                    seen.firstFlashLeft = left;
                }
            }
            // Overwritten each frame, so the result is the count on the last frame that the
            // vehicle was alive, not the highest one.
            seen.ticks = vehicle.warning.Ticks();
        }
        return seen;
    }
};

TEST_F(OverloadWarningTest, AVehicleLeftInTheAreaTicksAndBlinksThroughItsLastSecond) {
    // Longer than the grace time, so a vehicle that was never pushed overloads as soon as the area
    // notices it.
    Frames(FramesOf(1.5f));
    Vehicle& vehicle = OnBoard(0, 0.0f, -3.0f);
    FramesUntil([&] { return vehicle.State() == VehicleState::OVERLOADING; }, 10);
    const auto alive = engine::HandleTo(vehicle);
    const Seen seen = Watch(vehicle, FramesOf(3.0f));
    EXPECT_FALSE(alive) << "it exploded";
    EXPECT_GE(seen.ticks, 5);
    EXPECT_GT(seen.blinkFrames, 5);
    // One frame of tolerance at 60 frames a second. A run without any blink would pass here with
    // -1; the check after it rules that out.
    EXPECT_LE(seen.firstFlashLeft, 1.0f + 1.0f / 60.0f) << "no blink before its last second";
    EXPECT_GT(seen.firstFlashLeft, 0.9f);
}

TEST_F(OverloadWarningTest, AVehicleThatLeavesTheAreaStopsBlinkingAndTicking) {
    Frames(FramesOf(1.5f));
    Vehicle& vehicle = OnBoard(0, 0.0f, -3.0f);
    FramesUntil([&] { return vehicle.State() == VehicleState::OVERLOADING; }, 10);
    const float length = ClipLength(AnimationName::VEHICLE_OVERLOAD);
    // Well inside the last second, so the warning has begun and there is something for leaving the
    // area to stop.
    FramesUntil([&] { return length - vehicle.animation.Time() < 0.6f; }, 120);
    ASSERT_GT(vehicle.warning.Ticks(), 0);
    vehicle.Push({0.0f, 0.0f, 8.0f});  // out across z = -2
    FramesUntil([&] { return vehicle.State() == VehicleState::NORMAL; }, 40);
    // Watches for longer than the 0.6 s that were left, so a warning still running would show. The
    // zero tick count also means that the counter was set back, not just halted.
    const Seen after = Watch(vehicle, FramesOf(1.5f));
    EXPECT_EQ(after.blinkFrames, 0);
    EXPECT_EQ(after.ticks, 0);
}

}  // namespace
}  // namespace game
