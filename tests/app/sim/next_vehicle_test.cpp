// The next vehicle's grade shows beside the launch area one turn ahead.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/scene/node.h"
#include "game/assembly/game_assembly.h"
#include "game/ui/build_ui.h"
#include "game/ui/hud/next_vehicle_view.h"
#include "game/ui/shared/screen_layout.h"
#include "game/vehicles/vehicle.h"
#include "tests/app/sim/flow_driver.h"

namespace {

class NextVehicle : public testing_support::FlowDriver, public ::testing::Test {
protected:
    const game::NextVehicleView& Card() {
        return session->GameRun().Assembly().Interface().nextVehicle;
    }
    // The grades of the four vehicles shot, and what the card showed while each waited.
    void PlayFourShots(std::vector<int>& launched, std::vector<int>& shown) {
        Close();
        std::filesystem::remove(options.save);  // a fresh save each time: the step tip shows
        Open("mixed_launches.json");
        Frames(1);
        Press("play");
        Press("stepTipSure");
        for (int shot = 0; shot < 4; ++shot) {
            Until([&] { return sim::Shot::CanStart(*session); });
            launched.push_back(Controller().ControlledVehicle()->grade);
            shown.push_back(Card().node().ActiveSelf() ? Card().Grade() : -1);
            Shoot(shot * 10.0f - 15.0f, 0.6f);
        }
    }
};

TEST_F(NextVehicle, TheCardShowsTheGradeThatComesNextAndHidesWithTheLastStep) {
    std::vector<int> launched;
    std::vector<int> shown;
    PlayFourShots(launched, shown);
    for (std::size_t i = 0; i + 1 < launched.size(); ++i) {
        EXPECT_EQ(shown[i], launched[i + 1]) << "shot " << i;
    }
    EXPECT_EQ(shown.back(), -1) << "no vehicle comes after the last step";
    BotUntilResult();
    EXPECT_FALSE(Card().node().ActiveSelf());

    // The same seed draws the same grades.
    std::vector<int> again;
    std::vector<int> shownAgain;
    PlayFourShots(again, shownAgain);
    EXPECT_EQ(again, launched);
}

// The card is placed again only when a camera or its plane changes: a change of the screen's
// shape reaches it, and going back puts it back exactly.
TEST_F(NextVehicle, TheCardFollowsAChangeOfTheScreenAndComesBack) {
    std::filesystem::remove(options.save);
    Open("mixed_launches.json");
    Frames(1);
    Press("play");
    Press("stepTipSure");
    Until([&] { return sim::Shot::CanStart(*session); });
    ASSERT_TRUE(Card().node().ActiveSelf());
    Frames(2);
    const glm::vec3 tall = Card().node().LocalPosition();
    Frames(3);
    EXPECT_EQ(Card().node().LocalPosition(), tall) << "nothing changed, nothing moved";
    game::ScreenLayout& layout = session->GameRun().Assembly().Layout();
    layout.Apply({960.0f, 540.0f});
    Frames(2);
    EXPECT_NE(Card().node().LocalPosition(), tall) << "landscape";
    layout.Apply({540.0f, 960.0f});
    Frames(2);
    EXPECT_EQ(Card().node().LocalPosition(), tall) << "tall again";
}

}  // namespace
