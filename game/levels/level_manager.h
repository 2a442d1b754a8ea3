#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/levels/level.h"
#include "game/levels/level_rules.h"

namespace game {

// Holds the level table, grouped into chapters, and the current level. Chapters and stages count
// from 0 here (the screens show them from 1); a level number counts every row from 0 in table
// order across all chapters, as the player's saved progress does. A row's stage is its position
// among the rows of its chapter; the table's own `Stage` values are ignored.
//
// Build turns the current row into what a level run plays with (mechanisms, goals, launch
// weights); the finish checks and the difficulty record follow the run. Grades count from 0 here.
class LevelManager {
public:
    // The goal conditions and the step predicate: CheckCondition<> takes nothing, and
    // CheckCondition<int> takes the step counter; both say whether the answer is yes.
    template <typename... Args>
    using CheckCondition = std::function<bool(Args...)>;

    // One goal condition of the level: a check of this manager, held as a member rather than a
    // bound callable so that a copied or moved manager checks its own goals and counts.
    using FinishCondition = bool (LevelManager::*)() const;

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

    int ChapterCount() const { return static_cast<int>(levelss_.size()); }
    int Chapter() const { return chapter_; }  // current chapter, from 0
    int Stage() const { return stage_; }      // current stage within the chapter, from 0

    // The current row: the row at Chapter, Stage, so it always follows the selection. Throws
    // std::logic_error before Init.
    const Level& CurrentLevel() const;

    // Level number -> chapter and stage. False, with chapter 0 and stage 0, for a negative
    // number or one beyond the table.
    bool GetChapterStage(int level, int& chapter, int& stage) const;

    // Chapter and stage -> level number. False, with level 0, when either is out of range.
    bool GetLevel(int chapter, int stage, int& level) const;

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

    // Sets the current row up for a level run: mechanisms, goals, step predicate, initial
    // vehicles and the launch weights of the current tier. Throws std::logic_error before Init.
    // Also forgets the counts of the previous run's last check.
    void Build();

    // The current row's values (throw std::logic_error before Init).
    int Gold() const { return CurrentLevel().Gold; }       // gold a victory pays
    int Power() const { return CurrentLevel().Food; }      // power that starting it costs
    int Step() const { return CurrentLevel().StepLimit; }  // start value of the step counter
    int MapIdx1() const { return CurrentLevel().Map.value()[0] - 1; }  // map group, from 0
    int MapIdx2() const { return CurrentLevel().Map.value()[1] - 1; }  // map in the group, from 0

    int GoldPrice() const { return goldPrice; }
    int GolderPrice() const { return golderPrice; }

    // What Build set up; fixed while the level is played.
    bool IsAlwaysWin() const { return isAlwaysWin_; }  // won when the steps are used up
    bool HasTrain() const { return hasTrain_; }        // the cart runs
    bool HasColumn() const { return hasColumn_; }      // moving columns stand on the board
    bool HasGold() const { return hasGold_; }          // gold pickups appear
    bool HasGolder() const { return hasGolder_; }      // the gold carrier runs
    // Per column: its scene position and its template (column type), both from 0.
    const std::vector<int>& ColumnIdxs() const { return columnIdxs_; }
    const std::vector<int>& ColumnTypes() const { return columnTypes_; }
    // Per initial-vehicle pair: the grade and how many to place.
    const std::vector<int>& UnctrlVehicleGrades() const { return unctrlVehicleGrades_; }
    const std::vector<int>& UnctrlVehicleCounts() const { return unctrlVehicleCounts_; }
    // One entry per grade: merges needed that produce it (0 = no goal); 1 = none of it may
    // remain on the board (0 = no goal).
    const std::vector<int>& ConditionComposeVehicles() const { return conditionComposeVehicles_; }
    const std::vector<int>& ConditionClearVehicles() const { return conditionClearVehicles_; }
    // The step predicate: given the step counter, may another vehicle be spawned?
    const CheckCondition<int>& CheckConditionStep() const { return checkConditionStep_; }
    // The level's goal conditions in the order of its mechanism codes; call as (manager.*c)().
    const std::vector<FinishCondition>& CheckFinishConditions() const {
        return checkFinishConditions_;
    }

