#include "app/sim/script.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace sim {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(int line, const std::string& what) {
    throw ScriptError(line, what);
}

float Number(const json& object, const char* key, float fallback, int line) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_number()) {
        Fail(line, std::string("\"") + key + "\" must be a number");
    }
    return it->get<float>();
}

Action ParsePress(const json& value, int line) {
    if (!value.is_string()) {
        Fail(line, "\"press\" takes a button name");
    }
    const std::string name = value.get<std::string>();
    const std::vector<std::string>& names = ButtonNames();
    if (std::find(names.begin(), names.end(), name) == names.end() && !LevelButtonNumber(name)) {
        std::string known;
        for (const std::string& n : names) {
            known += (known.empty() ? "" : ", ") + n;
        }
        Fail(line, "unknown button \"" + name + "\" (buttons: " + known + ", level-N)");
    }
    return PressAction{name};
}

Action ParseShoot(const json& value, int line) {
    if (!value.is_object()) {
        Fail(line, "\"shoot\" takes {\"angle\": degrees, \"pull\": 0 to 1}");
    }
    ShootAction shoot;
    shoot.angle = Number(value, "angle", 0.0f, line);
    shoot.pull = Number(value, "pull", 0.5f, line);
    if (shoot.pull < 0.0f || shoot.pull > 1.0f) {
        Fail(line, "\"pull\" must lie between 0 and 1");
    }
    return shoot;
}

Action ParseTouch(const json& object, int line) {
    const json& phase = object.at("touch");
    TouchAction touch;
    if (phase == "down") {
        touch.phase = TouchAction::Phase::Down;
    } else if (phase == "move") {
        touch.phase = TouchAction::Phase::Move;
    } else if (phase == "up") {
        touch.phase = TouchAction::Phase::Up;
    } else {
        Fail(line, "\"touch\" takes \"down\", \"move\" or \"up\"");
    }
    touch.x = Number(object, "x", 0.0f, line);
    touch.y = Number(object, "y", 0.0f, line);
    return touch;
}

Action ParseWait(const json& value, int line) {
    WaitAction wait;
    if (value == "idle") {
        wait.until = WaitAction::Until::Idle;
    } else if (value == "level_end") {
        wait.until = WaitAction::Until::LevelEnd;
    } else if (value.is_number_integer() && value.get<long long>() >= 0) {
        wait.frames = value.get<long long>();
    } else {
        Fail(line, "\"wait\" takes \"idle\", \"level_end\" or a number of frames");
    }
    return wait;
}

Action ParseApp(const json& value, int line) {
    AppAction app;
    if (value == "pause") {
        app.event = AppAction::Event::Pause;
    } else if (value == "resume") {
        app.event = AppAction::Event::Resume;
    } else if (value == "quit") {
        app.event = AppAction::Event::Quit;
    } else {
        Fail(line, "\"app\" takes \"pause\", \"resume\" or \"quit\"");
    }
    return app;
}

Action ParseAction(const json& object, int line) {
    if (!object.is_object()) {
        Fail(line, "an action must be a JSON object such as {\"press\": \"play\"}");
    }
    if (object.contains("press")) {
        return ParsePress(object.at("press"), line);
    }
    if (object.contains("shoot")) {
        return ParseShoot(object.at("shoot"), line);
    }
    if (object.contains("touch")) {
        return ParseTouch(object, line);
    }
    if (object.contains("wait")) {
        return ParseWait(object.at("wait"), line);
    }
    if (object.contains("app")) {
        return ParseApp(object.at("app"), line);
    }
    Fail(line, "unknown action " + object.dump() + " (actions: press, shoot, touch, wait, app)");
}

}  // namespace

ScriptError::ScriptError(int line, const std::string& what)
    : std::runtime_error("script line " + std::to_string(line) + ": " + what), line_(line) {}

const std::vector<std::string>& ButtonNames() {
    static const std::vector<std::string> names = {
        "play",          "retry",         "next",         "finish",        "buyPower",
        "buyPowerSure",  "buyPowerClose", "powerGetSure", "tipSure",       "tipClose",
        "stepTipSure",   "dragTipSure",   "angleTipSure", "columnTipSure", "goldTipSure",
        "golderTipSure", "map",           "mapBack",      "mapPrev",       "mapNext"};
    return names;
}

std::optional<int> LevelButtonNumber(const std::string& name) {
    constexpr std::string_view PREFIX = "level-";
    if (name.rfind(PREFIX, 0) != 0) {
        return std::nullopt;
    }
    const std::string digits = name.substr(PREFIX.size());
    // Up to 9 digits, so the number fits an int; a leading 0 is no level's number.
    if (digits.empty() || digits.size() > 9 || digits[0] == '0' ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return std::stoi(digits);
}

std::vector<ScriptLine> ParseScript(std::istream& in) {
    std::vector<ScriptLine> script;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        if (text.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        json object;
        try {
            object = json::parse(text);
        } catch (const json::parse_error& e) {
            Fail(line, std::string("not valid JSON: ") + e.what());
        }
        script.push_back({line, ParseAction(object, line)});
    }
    return script;
}

}  // namespace sim
