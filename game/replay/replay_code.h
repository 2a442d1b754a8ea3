#pragma once

// game/replay/: A won level run written as a short code that any copy of the game can play back.
//
// The code is URL-safe text (base64url without padding: letters, digits, '-' and '_'), so it can
// be pasted in a chat and carried after "#replay=" in a web address. Its bytes, version 1:
//
//   version     1 byte     1
//   level       varint     index << 1 | kind: kind 0 a row of the level table (index counted
//                          from 0 across the table), kind 1 a daily level (index: days from
//                          2000-01-01 to its date)
//   tier        1 byte     the difficulty tier played, 0 to 2
//   seed        varint     the random generator's seed at the level's start
//   opening     varint     frames from the level's start to play's opening (the start animation
//                          and any tip)
//   flags       1 byte     bit 0: a one-time tip opened at the level's start (its OK opened
//                          play); the other bits 0
//   stars       1 byte     the stars the win earned, 1 to 3
//   win frame   varint     frames of play (from play's opening) to the win
//   shot count  varint     1 to MAX_SHOTS
//   each shot   varint     wait: frames from the previous release (play's opening for the
//                          first shot) to the touch that takes the vehicle
//               varint     hold: frames from that touch to the release
//               varint     angle, zigzag: hundredths of a degree, positive toward +x
//               varint     pull: thousandths, 0 the shortest pull, 1000 the longest
//   check       4 bytes    CRC-32 (IEEE) of every byte before it, most significant first
//
// Varints hold 7 bits a byte, least significant first, the high bit set on every byte but the
// last; zigzag maps 0, -1, 1, -2 ... to 0, 1, 2, 3 .... A code is read strictly: one letter
// changed, lost or added, a longer varint than needed, bytes after the last shot or unused bits
// in the last letter all make it refused. Frames are of the fixed 60 per second step.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/calendar_date.h"

namespace game {

// A text that is no replay code this game can play; the message says what is wrong with it.
class ReplayCodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One shot as the headless runner plays it: a touch on the vehicle on the launch area, held
// while the finger pulls to the aim, then let go.
struct ReplayShot {
    int wait = 0;   // frames from the previous release (or play's opening) to the touch
    int hold = 8;   // frames from the touch to the release, 1 or more
    int angle = 0;  // hundredths of a degree from straight ahead, positive toward +x
    int pull = 0;   // thousandths: 0 the shortest pull, 1000 the longest

    float AngleDegrees() const { return static_cast<float>(angle) / 100.0f; }
    float PullShare() const { return static_cast<float>(pull) / 1000.0f; }
    friend bool operator==(const ReplayShot&, const ReplayShot&) = default;
};

// The level a code was won on: a row of the level table, or a daily level named by its date.
struct ReplayLevel {
    int index = 0;                             // the table's level number, from 0
    std::optional<engine::CalendarDate> date;  // set for a daily level; index is then unused

    friend bool operator==(const ReplayLevel&, const ReplayLevel&) = default;
};

// Everything a replay needs: where the level starts from, the shots, and the result the run
// claims (a win with stars at a frame; its shot count is the number of shots).
struct ReplayCode {
    static constexpr int VERSION = 1;
    static constexpr int MAX_SHOTS = 1000;
    static constexpr int MAX_FRAMES = 60 * 60 * 60;  // an hour at 60 frames a second
    static constexpr int MAX_ANGLE = 36000;          // hundredths of a degree
    static constexpr int MAX_PULL = 1000;

    ReplayLevel level;
    int tier = 1;
    std::uint64_t seed = 0;
    int opening = 0;        // frames from the level's start to play's opening
    bool tipShown = false;  // a one-time tip opened at the level's start
    int stars = 1;
    int winFrame = 0;  // frames of play to the win
    std::vector<ReplayShot> shots;

    friend bool operator==(const ReplayCode&, const ReplayCode&) = default;
};

// The code's text. Throws ReplayCodeError for values beyond the ranges above (no shots, a tier
// beyond 0-2, stars beyond 1-3, a daily date before 2000-01-01 ...).
std::string EncodeReplayCode(const ReplayCode& code);

// The two halves of EncodeReplayCode: the code's bytes before the check, and those bytes sealed
// with their check into text (what a later version would write, for tests of an old reader).
std::vector<std::uint8_t> ReplayCodeBytes(const ReplayCode& code);
std::string SealReplayCode(std::vector<std::uint8_t> bytes);

// Reads a code. Spaces and line breaks around it are ignored, and so is a web address before
// "#replay=" (a shared link pasted whole). Throws ReplayCodeError with a message for a player.
ReplayCode DecodeReplayCode(std::string_view text);

}  // namespace game
