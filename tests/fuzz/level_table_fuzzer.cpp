// Any bytes as the level table, checked against the real scene's bounds: refused with a
// LevelTableError, or accepted and then every row set up in every tier and drawn from, as level
// starts would.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/assembly/game_assembly.h"
#include "game/board/build_board.h"
#include "game/flow/game_controller.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_table.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/vehicle_manager.h"
#include "tests/fuzz/fuzz_game.h"

namespace {

// The bounds the game checks its own table against at start-up.
const game::LevelRules& RealRules() {
    static const game::LevelRules rules = [] {
        fuzz::FuzzGame real{ASSETS_DIR "/scene.json", ASSETS_DIR "/levels.json"};
        game::LevelSceneBounds bounds = game::SceneBoundsOf(real.game->Assembly().Board());
        bounds.goalSlots = real.game->Ui().GoalSlots();
        bounds.powerLimit = real.game->Player().PowerLimit();
        return game::LevelRules{real.game->Assembly().VehicleSpawner().VehicleTypeCount(), bounds};
    }();
    return rules;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const game::LevelRules& rules = RealRules();
    std::vector<game::Level> rows;
    try {
        rows = game::ParseLevelTable(text, rules, "fuzzed.json");
    } catch (const game::LevelTableError&) {
        return 0;
    }
    game::LevelManager levels;
    levels.Init(rules.vehicleTypeCount, 0, rows, rules.scene);
    for (int level = 0; level < levels.LevelCount(); ++level) {
        int chapter = 0;
        int stage = 0;
        levels.GetChapterStage(level, chapter, stage);
        levels.SetLevel(chapter, stage);
        // A loss and two wins walk the tiers 1, 0, 1, 2, so every launch list is drawn from.
        for (const bool won : {false, true, true, true}) {
            const game::LevelPlan plan = levels.Build();
            for (int draw = 0; draw < 100; ++draw) {
                plan.LaunchGrade(draw);
            }
            levels.RecordResult(won);
        }
    }
    return 0;
}
