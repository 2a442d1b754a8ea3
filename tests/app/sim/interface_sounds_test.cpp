// The interface's own sounds through the runner: a click for every press a button takes, none for
// a press it refuses, and a sound for each level that starts.
#include <gtest/gtest.h>

#include "engine/audio/null_audio_device.h"
#include "tests/app/sim/flow_driver.h"

namespace {

class InterfaceSoundsTest : public testing_support::FlowDriver, public ::testing::Test {
protected:
    // The two-level table on a save with this power, its refill of today taken.
    void OpenWithPower(int power) {
        Saved("power", power);
        RefillTakenToday();
        Open("flow_two_levels.json");
        Frames(1);
    }
    int Plays(const char* clip) const { return session->Audio().PlayCount(clip); }
};

TEST_F(InterfaceSoundsTest, EachPressAButtonTakesClicksOnceAndARefusedOneIsSilent) {
    OpenWithPower(10);
    ASSERT_EQ(Plays("click"), 0);
    Press("map");
    Frames(30);
    EXPECT_EQ(Plays("click"), 1);
    ASSERT_TRUE(session->FindButton("level-2") != nullptr);
    ASSERT_FALSE(session->CanPress("level-2")) << "the second level is still locked";
    session->Press("level-2");
    Frames(30);
    EXPECT_EQ(Plays("click"), 1) << "a locked level refuses the press in silence";
    Press("mapBack");
    Frames(30);
    Press("play");
    Frames(10);
    EXPECT_EQ(Plays("click"), 3);
}

TEST_F(InterfaceSoundsTest, ALevelThatStartsSoundsOnceAndOneRefusedForItsCostDoesNot) {
    OpenWithPower(10);
    EXPECT_EQ(Plays("levelStart"), 0);
    Press("play");
    Frames(10);
    EXPECT_EQ(Plays("levelStart"), 1);
    BotUntilResult();
    Press(Log().Victories() > 0 ? "next" : "retry");
    Frames(10);
    EXPECT_EQ(Plays("levelStart"), 2) << "the next level (or the same again) starts with it too";

    OpenWithPower(0);
    Press("play");
    Frames(10);
    EXPECT_EQ(Plays("levelStart"), 0) << "no gasoline: no level, so no start sound";
}

}  // namespace
