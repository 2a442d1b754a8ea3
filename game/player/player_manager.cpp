/*
 * Holds the player's level, power and gold in memory and saves their changes to the key-value
 * store, with stars and daily results left to two helpers. Init loads and repairs the saved
 * values, then CheckReward refills the power if the saved due time has come. Changes that belong
 * together go into one KeyValueBatch and one Commit. Spending power can bring the refill nearer
 * through BringRefillWithin; the due time is read from the store and parsed anew on each use.
 */
#include "game/player/player_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "game/player/reward_date.h"

namespace game {
namespace {

// Sums and differences are taken in 64 bits and brought back into the int range, so that a
// huge reward or a long run of purchases cannot wrap gold or power around to negative.
int ClampToInt(std::int64_t value) {
    // Clamped while still 64 bits wide: 2147483647 + 1 comes back as 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

// Shared by ResetData and StartAfresh; a help key missing from this list would keep its value
// through both.
void PlayerManager::UnseeEveryTip(engine::KeyValueBatch& batch) {
    for (const std::string_view help :
         {STEP_HELP_KEY, COLUMN_HELP_KEY, GOLD_HELP_KEY, GOLDER_HELP_KEY, EXPLOSION_HELP_KEY}) {
        batch.SetInt(help, 0);
    }
}

PlayerManager::PlayerManager(engine::KeyValueStore& store, const engine::LocalDateSource& localDate,
                             std::ostream& warnings)
    : store_(store), localDate_(localDate), warnings_(warnings) {}

void PlayerManager::Init() {
    // The members' current values serve as defaults for missing keys. CheckReward comes last
    // because it may overwrite the power just loaded.
    level_ = NotNegative(LEVEL_KEY, store_.GetInt(LEVEL_KEY, level_));
    power_ = NotAboveLimit(NotNegative(POWER_KEY, store_.GetInt(POWER_KEY, power_)));
    gold_ = NotNegative(GOLD_KEY, store_.GetInt(GOLD_KEY, gold_));
    stars_.Load();
    dailies_.Load();
    CheckReward();
}

// Repairs the store at once, so the same warning does not come back at the next start.
int PlayerManager::NotNegative(std::string_view key, int value) {
    if (value >= 0) {
        return value;
    }
    warnings_ << "The saved \"" << key << "\" was " << value
              << ", which the game never saves; it was repaired to 0.\n";
    store_.SetInt(key, 0);
    return 0;
}

int PlayerManager::NotAboveLimit(int power) {
    if (power <= powerLimit) {
        return power;
    }
    warnings_ << "The saved \"" << POWER_KEY << "\" was " << power << ", above the limit of "
              << powerLimit << "; it was repaired to the limit.\n";
    store_.SetInt(POWER_KEY, powerLimit);
    return powerLimit;
}

// Levels count from 0, so with 10 levels a saved 10 is already beyond. Only a warning is written:
// neither level_ nor the store changes, and the caller has to act on the true it gets.
bool PlayerManager::TellLevelBeyond(int levelCount) {
    if (level_ < levelCount || levelCount <= 0) {
        return false;
    }
    warnings_ << "The saved \"" << LEVEL_KEY << "\" is " << level_ << ", beyond the " << levelCount
              << " levels of the level table; play starts at the first level, and the saved "
                 "level is kept for a longer table.\n";
    return true;
}

void PlayerManager::ResetData() {
    level_ = 0;
    power_ = powerLimit;
    gold_ = initGold;
    engine::KeyValueBatch reset;
    reset.SetInt(LEVEL_KEY, level_).SetInt(POWER_KEY, power_).SetInt(GOLD_KEY, gold_);
    UnseeEveryTip(reset);
    // An empty due date makes the next CheckReward refill.
    reset.SetString(REWARD_KEY, "");
    dailies_.Clear(reset);
    store_.Commit(reset);
    stars_.Clear();
}

// Differs from ResetData in leaving no gold, clearing the stars within the same commit and running
// CheckReward at once.
void PlayerManager::StartAfresh() {
    level_ = 0;
    power_ = powerLimit;
    gold_ = 0;
    engine::KeyValueBatch fresh;
    fresh.SetInt(LEVEL_KEY, level_).SetInt(POWER_KEY, power_).SetInt(GOLD_KEY, gold_);
    UnseeEveryTip(fresh);
    fresh.SetString(LevelStars::STARS_KEY, "").SetString(REWARD_KEY, "");
    dailies_.Clear(fresh);
    store_.Commit(fresh);
    // The batch changed the saved stars without going through LevelStars, so it reads them again.
    stars_.Load();
    CheckReward();
}

int PlayerManager::SecondsToRefill() const {
    const std::string saved = store_.GetString(REWARD_KEY, "");
    const std::optional<engine::CalendarDate> due = ParseRewardDate(saved);
    if (!due) {
        return 0;
    }
    // To the due day's local midnight, which a daylight-saving change day moves by its shift,
    // and on to the time of day saved with it.
    const long long seconds = localDate_.SecondsUntil(*due) + ParseRewardSeconds(saved);
    return static_cast<int>(
        std::clamp(seconds, 0LL, static_cast<long long>(std::numeric_limits<int>::max())));
}

void PlayerManager::CheckReward() {
    const std::string previousDue = store_.GetString(REWARD_KEY, "");
    const engine::CalendarDate today = localDate_.Today();
    const std::string tomorrow = FormatRewardDate(today.AddDays(1));
    if (!previousDue.empty()) {
        const std::optional<engine::CalendarDate> due = ParseRewardDate(previousDue);
        if (!due) {
            // A damaged value must not block refills for ever: it counts as due today.
            warnings_ << "The saved \"" << REWARD_KEY << "\" was \"" << previousDue
                      << "\", which is not a date; it counts as due today.\n";
        } else if (SecondsToRefill() > 0) {
            // Not due yet. Due after tomorrow means the clock was set back (or once ran ahead):
            // no refill today, and the due date comes back to tomorrow, so a date once set years
            // ahead by mistake does not hold the refills off until then.
            engine::KeyValueBatch later;
            // DaysUntil is negative for a due day ahead: due on the 5th with today the 3rd gives
            // -2, so it moves to the 4th, while -1 is tomorrow and stays.
            if (due->DaysUntil(today) < -1) {
                later.SetString(REWARD_KEY, tomorrow);
            }
            // Passes the date the batch is about to save, since the store still has the old one.
            BringRefillWithin(later.Writes().empty() ? previousDue : tomorrow, later);
            if (!later.Writes().empty()) {
                store_.Commit(later);
            }
            return;
        }
    }
    power_ = powerLimit;
    store_.Commit(
        engine::KeyValueBatch{}.SetString(REWARD_KEY, tomorrow).SetInt(POWER_KEY, power_));
}

void PlayerManager::SetLevel(int value) {
    level_ = value;
    SaveLevel();
}

void PlayerManager::IncreaseLevel() {
    level_ = ClampToInt(std::int64_t{level_} + 1);
    SaveLevel();
}

void PlayerManager::DecreaseLevel() {
    level_ = ClampToInt(std::int64_t{level_} - 1);
    SaveLevel();
}

void PlayerManager::IncreaseGold(int value) {
    gold_ = ClampToInt(std::int64_t{gold_} + value);
    SaveGold();
}

void PlayerManager::DecreaseGold(int value) {
    gold_ = ClampToInt(std::max<std::int64_t>(0, std::int64_t{gold_} - value));
    SaveGold();
}

void PlayerManager::IncreasePower(int power) {
    power_ = ClampToInt(std::min<std::int64_t>(powerLimit, std::int64_t{power_} + power));
    SavePower();
}

void PlayerManager::DecreasePower(int power) {
    // power_ has to drop first, as BringRefillWithin does nothing while it is at the limit.
    power_ = ClampToInt(std::max<std::int64_t>(0, std::int64_t{power_} - power));
    engine::KeyValueBatch spent;
    spent.SetInt(POWER_KEY, power_);
    BringRefillWithin(store_.GetString(REWARD_KEY, ""), spent);
    store_.Commit(spent);
}

// Brings a refill that is further off than refillMinutes to that many minutes from now; a nearer
// one stays. A refillMinutes of 0 or less turns this off, and an unreadable due is replaced. The
// commit is left to the caller.
void PlayerManager::BringRefillWithin(std::string_view due, engine::KeyValueBatch& batch) {
    constexpr int SECONDS_PER_DAY = 24 * 60 * 60;
    if (refillMinutes <= 0 || power_ >= powerLimit) {
        return;
    }
    const std::optional<engine::CalendarDate> dueDay = ParseRewardDate(due);
    const long long soon = static_cast<long long>(refillMinutes) * 60;
    if (dueDay && localDate_.SecondsUntil(*dueDay) + ParseRewardSeconds(due) <= soon) {
        return;
    }
    const engine::CalendarDate today = localDate_.Today();
    // Seconds since today's midnight plus the wait, split into days and time of day: at 23:50 with
    // 30 minutes, 85800 + 1800 = 87600, which is 1 day and 1200 seconds, or 00:20 tomorrow.
    const long long at = std::max(-localDate_.SecondsUntil(today), 0LL) + soon;
    batch.SetString(REWARD_KEY,
                    FormatRewardDate(today.AddDays(static_cast<int>(at / SECONDS_PER_DAY)),
                                     static_cast<int>(at % SECONDS_PER_DAY)));
}

void PlayerManager::ResumePower() {
    power_ = powerLimit;
    SavePower();
}

// Gold short of the price drops to 0 and the power is still added, so a caller that means to
// refuse the purchase must do so beforehand.
void PlayerManager::BuyPower(int power, int gold) {
    power_ = ClampToInt(std::min<std::int64_t>(powerLimit, std::int64_t{power_} + power));
    gold_ = ClampToInt(std::max<std::int64_t>(0, std::int64_t{gold_} - gold));
    store_.Commit(engine::KeyValueBatch{}.SetInt(POWER_KEY, power_).SetInt(GOLD_KEY, gold_));
}

int PlayerManager::WinLevel(int reward, bool nextLevel, int level, int stars) {
    gold_ = ClampToInt(std::int64_t{gold_} + reward);
    engine::KeyValueBatch win;
    win.SetInt(GOLD_KEY, gold_);
    if (nextLevel) {
        level_ = ClampToInt(std::int64_t{level_} + 1);
        win.SetInt(LEVEL_KEY, level_);
    }
    // The stars go to the level passed in, not to level_, which may just have moved on.
    const int best = stars_.Record(level, stars, win);
    store_.Commit(win);
    return best;
}

// Leaves level_ and the level stars alone; the best returned may be an earlier win.
DailyResult PlayerManager::WinDaily(int reward, const engine::CalendarDate& date,
                                    DailyResult result) {
    gold_ = ClampToInt(std::int64_t{gold_} + reward);
    engine::KeyValueBatch win;
    win.SetInt(GOLD_KEY, gold_);
    const DailyResult best = dailies_.Record(date, result, win);
    store_.Commit(win);
    return best;
}

}  // namespace game
