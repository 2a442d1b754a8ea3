#pragma once

#include <iostream>
#include <ostream>
#include <string_view>

#include "engine/storage/key_value_store.h"
#include "engine/time/local_date_source.h"
#include "game/player/daily_bests.h"
#include "game/player/level_stars.h"

namespace game {

// What the player has earned between runs: the level reached, power (shown as gasoline), gold,
// the day of the next daily power refill, four one-time tip flags, the best stars of each
// level (LevelStars, under a key of its own) and the best win of each date's daily level
// (DailyBests, under another). Every change is written at once, and the changes of
// one event that span keys (a refill, a purchase, a win) as one batch, so a crash keeps all of
// them or none.
//
// Level, Power and Gold hold 0 until Init. Power stays within 0 and powerLimit through the
// operations below (a refill sets exactly powerLimit), Gold stays at 0 or above through
// DecreaseGold, and sums stop at the int range instead of overflowing.
class PlayerManager {
public:
    // Saved keys; the table of them is the whole persisted state of the game.
    static constexpr std::string_view LEVEL_KEY = "level";
    static constexpr std::string_view POWER_KEY = "power";
    static constexpr std::string_view GOLD_KEY = "gold";
    static constexpr std::string_view REWARD_KEY = "reward";  // due date of the next refill
    static constexpr std::string_view STEP_HELP_KEY = "step help";
    static constexpr std::string_view COLUMN_HELP_KEY = "column help";
    static constexpr std::string_view GOLD_HELP_KEY = "gold help";
    static constexpr std::string_view GOLDER_HELP_KEY = "golder help";
    // The words on the explosion area, the first time a vehicle stops in it; a save from before
    // them has no such key and so has not seen them.
    static constexpr std::string_view EXPLOSION_HELP_KEY = "explosion help";

    // All three must outlive the manager. warnings gets one line for each saved value that Init
    // had to repair, and TellLevelBeyond's line.
    PlayerManager(engine::KeyValueStore& store, const engine::LocalDateSource& localDate,
                  std::ostream& warnings = std::cerr);

    int initGold = 100;   // gold after ResetData
    int powerPrice = 1;   // gold paid for one unit of power
    int powerLimit = 10;  // the most power the player can hold, and the value of every refill
    // While the tank is not full, its refill comes at the latest this many minutes after it was
    // first drawn on (or after a start of the game found it not full), if midnight does not come
    // first; 0: at midnight only.
    int refillMinutes = 0;

    // Global index of the current level, counted from 0 across all chapters in table order.
    int Level() const { return level_; }
    int Power() const { return power_; }
    int Gold() const { return gold_; }
    int PowerPrice() const { return powerPrice; }
    int PowerLimit() const { return powerLimit; }
    // The best stars earned on each level; loaded by Init.
    LevelStars& Stars() { return stars_; }
    const LevelStars& Stars() const { return stars_; }
    // The best win of each date's daily level; loaded by Init.
    const DailyBests& Dailies() const { return dailies_; }

    // Loads the saved level, power, gold (keeping the in-memory value of an absent key), stars
    // and daily bests, then applies the daily refill. Once per run of the game. A saved value no
    // operation could have written is repaired to the nearest sound one, saved and told on
    // warnings: a negative level, power or gold becomes 0, power above powerLimit becomes
    // powerLimit; a "reward" that is not a date counts as due today.
    void Init();

    // Tells on warnings, in one line, that the saved level lies beyond a table of levelCount
    // levels, where play starts at the first level; the saved level is kept as it is, for a
    // longer table. True when it does.
    bool TellLevelBeyond(int levelCount);

    // Level 0, full power, initGold gold, every tip unseen, no stars or daily bests, and a refill
    // due at the next CheckReward; all written.
    void ResetData();

    // Progress as on a fresh save, for the player's reset: level 0, no gold (initGold is the debug
    // panel's ResetData), full power, every tip unseen, no stars and no daily bests, written as one
    // batch, and then the refill a fresh save takes at its first start (a due date of tomorrow).
    void StartAfresh();

