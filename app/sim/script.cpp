/*
 * Turns script text into the list of actions to play, one JSON object per line. LoadScript reads
 * the file and hands its text to ParseScript, which parses each line that is not blank;
 * ParseAction then finds the one action key and passes the value on to the parser for that action.
 * The whole text is checked before the list is returned, so a slip in the last line is refused
 * before the first action is played. The parsers report a problem through Fail with the line
 * number alone, and ParseScript throws it again with the name of the script.
 */
#include "app/sim/script.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "app/sim/script_buttons.h"
#include "engine/core/input_file.h"
#include "engine/core/json_text.h"

namespace sim {
namespace {

using nlohmann::json;

// Where a pointer may be and which way a shot may go; beyond them a value is a typing slip.
constexpr double MOST_DEGREES = 360.0;
constexpr double MOST_PIXELS = 100000.0;

// Being noreturn lets callers use it as the last branch of a choice: the code after it runs only
// with a value that was accepted.
[[noreturn]] void Fail(int line, const std::string& what) {
    throw ScriptError(line, what);
}

// At most the first 40 bytes of text written by a script, so that a message stays one readable
// line however long the name or key it shows; cut before a UTF-8 continuation byte.
std::string Cut(std::string_view text) {
    constexpr std::size_t MOST_SHOWN = 40;
    if (text.size() <= MOST_SHOWN) {
        return std::string(text);
    }
    // text[end] is the first byte left out, and it exists because the text is longer than 40
    // bytes. When it is a continuation byte (10xxxxxx), end moves back to the character's first
    // byte, so a character at bytes 39 to 41 is dropped whole and 39 bytes are shown.
    std::size_t end = MOST_SHOWN;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return std::string(text.substr(0, end)) + "... (" + std::to_string(text.size()) + " bytes)";
}

// Prints 360 where std::to_string would give 360.000000. The stream's default of six digits just
// fits 100000; a bound of 1000000 would show as 1e+06.
std::string Shown(double number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

// A number that must lie in [low, high]; checked as the double it was written as, before it is
// narrowed to a float.
float Number(const json& object, const char* key, float fallback, double low, double high,
             int line) {
    const auto it = object.find(key);
    if (it == object.end()) {
        // A missing key is no error, so an empty "shoot" object gives angle 0 and pull 0.5.
        return fallback;
    }
    // The type is tested first because get<double>() on a string throws the library's own error,
    // which is no ScriptError and would leave ParseScript without the line's place. The bounds
    // themselves are accepted.
    if (!it->is_number() || it->get<double>() < low || it->get<double>() > high) {
        Fail(line, std::string("\"") + key + "\" must be a number from " + Shown(low) + " to " +
                       Shown(high));
    }
    return static_cast<float>(it->get<double>());
}

// Refuses a key of object that is not one of known, naming what takes them.
void OnlyKeys(const json& object, std::initializer_list<std::string_view> known,
              const std::string& what, int line) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            std::string keys;
            for (const std::string_view name : known) {
                keys += (keys.empty() ? "" : ", ") + std::string(name);
            }
            Fail(line, "unknown key \"" + Cut(key) + "\" in " + what + " (its keys: " + keys + ")");
        }
    }
}

// Checks only that the name is known, from the fixed list or as a level marker such as level-12.
// Whether the button can be pressed is settled while the script plays.
Action ParsePress(const json& value, int line) {
    if (!value.is_string()) {
        Fail(line, "\"press\" takes a button name");
    }
    const std::string name = value.get<std::string>();
    const std::vector<ScriptButton>& buttons = ScriptButtons();
    if (std::none_of(buttons.begin(), buttons.end(),
                     [&](const ScriptButton& button) { return name == button.name; }) &&
        !LevelButtonNumber(name)) {
        std::string known;
        for (const ScriptButton& button : buttons) {
            known += (known.empty() ? "" : ", ") + std::string(button.name);
        }
        Fail(line, "unknown button \"" + Cut(name) + "\" (buttons: " + known + ", level-N)");
    }
    return PressAction{name};
}

Action ParseShoot(const json& value, int line) {
    if (!value.is_object()) {
        Fail(line, "\"shoot\" takes {\"angle\": degrees, \"pull\": 0 to 1}");
    }
    // Number takes a missing key for its fallback, so without this check a slip such as {"angel":
    // 30} would shoot at angle 0 unnoticed.
    OnlyKeys(value, {"angle", "pull"}, "\"shoot\"", line);
    ShootAction shoot;
    shoot.angle = Number(value, "angle", 0.0f, -MOST_DEGREES, MOST_DEGREES, line);
    shoot.pull = Number(value, "pull", 0.5f, 0.0, 1.0, line);
    return shoot;
}

