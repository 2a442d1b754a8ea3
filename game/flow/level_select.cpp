/*
 * Chooses which level the LevelManager holds as current before the interface starts play. Both the
 * play button and a press on the map go through that shared selection. A map press sets its level
 * first and puts the level reached back if the start is refused.
 */
#include "game/flow/level_select.h"

#include <vector>

#include "engine/ui/button.h"
#include "game/levels/bonus_round.h"
#include "game/levels/level_manager.h"
#include "game/player/player_manager.h"
#include "game/ui/level_map/level_map_screen.h"
#include "game/ui/ui_manager.h"

namespace game {

LevelSelect::LevelSelect(PlayerManager& player, LevelManager& levels, UIManager& ui,
                         LevelMapScreen& map, engine::Button& mapBtn)
    : player_(player), levels_(levels), ui_(ui), map_(map) {
    mapBtn.AddListener([this] { OpenMap(); });
    // After a replay the current level is still the replayed one, so it is reset here before the
    // start.
    ui_.playBtn.AddListener([this] {
        if (onTablePlay) {
            onTablePlay();
        }
        SelectLevelReached();
    });
    map_.onSelect = [this](int level) { Play(level); };
}

void LevelSelect::OpenMap() {
    std::vector<int> stageCounts;
    for (int chapter = 0; chapter < levels_.ChapterCount(); ++chapter) {
        stageCounts.push_back(levels_.GetStageCount(chapter));
    }
    // The map keeps these lists between openings; without clearing, a second opening would append
    // the whole table again.
    map_.costs.clear();
    map_.bonusRounds.clear();
    for (int level = 0; level < levels_.LevelCount(); ++level) {
        map_.costs.push_back(levels_.Row(level).Food);
        map_.bonusRounds.push_back(IsBonusRound(levels_.Row(level)));
    }
    map_.Open(stageCounts, player_.Level(), player_.Stars());
}

bool LevelSelect::Play(int level) {
    int chapter = 0;
    int stage = 0;
    // With level 5 reached, 5 passes and 6 is refused. The lookup also fills chapter and stage for
    // SetLevel.
    if (level > player_.Level() || !levels_.GetChapterStage(level, chapter, stage)) {
        return false;
    }
    if (onTablePlay) {
        onTablePlay();
    }
    levels_.SetLevel(chapter, stage);
    if (!ui_.StartLevel()) {
        // The start was refused (power): what play starts must stay the level reached.
        SelectLevelReached();
        return false;
    }
    map_.Close();
    return true;
}

void LevelSelect::SelectLevelReached() {
    int chapter = 0;
    int stage = 0;
    // If the level reached lies past the table, the current level stays as it was.
    if (levels_.GetChapterStage(player_.Level(), chapter, stage)) {
        levels_.SetLevel(chapter, stage);
    }
}

}  // namespace game
