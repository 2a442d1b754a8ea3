#include "game/levels/daily_level.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/random.h"
#include "game/levels/level_table_error.h"

namespace game {
namespace {

constexpr int CODE_MERGE = 1;    // goals of grades to make
constexpr int CODE_STEPS = 2;    // the step limit
constexpr int CODE_COLUMNS = 5;  // moving columns
constexpr int CODE_CART = 6;     // the cart
constexpr int ATTEMPTS = 64;     // attempts tried for a date before the plainest level

// The date and the attempt as one seed: distinct for every pair.
std::uint64_t SeedOf(const engine::CalendarDate& date, int attempt) {
    const auto day = static_cast<std::uint64_t>((date.year * 100 + date.month) * 100 + date.day);
    return day * 1000 + static_cast<std::uint64_t>(attempt);
}

// Shots a goal asks for, roughly: a merge of grade g takes 2^(g-2) merges below it.
int GoalWeight(const std::vector<int>& target) {
    int weight = 0;
    for (std::size_t i = 0; i + 1 < target.size(); i += 2) {
        weight += target[i + 1] << (target[i] - 2);
    }
    return weight;
}

Level PlainestLevel() {
    Level row;
    row.Chapter = 1;
    row.Stage = DAILY_LEVEL_NUMBER + 1;
    row.Map = std::vector<int>{1, 1};
    row.StepLimit = 12;
    row.Mechanism = std::vector<int>{CODE_MERGE, CODE_STEPS};
    row.InitialScene = std::vector<int>{1, 6};
    row.LaunchCar_1 = std::vector<int>{1, 100};
    row.LaunchCar_2 = std::vector<int>{1, 85, 3, 15};
    row.LaunchCar_3 = std::vector<int>{1, 60, 3, 40};
    row.Target1 = std::vector<int>{2, 3};
    row.Gold = 30;
    row.Food = 3;
    return row;
}

}  // namespace

Level GenerateDailyRow(const LevelRules& rules, const engine::CalendarDate& date, int attempt) {
    if (!rules.scene || rules.scene->mapsPerGroup.empty()) {
        throw std::invalid_argument("the daily level needs the scene's maps");
    }
    const LevelSceneBounds& scene = *rules.scene;
    engine::Random random(SeedOf(date, attempt));
    Level row = PlainestLevel();

    const int group = random.Range(0, static_cast<int>(scene.mapsPerGroup.size()));
    row.Map = std::vector<int>{
        group + 1, random.Range(0, scene.mapsPerGroup[static_cast<std::size_t>(group)]) + 1};

    // Goals: grade 3 most days, grade 2 beside it or alone, now and then a grade 4.
    const int goalKind = random.Range(0, 4);
    std::vector<int> target;
    std::vector<int> initial{1, random.Range(4, 8)};
    if (goalKind == 0) {
        target = {2, random.Range(3, 5)};
    } else if (goalKind == 3) {
        target = {4, 1};
        initial.insert(initial.end(), {2, random.Range(1, 4), 3, 1});
    } else {
        target = {3, random.Range(1, 4)};
        if (goalKind == 2) {
            target.insert(target.end(), {2, random.Range(1, 3)});
        }
        const int seconds = random.Range(0, 3);
        if (seconds > 0) {
            initial.insert(initial.end(), {2, seconds});
        }
    }
    row.Target1 = target;
    row.InitialScene = initial;
    row.StepLimit = 6 + 3 * GoalWeight(target);

    // Mechanisms: columns on some days, the cart on some, both now and then.
    std::vector<int> codes{CODE_MERGE, CODE_STEPS};
    if (random.Range(0, 3) == 0) {
        codes.push_back(CODE_CART);
    }
    if (scene.columnPositionCount > 0 && scene.columnTemplateCount > 0 && random.Range(0, 2) == 0) {
        codes.push_back(CODE_COLUMNS);
        const int first = random.Range(0, scene.columnPositionCount);
        std::vector<int> columns{first + 1, random.Range(0, scene.columnTemplateCount) + 1};
        if (scene.columnPositionCount > 1 && random.Range(0, 2) == 0) {
            const int second = (first + 1 + random.Range(0, scene.columnPositionCount - 1)) %
                               scene.columnPositionCount;
            columns.insert(columns.end(),
                           {second + 1, random.Range(0, scene.columnTemplateCount) + 1});
        }
        row.Column = columns;
    }
    row.Mechanism = codes;

    // Launch weights: the low grade, with a share of grade 3 to 5 that the harder tier raises.
    const int high = random.Range(3, 6);
    const int low = 70 + 5 * random.Range(0, 5);
    row.LaunchCar_2 = std::vector<int>{1, low, high, 100 - low};
    row.LaunchCar_3 = std::vector<int>{1, low - 25, high, 125 - low};
    row.Gold = 30 + 5 * random.Range(0, 5);
    return row;
}

DailyLevel DailyLevelFor(const LevelRules& rules, const engine::CalendarDate& date,
                         int firstAttempt) {
    for (int attempt = firstAttempt; attempt < firstAttempt + ATTEMPTS; ++attempt) {
        DailyLevel daily{GenerateDailyRow(rules, date, attempt), attempt};
        try {
            CheckLevels(DailyTable(daily.row), rules, "the daily level");
            return daily;
        } catch (const LevelTableError&) {
            // The next attempt draws another board.
        }
    }
    return {PlainestLevel(), firstAttempt + ATTEMPTS};
}

std::vector<Level> DailyTable(const Level& row) {
    std::vector<Level> rows(DAILY_LEVEL_NUMBER + 1, row);
    for (int stage = 0; stage <= DAILY_LEVEL_NUMBER; ++stage) {
        rows[static_cast<std::size_t>(stage)].Stage = stage + 1;
    }
    return rows;
}

}  // namespace game