// Takes the whole line's object rather than a value, since x and y stand beside "touch". A json
// value compared with a string is simply unequal when it is of another type, so {"touch": 1}
// reaches Fail without a type test.
Action ParseTouch(const json& object, int line) {
    const json& phase = object.at("touch");
    TouchAction touch;
    if (phase == "down") {
        touch.phase = TouchAction::Phase::Down;
    } else if (phase == "move") {
        touch.phase = TouchAction::Phase::Move;
    } else if (phase == "up") {
        touch.phase = TouchAction::Phase::Up;
    } else if (phase == "cancel") {
        touch.phase = TouchAction::Phase::Cancel;
    } else {
        Fail(line, "\"touch\" takes \"down\", \"move\", \"up\" or \"cancel\"");
    }
    // Read and range-checked for a cancel too, although the player passes no position on for it.
    touch.x = Number(object, "x", 0.0f, -MOST_PIXELS, MOST_PIXELS, line);
    touch.y = Number(object, "y", 0.0f, -MOST_PIXELS, MOST_PIXELS, line);
    return touch;
}

Action ParseWait(const json& value, int line) {
    WaitAction wait;
    if (value == "idle") {
        wait.until = WaitAction::Until::Idle;
    } else if (value == "level_end") {
        wait.until = WaitAction::Until::LevelEnd;
    } else if (value.is_number_integer() && value.get<long long>() >= 0 &&
               value.get<long long>() <= MOST_WAIT_FRAMES) {
        // until keeps its default, Frames. The integer test comes before the reads, so 2.5 and "5"
        // are refused rather than converted.
        wait.frames = value.get<long long>();
    } else {
        Fail(line, "\"wait\" takes \"idle\", \"level_end\" or a number of frames from 0 to " +
                       std::to_string(MOST_WAIT_FRAMES) + " (10 minutes)");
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
    // Collects the action keys found instead of stopping at the first, so that a line with two is
    // refused rather than half played. The order of the list above all decides which names the
    // message shows.
    std::vector<std::string> actions;
    for (const char* action : {"press", "shoot", "touch", "wait", "app"}) {
        if (object.contains(action)) {
            actions.emplace_back(action);
        }
    }
    if (actions.empty()) {
        Fail(line,
             "unknown action " + Cut(object.dump()) + " (actions: press, shoot, touch, wait, app)");
    }
    if (actions.size() > 1) {
        Fail(line, "two actions, \"" + actions[0] + "\" and \"" + actions[1] +
                       "\", on one line; a line holds one action");
    }
    const std::string& action = actions.front();
    // Only a touch has further keys beside its action key. The other actions keep everything
    // inside their value, so {"press": "play", "x": 3} is refused.
    if (action == "touch") {
        OnlyKeys(object, {"touch", "x", "y"}, "a touch", line);
        return ParseTouch(object, line);
    }
    OnlyKeys(object, {action}, "a \"" + action + "\" line", line);
    const json& value = object.at(action);
    if (action == "press") {
        return ParsePress(value, line);
    }
    if (action == "shoot") {
        return ParseShoot(value, line);
    }
    if (action == "wait") {
        return ParseWait(value, line);
    }
    // Only "app" is left of the five names. An action added to the list above needs its own branch
    // before this line, or its value would be parsed as an app event.
    return ParseApp(value, line);
}

}  // namespace

std::string ScriptLinePlace(int line, const std::string& source) {
    return "script line " + std::to_string(line) + (source.empty() ? "" : " of \"" + source + "\"");
}

ScriptError::ScriptError(int line, const std::string& what, const std::string& source)
    : std::runtime_error(line == 0 ? what : ScriptLinePlace(line, source) + ": " + what),
      line_(line),
      detail_(what) {}

std::vector<ScriptLine> ParseScript(std::istream& in, const std::string& source) {
    std::vector<ScriptLine> script;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        // Blank lines are counted as well, so the number in a message matches the one an editor
        // shows.
        ++line;
        // std::getline removes only the \n, so \r belongs in the set for a blank line of a file
        // with \r\n endings to be skipped.
        if (text.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        try {
            json object;
            // This inner try turns a JSON error into a ScriptError, so that the outer catch names
            // the source for it just as for the errors of ParseAction.
            try {
                object = engine::ParseJsonText(text);
            } catch (const engine::JsonTextError& e) {
                Fail(line, std::string("not valid JSON: ") + e.what());
            }
            script.push_back({line, ParseAction(object, line)});
        } catch (const ScriptError& e) {
            // Built from Detail(), because what() already begins with the place and the message
            // would give it twice.
            throw ScriptError(line, e.Detail(), source);
        }
    }
    return script;
}

std::vector<ScriptLine> LoadScript(const std::string& path) {
    std::istringstream text;
    try {
        text.str(engine::ReadInputFile(path, MAX_SCRIPT_BYTES, "the script file"));
    } catch (const engine::InputFileError& e) {
        throw ScriptError(0, e.what());
    }
    // An empty file gives an empty list and no error; RunSim then goes on as if no script had been
    // given.
    return ParseScript(text, path);
}

}  // namespace sim
