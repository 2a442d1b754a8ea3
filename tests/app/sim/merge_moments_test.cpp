// The merges' moments in a real level: merges that follow each other count up the combo and show
// it, each merge shakes the view, and reduced motion keeps the view still.
#include "game/effects/merge_moments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/vec3.hpp>

#include "app/sim/shot.h"
#include "engine/rendering/camera.h"
#include "game/assembly/game_assembly.h"
#include "game/board/map_manager.h"
#include "game/effects/effect_manager.h"
#include "game/effects/floating_text.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_manager.h"
#include "tests/app/sim/flow_driver.h"

namespace {

class MergeMomentsTest : public testing_support::FlowDriver, public ::testing::Test {
protected:
    // What the merges of a run showed.
    struct Seen {
        int merges = 0;
        int highestCombo = 0;
        float farthestShake = 0.0f;  // halves of the screen
        bool comboShown = false;
    };

    game::GameAssembly& Game() { return session->GameRun().Assembly(); }

    // The empty board's level in play, waiting for the first shot.
    void PlayTheEmptyBoard(bool reducedMotion) {
        Open("empty_board.json");
        Frames(1);
        Game().Effects().SetReducedMotion(reducedMotion);
        Press("play");
        Until([&] { return sim::Shot::CanStart(*session); });
    }

    // Pairs of grade 1 vehicles dropped side by side on cells across the board, one pair every
    // `gap` frames: each pair touches and merges.
    Seen MergePairs(int pairs, int gap) {
        Seen seen;
        const game::MapManager& board = Game().Board();
        const int composed = Game().Vehicles().ComposeGrades().at(1);
        for (int pair = 0; pair < pairs; ++pair) {
            const glm::vec3 cell = board.GetPos(board.CellCount() / 2 + pair * 2);
            Game().VehicleSpawner().SpawnUncontrolledVehicle(0, cell - glm::vec3(0.2f, 0, 0));
            Game().VehicleSpawner().SpawnUncontrolledVehicle(0, cell + glm::vec3(0.2f, 0, 0));
            for (int frame = 0; frame < gap; ++frame) {
                session->Frame();
                Watch(seen);
            }
        }
        for (int frame = 0; frame < 120; ++frame) {
            session->Frame();
            Watch(seen);
        }
        seen.merges = Game().Vehicles().ComposeGrades().at(1) - composed;
        return seen;
    }

    void Watch(Seen& seen) {
        const game::EffectManager& effects = Game().Effects();
        seen.highestCombo = std::max(seen.highestCombo, effects.combo.Count());
        const glm::vec2 shake = Game().Common().mainCamera.pictureShake;
        seen.farthestShake = std::max({seen.farthestShake, std::abs(shake.x), std::abs(shake.y)});
        const game::FloatingText* text = effects.moments->comboText.Get();
        seen.comboShown = seen.comboShown || (text != nullptr && text->Showing() &&
                                              text->Words().rfind("COMBO x", 0) == 0);
    }
};

TEST_F(MergeMomentsTest, MergesInQuickSuccessionCountUpTheComboAndShakeTheView) {
    PlayTheEmptyBoard(false);
    const Seen chain = MergePairs(4, 30);
    ASSERT_EQ(chain.merges, 4) << "every pair merged";
    EXPECT_EQ(chain.highestCombo, 4);
    EXPECT_TRUE(chain.comboShown);
    EXPECT_GT(chain.farthestShake, 0.0f);

    // Long apart, each merge stands alone: no combo to show.
    PlayTheEmptyBoard(false);
    const Seen apart = MergePairs(3, 150);
    ASSERT_EQ(apart.merges, 3);
    EXPECT_EQ(apart.highestCombo, 1);
    EXPECT_FALSE(apart.comboShown);
}

TEST_F(MergeMomentsTest, UnderReducedMotionTheComboCountsButTheViewNeverShakes) {
    PlayTheEmptyBoard(true);
    const Seen chain = MergePairs(4, 30);
    ASSERT_EQ(chain.merges, 4);
    EXPECT_EQ(chain.highestCombo, 4);
    EXPECT_TRUE(chain.comboShown);
    EXPECT_EQ(chain.farthestShake, 0.0f);
}

}  // namespace
