// The refill that comes within hours of a draw on the tank, not only at midnight.
#include <gtest/gtest.h>

#include "engine/storage/memory_key_value_store.h"
#include "engine/time/local_date_source.h"
#include "game/player/player_manager.h"

namespace game {
namespace {

constexpr int HOUR = 3600;

class TimedRefill : public ::testing::Test {
protected:
    TimedRefill() { player.refillMinutes = 120; }

    // Started at `hour` of the 5th of March 2021 with a full tank, today's refill taken.
    void StartAt(int hour) {
        today.SetSecondsIntoDay(hour * HOUR);
        player.Init();
    }
    std::string Due() const { return store.GetString("reward", ""); }

    engine::MemoryKeyValueStore store;
    engine::FixedLocalDate today{{2021, 3, 5}};
    PlayerManager player{store, today};
};

TEST_F(TimedRefill, TheFirstDrawOnAFullTankBringsTheRefillWithinItsHours) {
    StartAt(10);
    EXPECT_EQ(Due(), "2021,3,6") << "full: the refill waits for midnight";
    player.DecreasePower(2);
    EXPECT_EQ(Due(), "2021,3,5,43200") << "12:00, saved with the power";
    EXPECT_EQ(player.SecondsToRefill(), 2 * HOUR);
    today.SetSecondsIntoDay(11 * HOUR);
    player.DecreasePower(2);
    EXPECT_EQ(Due(), "2021,3,5,43200") << "a later draw does not put it off";
    today.SetSecondsIntoDay(12 * HOUR);
    EXPECT_EQ(player.SecondsToRefill(), 0);
    player.CheckReward();
    EXPECT_EQ(player.Power(), 10);
    EXPECT_EQ(Due(), "2021,3,6") << "full again: the next at midnight or the next draw";
    EXPECT_EQ(store.GetInt("power", 0), 10);
}

TEST_F(TimedRefill, MidnightStillComesFirstWhenItIsNearer) {
    StartAt(23);
    player.DecreasePower(2);
    EXPECT_EQ(Due(), "2021,3,6");
    EXPECT_EQ(player.SecondsToRefill(), HOUR);
}

TEST_F(TimedRefill, AStartThatFindsTheTankNotFullBringsItsRefillWithinItsHours) {
    // A save from before the timed refill, emptied the evening before: due at midnight, and the
    // start comes the next morning, which refills as ever.
    store.SetInt("power", 0);
    store.SetString("reward", "2021,3,5");
    StartAt(7);
    EXPECT_EQ(player.Power(), 10);
    // Emptied today and saved so, due at midnight: the next start brings it to 2 hours away.
    store.SetInt("power", 0);
    store.SetString("reward", "2021,3,6");
    StartAt(7);
    EXPECT_EQ(player.Power(), 0);
    EXPECT_EQ(Due(), "2021,3,5,32400") << "09:00";
    // The clock set back a week: no refill, and none a week off.
    store.SetString("reward", "2021,3,12,3600");
    StartAt(8);
    EXPECT_EQ(player.Power(), 0);
    EXPECT_EQ(Due(), "2021,3,5,36000") << "10:00";
}

TEST_F(TimedRefill, WithoutItsMinutesOnlyMidnightRefills) {
    player.refillMinutes = 0;
    StartAt(7);
    player.DecreasePower(10);
    EXPECT_EQ(Due(), "2021,3,6");
    EXPECT_EQ(player.SecondsToRefill(), 17 * HOUR);
}

}  // namespace
}  // namespace game