    // The refill: when the saved due moment has come, or is absent or unreadable, refills power
    // to powerLimit and saves tomorrow's midnight as the next, both in one batch. A start on a day
    // before the last start (the clock set back, or corrected after it ran ahead) refills nothing
    // and makes the due date tomorrow. A tank left not full has its refill brought within
    // refillMinutes.
    void CheckReward();
    // Seconds of real time until the next refill falls due (its day's local midnight, or the time
    // of day saved with it); 0 when it is due already or its date is absent or unreadable.
    int SecondsToRefill() const;

    // True once the tip has been shown (its flag holds exactly 1).
    bool CheckStepHelp() const { return CheckHelp(STEP_HELP_KEY); }
    bool CheckColumnHelp() const { return CheckHelp(COLUMN_HELP_KEY); }
    bool CheckGoldHelp() const { return CheckHelp(GOLD_HELP_KEY); }
    bool CheckGolderHelp() const { return CheckHelp(GOLDER_HELP_KEY); }
    bool CheckExplosionHelp() const { return CheckHelp(EXPLOSION_HELP_KEY); }

    // Saves whether the tip has been shown (1 or 0).
    void SaveStepHelp(bool needHelp) { SaveHelp(STEP_HELP_KEY, needHelp); }
    void SaveColumnHelp(bool needHelp) { SaveHelp(COLUMN_HELP_KEY, needHelp); }
    void SaveGoldHelp(bool needHelp) { SaveHelp(GOLD_HELP_KEY, needHelp); }
    void SaveGolderHelp(bool needHelp) { SaveHelp(GOLDER_HELP_KEY, needHelp); }
    void SaveExplosionHelp(bool needHelp) { SaveHelp(EXPLOSION_HELP_KEY, needHelp); }

    // The level is not checked against the level table here.
    void SetLevel(int value);
    void IncreaseLevel();
    void DecreaseLevel();

    // Gold + value, no bound but the int range.
    void IncreaseGold(int value);
    // Gold - value, not below 0.
    void DecreaseGold(int value);

    // Power + power, not above powerLimit.
    void IncreasePower(int power);
    // Power - power, not below 0; a tank so drawn on has its refill within refillMinutes (saved
    // with the power).
    void DecreasePower(int power);
    // Power = powerLimit.
    void ResumePower();

    // A confirmed purchase: IncreasePower(power) and DecreaseGold(gold), saved as one batch.
    void BuyPower(int power, int gold);
    // A won level: IncreaseGold(reward), IncreaseLevel when nextLevel (there is a next level
    // and the level won was the level reached), and `stars` recorded for the level won (its
    // number), saved as one batch (so a crash can neither pay a win twice nor lose it). Returns
    // the level's best stars after the win.
    int WinLevel(int reward, bool nextLevel, int level, int stars);
    // A won daily level: IncreaseGold(reward) and `result` recorded as the date's best when it
    // beats it, saved as one batch. The level reached, the level stars and the streak stay as
    // they were. Returns the date's best after the win.
    DailyResult WinDaily(int reward, const engine::CalendarDate& date, DailyResult result);

private:
    void SaveLevel() { store_.SetInt(LEVEL_KEY, level_); }
    void SavePower() { store_.SetInt(POWER_KEY, power_); }
    void SaveGold() { store_.SetInt(GOLD_KEY, gold_); }
    // value, or 0 with a line on warnings when it is negative.
    int NotNegative(std::string_view key, int value);
    // power, or powerLimit with a line on warnings when it is above it.
    int NotAboveLimit(int power);

    // With the tank not full, a refill due (the saved value `due`) later than refillMinutes from
    // now is brought to then, written to `batch`.
    void BringRefillWithin(std::string_view due, engine::KeyValueBatch& batch);
    // Every tip flag at 0 (not yet shown), added to batch.
    static void UnseeEveryTip(engine::KeyValueBatch& batch);

    bool CheckHelp(std::string_view key) const { return store_.GetInt(key, 0) == 1; }
    void SaveHelp(std::string_view key, bool needHelp) { store_.SetInt(key, needHelp ? 1 : 0); }

    engine::KeyValueStore& store_;
    const engine::LocalDateSource& localDate_;
    std::ostream& warnings_;
    int level_ = 0;
    int power_ = 0;
    int gold_ = 0;
    LevelStars stars_{store_};
    DailyBests dailies_{store_};
};

}  // namespace game
