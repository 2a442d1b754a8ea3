/*
 * Holds the level table as chapters of stages, with a current position in it. Both ways of
 * initialising end in the same step, which groups checked rows by chapter and selects the starting
 * level. Outside callers may use a flat level number, counted from 0 across all chapters; it is
 * converted to and from the chapter and stage pair that the position is kept in.
 */
#include "game/levels/level_manager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "game/levels/level_table.h"

namespace game {

void LevelManager::Init(int vehicleTypeCount, int level,
                        const std::optional<LevelSceneBounds>& scene) {
    if (vehicleTypeCount <= 0) {
        throw std::runtime_error("vehicle type count = 0");
    }
    Adopt(vehicleTypeCount, level, LoadLevelTable(tablePath, LevelRules{vehicleTypeCount, scene}));
}

void LevelManager::Init(int vehicleTypeCount, int level, std::vector<Level> rows,
                        const std::optional<LevelSceneBounds>& scene) {
    if (vehicleTypeCount <= 0) {
        throw std::runtime_error("vehicle type count = 0");
    }
    // The check comes before anything is stored, so rows that make it throw leave the present
    // table and position as they were.
    CheckLevels(rows, LevelRules{vehicleTypeCount, scene}, "level rows");
    Adopt(vehicleTypeCount, level, std::move(rows));
}

// Needs at least one row: the last row's Chapter gives the number of chapters. Rows keep their
// order within a chapter, so a stage is the row's place there. The new table must be stored before
// the level is looked up, because the lookup walks the stored chapters. A level number outside the
// table starts at the first level.
void LevelManager::Adopt(int vehicleTypeCount, int level, std::vector<Level> rows) {
    // The rules keep chapters ascending from 1 without gaps, so a row's slot is its Chapter - 1.
    std::vector<std::vector<Level>> chapters(static_cast<std::size_t>(rows.back().Chapter));
    for (Level& row : rows) {
        chapters[static_cast<std::size_t>(row.Chapter - 1)].push_back(std::move(row));
    }
    vehicleTypeCount_ = vehicleTypeCount;
    chapters_ = std::move(chapters);

    int chapter = 0;
    int stage = 0;
    if (GetChapterStage(level, chapter, stage)) {
        SetLevel(chapter, stage);
    } else {
        SetLevel(0, 0);
    }
}

const Level& LevelManager::CurrentLevel() const {
    if (chapters_.empty()) {
        throw std::logic_error("LevelManager has no current level: call Init first");
    }
    return chapters_[static_cast<std::size_t>(chapter_)][static_cast<std::size_t>(stage_)];
}

const Level& LevelManager::Row(int level) const {
    int chapter = 0;
    int stage = 0;
    if (!GetChapterStage(level, chapter, stage)) {
        throw std::out_of_range("level " + std::to_string(level) + " is not in the level table");
    }
    return chapters_[static_cast<std::size_t>(chapter)][static_cast<std::size_t>(stage)];
}

// Takes each chapter's stage count off the number until the rest fits. With chapters of 3 and 4
// stages, level 5 leaves 2 after the first, giving chapter 1, stage 2; level 7 runs past the end
// and returns false with both outputs at 0.
bool LevelManager::GetChapterStage(int level, int& chapter, int& stage) const {
    chapter = 0;
    stage = 0;
    if (level < 0) {
        return false;
    }
    for (int c = 0; c < ChapterCount(); ++c) {
        const int count = GetStageCount(c);
        if (level < count) {
            chapter = c;
            stage = level;
            return true;
        }
        level -= count;
    }
    return false;
}

// The reverse of GetChapterStage: with chapters of 3 and 4 stages, chapter 1, stage 2 gives 3 + 2
// = 5.
bool LevelManager::GetLevel(int chapter, int stage, int& level) const {
    level = 0;
    if (chapter < 0 || chapter >= ChapterCount() || stage < 0 || stage >= GetStageCount(chapter)) {
        return false;
    }
    for (int c = 0; c < chapter; ++c) {
        level += GetStageCount(c);
    }
    level += stage;
    return true;
}

int LevelManager::CurrentLevelNumber() const {
    int level = 0;
    GetLevel(chapter_, stage_, level);
    return level;
}

// Both indices are checked before either is written, so a refused move keeps the old position. The
// next, previous and last moves rely on this at the ends of the table.
bool LevelManager::SetLevel(int chapter, int stage) {
    if (chapter < 0 || chapter >= ChapterCount() || stage < 0 || stage >= GetStageCount(chapter)) {
        return false;
    }
    chapter_ = chapter;
    stage_ = stage;
    return true;
}

bool LevelManager::SetNextLevel() {
    if (stage_ + 1 < GetStageCount()) {
        return SetLevel(chapter_, stage_ + 1);
    }
    return SetLevel(chapter_ + 1, 0);
}

bool LevelManager::SetPrevLevel() {
    if (stage_ > 0) {
        return SetLevel(chapter_, stage_ - 1);
    }
    // From the very first level this asks for chapter -1, whose stage count is 0, and SetLevel
    // refuses it.
    return SetLevel(chapter_ - 1, GetStageCount(chapter_ - 1) - 1);
}

void LevelManager::SetLastLevel() {
    SetLevel(ChapterCount() - 1, GetStageCount(ChapterCount() - 1) - 1);
}

int LevelManager::LevelCount() const {
    int count = 0;
    for (const std::vector<Level>& chapter : chapters_) {
        count += static_cast<int>(chapter.size());
    }
    return count;
}

int LevelManager::GetStageCount() const {
    return GetStageCount(chapter_);
}

// A chapter outside the table has 0 stages, so callers may ask about a neighbouring chapter
// without checking it first.
int LevelManager::GetStageCount(int chapter) const {
    if (chapter < 0 || chapter >= ChapterCount()) {
        return 0;
    }
    return static_cast<int>(chapters_[static_cast<std::size_t>(chapter)].size());
}

bool LevelManager::HasNextLevel() const {
    return chapter_ < ChapterCount() - 1 || stage_ < GetStageCount() - 1;
}

}  // namespace game
