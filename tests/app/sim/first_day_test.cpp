// A new player's first day: from an empty save, how long the gasoline lasts, and how soon it
// comes back once it has run out.
#include <gtest/gtest.h>

#include <iostream>

#include "engine/time/local_date_source.h"
#include "engine/ui/text.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/ui_manager.h"
#include "tests/app/sim/flow_driver.h"

namespace {

constexpr int HOUR = 3600;

class FirstDay : public testing_support::FlowDriver, public ::testing::Test {
protected:
    // The shipped game from an empty save, started at 07:00 of its first day.
    void StartNewPlayer() {
        session = std::make_unique<sim::Session>(options, nullptr);
        session->LocalDate().SetSecondsIntoDay(7 * HOUR);
        Frames(1);
    }
    game::PopupView& Popup() { return session->GameRun().Ui().popup; }
    bool OutOfGasoline() {
        return PopupOpened("tip") && Popup().tipTitleText.text == "NO GASOLINE";
    }
};

TEST_F(FirstDay, ANewPlayerOutOfGasolineIsBackWithinTwoHoursNotAtMidnight) {
    StartNewPlayer();
    int starts = 0;
    // Every level left at once, as a player who gives up does: gasoline spent, no gold won.
    while (!OutOfGasoline()) {
        Press("play");
        if (Controller().IsLevelRunning()) {
            ++starts;
            Press("pause");
            Press("home");
        }
        ASSERT_LE(starts, 10);
    }
    EXPECT_EQ(starts, 5) << "a full tank of 10 at 2 a start";
    EXPECT_EQ(Popup().tipContentText.text, "Refill in 2 h 0 min") << "not 17 hours, at midnight";

    // The refill comes with the game open, two hours after the first start drew on the tank.
    session->LocalDate().SetSecondsIntoDay(9 * HOUR);
    Frames(70);
    EXPECT_EQ(Player().Power(), Player().PowerLimit());
    Press("play");
    EXPECT_TRUE(Controller().IsLevelRunning());
}

TEST_F(FirstDay, APlayerWhoPlaysAsTheBotDoesGetsTwentyAttemptsBeforeTheGasolineRunsOut) {
    constexpr int ATTEMPTS = 20;
    constexpr int FRAMES = 60 * 60 * 60;  // an hour of play
    for (const int seed : {1, 2, 3}) {
        options.seed = seed;
        std::filesystem::remove(options.save);
        StartNewPlayer();
        sim::Bot bot(seed);
        for (int f = 0; f < FRAMES && Count("gameStart") < ATTEMPTS && !OutOfGasoline(); ++f) {
            bot.BeforeFrame(*session);
            session->Frame();
        }
        EXPECT_FALSE(OutOfGasoline()) << "seed " << seed << ": out after " << Count("gameStart");
        EXPECT_GE(Count("gameStart"), ATTEMPTS) << "seed " << seed;
        std::cout << "seed " << seed << ": " << Count("gameStart") << " attempts, "
                  << Log().Victories() << " won, " << Count("buyFood") << " purchases, gold "
                  << Player().Gold() << ", gasoline " << Player().Power() << "\n";
        Close();
    }
}

}  // namespace
