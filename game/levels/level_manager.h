#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/levels/level.h"
#include "game/levels/level_plan.h"
#include "game/levels/level_rules.h"

namespace game {

// Holds the level table, grouped into chapters, and the current level. Chapters and stages count
// from 0 here (the screens show them from 1); a level number counts every row from 0 in table
// order across all chapters, as the player's saved progress does. A row's stage is its position
// among the rows of its chapter; the table's own `Stage` values are ignored.
//
// Build turns the current row into the plan that a level run plays with (LevelPlan, which counts
// from 0); the difficulty record follows the finished runs and picks the launch weights.
class LevelManager {
public:
    // Difficulty tiers, 0 (easiest) to 2 (hardest); each row gives one launch list per tier.
    static constexpr int TIER_COUNT = 3;

    // Scene value: file path of the level table's JSON text.
    std::string tablePath;
    // Scene values: gold paid per gold pickup taken and per hit on the gold carrier.
    int goldPrice = 1;
    int golderPrice = 1;
    // Scene values: losses in a row that lower the tier, wins in a row that raise it.
    int easyThreshold = 1;
    int hardThreshold = 1;

    // Reads the table at tablePath and selects `level` (a saved level number), or chapter 0,
    // stage 0 when the table does not reach it. Throws std::runtime_error("vehicle type count = 0")
    // when vehicleTypeCount <= 0, before reading; LevelTableError for a table that cannot be
    // played. `scene`, when given, also bounds map and column numbers by what the scene has.
    void Init(int vehicleTypeCount, int level,
              const std::optional<LevelSceneBounds>& scene = std::nullopt);

    // The same with rows already read (checked by the same rules, named "level rows").
    void Init(int vehicleTypeCount, int level, std::vector<Level> rows,
              const std::optional<LevelSceneBounds>& scene = std::nullopt);

    int ChapterCount() const { return static_cast<int>(chapters_.size()); }
    int Chapter() const { return chapter_; }  // current chapter, from 0
    int Stage() const { return stage_; }      // current stage within the chapter, from 0

    // The current row: the row at Chapter, Stage, so it always follows the selection. Throws
    // std::logic_error before Init.
    const Level& CurrentLevel() const;

    // The row of a level number (from 0 across the table). Throws std::out_of_range for a number
    // the table does not hold.
    const Level& Row(int level) const;

    // Level number -> chapter and stage. False, with chapter 0 and stage 0, for a negative
    // number or one beyond the table.
    bool GetChapterStage(int level, int& chapter, int& stage) const;

    // Chapter and stage -> level number. False, with level 0, when either is out of range.
    bool GetLevel(int chapter, int stage, int& level) const;
    // The number of the current level (Chapter, Stage), from 0 across the table.
    int CurrentLevelNumber() const;

    // Each selection returns false and changes nothing when there is no such level.
    bool SetLevel(int chapter, int stage);
    bool SetNextLevel();  // the following stage, or stage 0 of the next chapter
    bool SetPrevLevel();  // the preceding stage, or the last stage of the previous chapter
    void SetLastLevel();  // the table's last row; nothing before Init

    int LevelCount() const;                // rows of the whole table
    int GetStageCount() const;             // stages of the current chapter
    int GetStageCount(int chapter) const;  // stages of that chapter; 0 outside the table
    bool HasNextLevel() const;

    // ---- Level set-up ----

    // The plan of a run of the current row: its board, starting vehicles, goals, steps, costs
    // and rewards, mechanisms, and the launch weights of the current tier. Throws
    // std::logic_error before Init.
    LevelPlan Build() const;

    // ---- Difficulty ----

    // Records a finished level: wins in a row reaching hardThreshold raise the tier, losses in a
    // row reaching easyThreshold lower it, one step within 0 to 2, and the streak starts over.
    // The new tier's launch weights apply from the next Build.
    void RecordResult(bool isWin);

    int Tier() const { return tier_; }  // current tier; every game run starts at 1
    // The streak: above 0, that many wins in a row; below 0, that many losses in a row.
    int WinCount() const { return winCount_; }

    // Puts the difficulty record at `tier` (clamped to 0 to 2) with no streak, for tools that
    // measure one tier (the headless runner's --tier); the game itself starts every run at 1.
    void SetTier(int tier);

private:
    // Groups checked rows into chapters and selects `level` as Init describes.
    void Adopt(int vehicleTypeCount, int level, std::vector<Level> rows);

    int vehicleTypeCount_ = 0;                  // number of vehicle grades
    std::vector<std::vector<Level>> chapters_;  // one array per chapter, rows in table order
    int chapter_ = 0;
    int stage_ = 0;

    int tier_ = 1;
    int winCount_ = 0;
};

}  // namespace game
