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
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

PlayerManager::PlayerManager(engine::KeyValueStore& store, const engine::LocalDateSource& localDate)
    : store_(store), localDate_(localDate) {}

void PlayerManager::Init() {
    level_ = store_.GetInt(LEVEL_KEY, level_);
    power_ = store_.GetInt(POWER_KEY, power_);
    gold_ = store_.GetInt(GOLD_KEY, gold_);
    stars_.Load();
    CheckReward();
}

void PlayerManager::ResetData() {
    level_ = 0;
    power_ = powerLimit;
    gold_ = initGold;
    SaveLevel();
    SavePower();
    SaveGold();
    SaveStepHelp(false);
    SaveColumnHelp(false);
    SaveGoldHelp(false);
    SaveGolderHelp(false);
    stars_.Clear();
    ClearReward();
}

void PlayerManager::CheckReward() {
    const std::string previousDue = store_.GetString(REWARD_KEY, "");
    const engine::CalendarDate today = localDate_.Today();
    // Written on every call, before the comparison: after any call on day D the next refill
    // falls due on D + 1, also when the clock was set back.
    store_.SetString(REWARD_KEY, FormatRewardDate(today.AddDays(1)));
    if (!previousDue.empty()) {
        // An unreadable due date counts as none, so a damaged value cannot block refills.
        const std::optional<engine::CalendarDate> due = ParseRewardDate(previousDue);
        if (due && due->DaysUntil(today) < 0) {
            return;
        }
    }
    power_ = powerLimit;
    SavePower();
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
    power_ = ClampToInt(std::max<std::int64_t>(0, std::int64_t{power_} - power));
    SavePower();
}

void PlayerManager::ResumePower() {
    power_ = powerLimit;
    SavePower();
}

}  // namespace game