    // The current row's launch lists of tiers 0, 1, 2: [grade from 1, weight in 100, ...].
    const std::array<std::vector<int>, TIER_COUNT>& CtrlVehicleDiffs() const {
        return ctrlVehicleDiffs_;
    }
    int CurtDiff() const { return curtDiff_; }  // current tier; every game run starts at 1
    // Launch grades of the tier read at the last Build, with cumulative weights in 100.
    const std::vector<int>& CtrlVehicleGrades() const { return ctrlVehicleGrades_; }
    const std::vector<int>& CtrlVehicleWeights() const { return ctrlVehicleWeights_; }

    // Reads the launch list of the current tier into CtrlVehicleGrades and CtrlVehicleWeights.
    void SetCtrlVehicleWeights();

    // The grade of the next vehicle to shoot: one draw of `random` in [0, 100) mapped by
    // GetVehicleGrade. The generator is passed in so that the scene's one seeded generator
    // decides every draw. Throws std::logic_error before Build.
    int GetRandomVehicleGrade(engine::Random& random) const;

    // The grade for draw `draw` (0 to 99): the first launch grade whose cumulative weight is
    // above the draw, else the first grade, so chance left under 100 goes to the first grade.
    // Throws std::logic_error before Build.
    int GetVehicleGrade(int draw) const;

    // ---- Finish conditions and difficulty ----

    // Are all goals of the level met? Keeps a copy of the counts, one entry per grade: merges
    // made in this run by produced grade, and vehicles now on the board by grade. A level
    // without goal conditions is never won by its goals. Throws std::invalid_argument when a
    // count array does not have one entry per vehicle grade.
    bool CheckFinishCondition(std::span<const int> composes, std::span<const int> remains);

    // Every grade has at least the merges its compose goal needs (false before any counts).
    bool CheckFinishConditionCompose() const;
    // No grade with a clear goal has a vehicle on the board (false before any counts).
    bool CheckFinishConditionClear() const;

    // The step predicates: limited levels spawn while the counter is above 0; others always.
    static bool CheckConditionRemainStep(int step) { return step > 0; }
    static bool CheckConditionAlwaysHasStep(int /*step*/) { return true; }

    // The counts of the last CheckFinishCondition; empty since the last Build until then.
    const std::vector<int>& ComposedVehicles() const { return composedVehicles_; }
    const std::vector<int>& RemainVehicles() const { return remainVehicles_; }

    // Records a finished level: wins in a row reaching hardThreshold raise the tier, losses in a
    // row reaching easyThreshold lower it, one step within 0 to 2, and the streak starts over.
    // The new tier's launch weights apply from the next Build.
    void RecordResult(bool isWin);

    // The streak: above 0, that many wins in a row; below 0, that many losses in a row.
    int WinCount() const { return winCount_; }

    // Puts the difficulty record at `tier` (clamped to 0 to 2) with no streak, for tools that
    // measure one tier (the headless runner's --tier); the game itself starts every run at 1.
    void SetCurtDiff(int tier);

private:
    // Groups checked rows into chapters and selects `level` as Init describes.
    void Adopt(int vehicleTypeCount, int level, std::vector<Level> rows);

    int vehicleTypeCount_ = 0;                 // number of vehicle grades
    std::vector<std::vector<Level>> levelss_;  // one array per chapter, rows in table order
    int chapter_ = 0;
    int stage_ = 0;

    bool isAlwaysWin_ = false;
    bool hasTrain_ = false;
    bool hasColumn_ = false;
    bool hasGold_ = false;
    bool hasGolder_ = false;
    std::vector<int> columnIdxs_;
    std::vector<int> columnTypes_;
    std::vector<int> unctrlVehicleGrades_;
    std::vector<int> unctrlVehicleCounts_;
    std::vector<int> conditionComposeVehicles_;
    std::vector<int> conditionClearVehicles_;
    CheckCondition<int> checkConditionStep_ = &CheckConditionAlwaysHasStep;
    std::vector<FinishCondition> checkFinishConditions_;
    std::array<std::vector<int>, TIER_COUNT> ctrlVehicleDiffs_;
    int curtDiff_ = 1;
    std::vector<int> ctrlVehicleGrades_;
    std::vector<int> ctrlVehicleWeights_;

    std::vector<int> composedVehicles_;
    std::vector<int> remainVehicles_;
    int winCount_ = 0;
};

}  // namespace game
