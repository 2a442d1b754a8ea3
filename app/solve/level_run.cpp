/*
 * Plays one level in a game session while recording each action as a script line, so that Script()
 * can give the run back as text. Actions go through Append, which parses, queues and records a
 * line, and RunPending, which steps frames until the queue is done. Shoot adds the wait for the
 * board to settle, and Result reads the session's trace. Since play and record share the same
 * text, a shot is made with exactly the figures a replay will read.
 */
#include "app/solve/level_run.h"

#include <cmath>
#include <sstream>

#include "app/sim/script.h"
#include "app/sim/shot.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/flow/game_controller.h"
#include "game/vehicles/vehicle_manager.h"

namespace solve {
namespace {

// The tips a level start can open, each confirmed as soon as it shows.
const char* const TIP_BUTTONS[] = {"stepTipSure", "columnTipSure", "goldTipSure", "golderTipSure",
                                   "dragTipSure", "angleTipSure",  "tipSure"};

// Game time the start of a level may take before the run gives up: a minute.
constexpr long long START_FRAMES = 60 * 60;

// Rounds to the nearest multiple of `step` and prints it short: 12.34 with a step of 0.1 gives
// "12.3".
std::string Rounded(float value, float step) {
    std::ostringstream text;
    text << static_cast<double>(std::round(value / step) * step);
    return text.str();
}

}  // namespace

sim::SimOptions LevelSetup::Options() const {
    sim::SimOptions options;
    options.assets = assets;
    options.levels = levels;
    options.level = level;
    options.tier = tier;
    options.seed = seed;
    // In memory: a copy of the run forked from a snapshot must not share a file with others.
    options.saveInMemory = true;
    return options;
}

std::string LevelSetup::SimFlags() const {
    std::string flags = "--level " + std::to_string(level) + " --tier " + std::to_string(tier) +
                        " --seed " + std::to_string(seed);
    if (!levels.empty()) {
        flags += " --levels " + levels;
    }
    return flags;
}

LevelRun::LevelRun(const LevelSetup& setup)
    : LevelRun(std::make_unique<sim::Session>(setup.Options(), nullptr)) {}

LevelRun::LevelRun(std::unique_ptr<sim::Session> session) : session_(std::move(session)) {
    Append(R"({"press": "play"})");
    RunPending();
    PlayStart();
}

// Plays just the given lines, without pressing play or confirming tips, so they have to bring the
// start of the level themselves.
LevelRun::LevelRun(const LevelSetup& setup, const std::vector<std::string>& lines)
    : session_(std::make_unique<sim::Session>(setup.Options(), nullptr)) {
    for (const std::string& line : lines) {
        Append(line);
    }
    RunPending();
}

LevelRun::~LevelRun() = default;

void LevelRun::Append(const std::string& line) {
    std::istringstream in(line);
    std::vector<sim::ScriptLine> parsed = sim::ParseScript(in);
    parsed.at(0).line = static_cast<int>(lines_.size()) + 1;
    if (std::holds_alternative<sim::ShootAction>(parsed[0].action)) {
        ++shots_;
    }
    player_.Append(std::move(parsed[0]));
    lines_.push_back(line);
}

void LevelRun::RunPending() {
    // The player acts before each frame, so what it starts takes effect in the frame that follows.
    while (player_.BeforeFrame(*session_) != sim::ScriptPlayer::Status::Done) {
        session_->Frame();
    }
}

bool LevelRun::CanAim() {
    return sim::Shot::CanStart(*session_);
}

void LevelRun::PlayStart() {
    const long long until = session_->FrameCount() + START_FRAMES;
    // Ends when a shot can be aimed, the level is decided or the time is up; the caller learns
    // which from CanShoot() and Result().
    while (!CanAim() && Result() == Outcome::Playing && session_->FrameCount() < until) {
        bool pressed = false;
        for (const char* button : TIP_BUTTONS) {
            if (session_->CanPress(button)) {
                Append(std::string(R"({"press": ")") + button + R"("})");
                RunPending();
                pressed = true;
                // One press a round: the loop then asks again whether aiming is possible, as
                // another tip may have opened.
                break;
            }
        }
        if (!pressed) {
            session_->Frame();
        }
    }
}

void LevelRun::Shoot(float angle, float pull) {
    Append(R"({"shoot": {"angle": )" + Rounded(angle, 0.1f) + R"(, "pull": )" +
           Rounded(pull, 0.01f) + "}}");
    RunPending();
    // The shot ended in the frame before this one; the wait counts from there.
    const long long shotEnd = session_->FrameCount() - 1;
    const game::GameController& controller = session_->GameRun().Controller();
    game::VehicleManager& vehicles = session_->GameRun().Assembly().VehicleSpawner();
    // With the steps used up no shot comes: wait longer, for the board's rest and the result.
    const auto waited = [&] { return session_->FrameCount() - shotEnd; };
    // Goes on while aiming is impossible or vehicles still move. If only motion holds it up, it
    // stops at SETTLE_FRAMES; without aim it may last up to START_FRAMES.
    while (controller.IsLevelRunning() && (!CanAim() || vehicles.CheckVehicleMotion()) &&
           (waited() < SETTLE_FRAMES || (!CanAim() && waited() < START_FRAMES))) {
        session_->Frame();
    }
    if (controller.IsLevelRunning()) {
        // The frames above were stepped outside the script, so their number is recorded for a
        // replay to shoot at the same moment: a shot ending at frame 500 and a count of 620 give a
        // wait of 120. A decided level needs none.
        Append(R"({"wait": )" + std::to_string(waited()) + "}");
        RunPending();
    }
}

bool LevelRun::CanShoot() {
    return Result() == Outcome::Playing && CanAim();
}

Outcome LevelRun::Result() const {
    const sim::Trace& trace = session_->TraceLog();
    // Victories are looked at first, so a trace with both counts as won.
    if (trace.Victories() > 0) {
        return Outcome::Won;
    }
    if (trace.Fails() > 0) {
        return Outcome::Lost;
    }
    return Outcome::Playing;
}

std::string LevelRun::Script() const {
    std::string script;
    for (const std::string& line : lines_) {
        script += line + '\n';
    }
    // The closing wait is added to the text only, not to lines_, so a run can be asked for its
    // script and then play on.
    return script + R"({"wait": "level_end"})" + '\n';
}

}  // namespace solve
