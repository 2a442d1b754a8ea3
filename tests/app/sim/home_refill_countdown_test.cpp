// The home screen shows the time to the gasoline's refill whenever the tank is not full.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/node.h"
#include "engine/time/local_date_source.h"
#include "engine/ui/text.h"
#include "game/ui/ui_manager.h"
#include "tests/app/sim/flow_driver.h"

namespace {

class HomeRefillCountdown : public testing_support::FlowDriver, public ::testing::Test {
protected:
    // A save whose refill of today is already taken, with this power and gold, opened at 22:48,
    // with midnight nearer than the refill's hours after a draw on the tank.
    void OpenAt2248(int power, int gold) {
        Saved("power", power);
        Saved("gold", gold);
        RefillTakenToday();
        Open("flow_two_levels.json");
        session->LocalDate().SetSecondsIntoDay(22 * 3600 + 48 * 60);
        Frames(1);
    }
    // The countdown line as the home screen shows it; empty when it is not shown.
    std::string Shown() {
        const engine::Text& line = session->GameRun().Ui().infoRefillText;
        return line.node().ActiveInHierarchy() ? line.text : "";
    }
};

TEST_F(HomeRefillCountdown, AFullTankShowsNoLineAndAPartFullOneCountsDown) {
    OpenAt2248(10, 0);
    EXPECT_EQ(Shown(), "") << "full";
    Close();
    OpenAt2248(7, 0);
    EXPECT_EQ(Shown(), "Refill in 1 h 12 min");
    // A minute on, the line follows within a second.
    session->LocalDate().SetSecondsIntoDay(22 * 3600 + 49 * 60);
    Frames(70);
    EXPECT_EQ(Shown(), "Refill in 1 h 11 min");
    // Midnight passes with the game open: the refill comes and the line goes.
    session->LocalDate().Set(options.today->AddDays(1));
    session->LocalDate().SetSecondsIntoDay(5);
    Frames(70);
    EXPECT_EQ(Player().Power(), Player().PowerLimit());
    EXPECT_EQ(Shown(), "");
}

TEST_F(HomeRefillCountdown, ALevelsGasolineSpentShowsOnTheHomeScreenItLeavesTo) {
    OpenAt2248(10, 0);
    Press("play");  // costs 3
    Until([&] { return Controller().ControlledVehicle() != nullptr; });
    Press("pause");
    Press("home");
    EXPECT_EQ(Shown(), "Refill in 1 h 12 min") << "at once, not a second later";
}

TEST_F(HomeRefillCountdown, GasolineBoughtToTheFullGoesWithItsLine) {
    OpenAt2248(6, 100);
    EXPECT_EQ(Shown(), "Refill in 1 h 12 min");
    Press("buyPower");
    Press("buyPowerSure");
    EXPECT_EQ(Player().Power(), Player().PowerLimit());
    Press("powerGetSure");
    EXPECT_EQ(Shown(), "");
}

}  // namespace
