#pragma once

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace sim {

// A script the runner cannot play; the message names the line (from 1) and what is wrong.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& what);
    int Line() const { return line_; }

private:
    int line_;
};

// {"press": "play"}: presses the named button once it is shown and usable.
struct PressAction {
    std::string button;
};
// {"shoot": {"angle": degrees, "pull": 0..1}}: touches the vehicle on the launch area, drags to
// the ground point of that aim and pull, and lets go.
struct ShootAction {
    float angle = 0.0f;  // degrees from straight ahead, positive toward +x
    float pull = 0.5f;   // 0 the shortest pull, 1 the longest
};
// {"touch": "down"|"move"|"up", "x": px, "y": px}: a raw pointer event, screen pixels from the
// bottom left; {"touch": "cancel"}: the system takes the touch held (Pointer::Cancel).
struct TouchAction {
    enum class Phase { Down, Move, Up, Cancel } phase = Phase::Down;
    float x = 0.0f;
    float y = 0.0f;
};
// {"wait": "idle"|"level_end"|N}
struct WaitAction {
    enum class Until { Idle, LevelEnd, Frames } until = Until::Frames;
    long long frames = 0;
};
// {"app": "pause"|"resume"|"quit"}
struct AppAction {
    enum class Event { Pause, Resume, Quit } event = Event::Pause;
};

using Action = std::variant<PressAction, ShootAction, TouchAction, WaitAction, AppAction>;

struct ScriptLine {
    int line = 0;  // from 1, for messages
    Action action;
};

// Reads one action per line; blank lines are skipped. Throws ScriptError at the first line that
// is not a JSON object, names no known action, or gives a value of the wrong kind.
std::vector<ScriptLine> ParseScript(std::istream& in);

}  // namespace sim
