/*
 * Fills the set of sprite names the interface draws with, taking each from the scene data or
 * falling back to a default. Single names are read through a table of keys and members, while
 * digits and grade icons are lists whose defaults are generated by number. A list given in the
 * data replaces the default list as a whole, never entry by entry.
 */
#include "game/ui/shared/ui_sprites.h"

#include "game/scene_data/scene_values.h"

namespace game {
namespace {

// From 1 with a count of 3, the prefix "grade/" gives "grade/1", "grade/2" and "grade/3"; a count
// of zero gives an empty list.
std::vector<std::string> Numbered(const std::string& prefix, int from, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(prefix + std::to_string(from + i));
    }
    return names;
}

std::vector<std::string> Names(const SceneValues& values, const std::string& key,
                               std::vector<std::string> fallback, std::size_t leastCount) {
    const nlohmann::json* list = values.Find(key);
    // Only a missing key selects the fallback; a list that is present but too short or of the
    // wrong type is reported through Fail.
    if (list == nullptr) {
        return fallback;
    }
    const std::string should =
        "an array of at least " + std::to_string(leastCount) + " sprite names";
    if (!list->is_array() || list->size() < leastCount) {
        values.Fail(key, should, list);
    }
    std::vector<std::string> names;
    // Names beyond the least count are kept too.
    for (const auto& name : *list) {
        if (!name.is_string()) {
            values.Fail(key, should, list);
        }
        names.push_back(name.get<std::string>());
    }
    return names;
}

}  // namespace

UiSprites UiSprites::Read(const SceneValues& values, int gradeCount) {
    UiSprites s;
    // Each key is paired with the member it fills, whose initial value goes in as the fallback.
    // The first entry spells out std::pair so that the list's type can be deduced.
    for (auto [key, name] : {std::pair{"button", &s.button},
                             {"buttonSecondary", &s.buttonSecondary},
                             {"ribbon", &s.ribbon},
                             {"panel", &s.panel},
                             {"coin", &s.coin},
                             {"gasoline", &s.gasoline},
                             {"star", &s.star},
                             {"point", &s.point},
                             {"bar", &s.bar},
                             {"infinity", &s.infinity},
                             {"goalBack", &s.goalBack},
                             {"goalFinish", &s.goalFinish},
                             {"finishMark", &s.finishMark},
                             {"clearMark", &s.clearMark},
                             {"glow", &s.glow},
                             {"plus", &s.plus},
                             {"buttonLocked", &s.buttonLocked},
                             {"lock", &s.lock}}) {
        *name = values.String(key, *name);
    }
    s.digits = Names(values, "digits", Numbered("digit/", 0, 10), 10);
    s.smallDigits = Names(values, "smallDigits", Numbered("digit/small/", 0, 10), 10);
    const auto grades = static_cast<std::size_t>(gradeCount);
    // Grade icons are numbered from 1, unlike the digits, and a list from the data must cover at
    // least gradeCount of them.
    s.grades = Names(values, "grades", Numbered("grade/", 1, gradeCount), grades);
    return s;
}

}  // namespace game
