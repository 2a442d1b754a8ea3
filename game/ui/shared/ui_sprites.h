#pragma once

#include <string>
#include <vector>

namespace game {

class SceneValues;

// The names of the interface's sprites, from the "sprites" object of the interface's data; the
// renderer makes each sprite's pixels from its name.
struct UiSprites {
    std::string button = "button";  // a popup's primary action, the home screen's buttons
    // A popup's other actions, beside or under its primary one: a quieter colour.
    std::string buttonSecondary = "button/secondary";
    std::string ribbon = "ribbon";  // the band a popup's title stands on
    std::string panel = "panel";
    std::string coin = "coin";
    std::string gasoline = "gasoline";
    std::string star = "star";
    std::string point = "point";
    std::string bar = "bar";
    std::string infinity = "infinity";
    std::string goalBack = "goal/back";
    std::string goalFinish = "goal/finish";
    std::string finishMark = "tick";
    std::string clearMark = "strike";  // strikes a clear goal's grade through
    std::string glow = "glow";
    std::string plus = "plus";
    std::string buttonLocked = "button/locked";  // a level map's marker of a level not yet open
    std::string lock = "lock";
    std::vector<std::string> digits;       // "digit/0" ... "digit/9": counts up to 10
    std::vector<std::string> smallDigits;  // "digit/small/0" ...: counts from 11
    std::vector<std::string> grades;       // icon of each grade: "grade/1" for grade 0, ...

    // gradeCount: the number of vehicle grades, the length of the default grade icons.
    static UiSprites Read(const SceneValues& values, int gradeCount);
};

}  // namespace game
