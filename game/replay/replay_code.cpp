/*
 * Converts a replay to a short text and back. Encoding range-checks the fields while packing them
 * into bytes behind a version byte, appends a CRC-32 and spells the result in 6-bit letters.
 * Decoding runs the same path backwards: trim, letters to bytes, check, version, then the fields
 * through Reader. ReplayCodeBytes and DecodeReplayCode must name the fields in the same order,
 * since nothing in the bytes labels them. Input that fails on either side throws ReplayCodeError.
 */
#include "game/replay/replay_code.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace game {
namespace {

// A letter's position is its 6-bit value for both ToText and FromText, so reordering this would
// break existing codes. It is the URL-safe Base64 alphabet, used without padding.
constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::string_view LINK_MARK = "#replay=";
constexpr engine::CalendarDate DAILY_EPOCH{2000, 1, 1};
constexpr std::size_t CHECK_BYTES = 4;
// A code of the most shots, each of the longest fields, stays well under this.
constexpr std::size_t MAX_TEXT = 32768;

// The common reflected CRC-32, one bit at a time. count lets the decoder leave out the check bytes
// stored at the end of the same vector.
std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes, std::size_t count) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            // 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the
            // polynomial is mixed in only for a set bit.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// Seven bits to a byte, lowest first, the high bit saying that more follow: 300 becomes 0xAC 0x02.
// Zero still takes one byte.
void PutVarint(std::vector<std::uint8_t>& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

// Moves the sign into the lowest bit so that small negative numbers stay short as varints: 0, -1,
// 1, -2 become 0, 1, 2, 3.
std::uint64_t Zigzag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

// Undoes Zigzag: 3 halves to 1, and its odd bit makes the mask -1, giving -2.
std::int64_t Unzigzag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

void Require(bool holds, const char* what) {
    if (!holds) {
        throw ReplayCodeError(std::string("a replay code cannot hold ") + what);
    }
}

std::string ToText(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    for (const std::uint8_t byte : bytes) {
        // Never cleared: letters already written shift out at the top, and only the low count bits
        // still matter.
        bits = (bits << 8) | byte;
        count += 8;
        while (count >= 6) {
            count -= 6;
            text.push_back(ALPHABET[(bits >> count) & 0x3F]);
        }
    }
    if (count > 0) {
        // The 2 or 4 bits left over go to the top of a last letter with zeros below them, which
        // FromText insists on.
        text.push_back(ALPHABET[(bits << (6 - count)) & 0x3F]);
    }
    return text;
}

std::vector<std::uint8_t> FromText(std::string_view text) {
    // Whole bytes leave 0, 2 or 3 letters past a multiple of 4; a single one would carry 6 bits,
    // less than a byte.
    if (text.size() % 4 == 1) {
        throw ReplayCodeError("the replay code is cut short: copy the whole code");
    }
    std::vector<std::uint8_t> bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t value = ALPHABET.find(text[i]);
        if (value == std::string_view::npos) {
            throw ReplayCodeError("the replay code has a character no code holds at position " +
                                  std::to_string(i + 1) +
                                  " (codes are letters, digits, '-' and '_')");
        }
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> count));
        }
    }
    // The last letter's spare bits are zero in every code written: any other letter there is a
    // changed one, which the check would not see.
    if ((bits & ((1u << count) - 1u)) != 0) {
        throw ReplayCodeError(
            "the replay code does not check out: a character was changed, lost or added");
    }
    return bytes;
}

// Reads the bytes before the check, refusing anything an encoder would not have written.
class Reader {
public:
    // Keeps a reference, so bytes must outlive the reader; end is where the check begins.
    Reader(const std::vector<std::uint8_t>& bytes, std::size_t end) : bytes_(bytes), end_(end) {}

    std::uint64_t Varint(std::uint64_t max) {
        std::uint64_t value = 0;
        for (int shift = 0;; shift += 7) {
            // Stops a run of continuation bytes before the shift reaches 64 or more, which is
            // undefined for a 64-bit value.
            if (at_ == end_ || shift > 63) {
                Damaged();
            }
            const std::uint8_t byte = bytes_[at_++];
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) {
                // A last byte of zero after others is a longer form than needed.
                if ((byte == 0 && shift > 0) || value > max) {
                    Damaged();
                }
                return value;
            }
        }
    }
    int Int(int max) { return static_cast<int>(Varint(static_cast<std::uint64_t>(max))); }
    int Byte(int min, int max) {
        // The end is tested first, so the index stays in range.
        if (at_ == end_ || bytes_[at_] < min || bytes_[at_] > max) {
            Damaged();
        }
        return bytes_[at_++];
    }
    bool Done() const { return at_ == end_; }

    // Bytes that passed the check yet say nothing this version can: a code written wrongly.
    [[noreturn]] static void Damaged() {
        throw ReplayCodeError("the replay code holds values no game writes: it cannot be played");
    }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t end_;
    std::size_t at_ = 1;  // past the version
};

std::string_view Trimmed(std::string_view text) {
    // The last mark wins, so a whole link can be pasted, even with other text before it.
    const std::size_t link = text.rfind(LINK_MARK);
    if (link != std::string_view::npos) {
        text.remove_prefix(link + LINK_MARK.size());
    }
    constexpr std::string_view SPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

}  // namespace

std::vector<std::uint8_t> ReplayCodeBytes(const ReplayCode& code) {
    Require(code.tier >= 0 && code.tier <= 2, "a tier beyond 0-2");
    Require(code.stars >= 1 && code.stars <= 3, "stars beyond 1-3");
    Require(code.opening >= 0 && code.opening <= ReplayCode::MAX_FRAMES, "that opening");
    Require(code.winFrame >= 0 && code.winFrame <= ReplayCode::MAX_FRAMES, "that win frame");
    Require(!code.shots.empty() && code.shots.size() <= ReplayCode::MAX_SHOTS,
            "that many shots (1 to 1000)");
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(ReplayCode::VERSION)};
    // The lowest bit tells the two kinds of level apart: index 2 is written as 4, and the daily
    // level of 2000-01-03, two days after the epoch, as 5.
    if (code.level.date) {
        Require(code.level.date->IsValid() && *code.level.date >= DAILY_EPOCH,
                "a daily date before 2000-01-01");
        PutVarint(bytes,
                  (static_cast<std::uint64_t>(DAILY_EPOCH.DaysUntil(*code.level.date)) << 1) | 1);
    } else {
        Require(code.level.index >= 0, "a negative level");
        PutVarint(bytes, static_cast<std::uint64_t>(code.level.index) << 1);
    }
    bytes.push_back(static_cast<std::uint8_t>(code.tier));
    PutVarint(bytes, code.seed);
    PutVarint(bytes, static_cast<std::uint64_t>(code.opening));
    bytes.push_back(code.tipShown ? 1 : 0);
    bytes.push_back(static_cast<std::uint8_t>(code.stars));
    PutVarint(bytes, static_cast<std::uint64_t>(code.winFrame));
    PutVarint(bytes, code.shots.size());
    for (const ReplayShot& shot : code.shots) {
        Require(shot.wait >= 0 && shot.wait <= ReplayCode::MAX_FRAMES, "that wait");
        Require(shot.hold >= 1 && shot.hold <= ReplayCode::MAX_FRAMES, "that hold");
        Require(std::abs(shot.angle) <= ReplayCode::MAX_ANGLE, "that angle");
        Require(shot.pull >= 0 && shot.pull <= ReplayCode::MAX_PULL, "that pull");
        PutVarint(bytes, static_cast<std::uint64_t>(shot.wait));
        PutVarint(bytes, static_cast<std::uint64_t>(shot.hold));
        PutVarint(bytes, Zigzag(shot.angle));
        PutVarint(bytes, static_cast<std::uint64_t>(shot.pull));
    }
    return bytes;
}

std::string SealReplayCode(std::vector<std::uint8_t> bytes) {
    // Taken before the check is appended, so it covers the version and the fields; its highest
    // byte goes first, as DecodeReplayCode reads it.
    const std::uint32_t check = Crc32(bytes, bytes.size());
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(check >> shift));
    }
    return ToText(bytes);
}

std::string EncodeReplayCode(const ReplayCode& code) {
    return SealReplayCode(ReplayCodeBytes(code));
}

ReplayCode DecodeReplayCode(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) {
        throw ReplayCodeError("the replay code is empty");
    }
    if (text.size() > MAX_TEXT) {
        throw ReplayCodeError("the text is far too long to be a replay code");
    }
    const std::vector<std::uint8_t> bytes = FromText(text);
    // The version, a level, tier, seed, opening, flags, stars, win frame, shot count, one shot
    // of four fields.
    constexpr std::size_t SHORTEST = 13 + CHECK_BYTES;
    // Besides naming the likely cause, this keeps the subtraction below from wrapping under zero.
    if (bytes.size() < SHORTEST) {
        throw ReplayCodeError("the replay code is cut short: copy the whole code");
    }
    const std::size_t end = bytes.size() - CHECK_BYTES;
    std::uint32_t check = 0;
    for (std::size_t i = end; i < bytes.size(); ++i) {
        check = (check << 8) | bytes[i];
    }
    // Comes before the version test, so a mistyped version byte is told as a changed character and
    // not as a need to update.
    if (check != Crc32(bytes, end)) {
        throw ReplayCodeError(
            "the replay code does not check out: a character was changed, lost or added");
    }
    if (bytes[0] != ReplayCode::VERSION) {
        throw ReplayCodeError("the replay code is of version " + std::to_string(bytes[0]) +
                              ", which this copy of the game cannot play (it plays version " +
                              std::to_string(ReplayCode::VERSION) + "): update the game");
    }
    Reader reader(bytes, end);
    ReplayCode code;
    // Levels and days stay within an int, as the game counts them.
    const std::uint64_t level = reader.Varint((std::uint64_t{1} << 31) - 1);
    // One of the 31 bits is the flag, so level >> 1 is at most 2^30 - 1 and fits an int.
    if ((level & 1) != 0) {
        code.level.date = DAILY_EPOCH.AddDays(static_cast<int>(level >> 1));
    } else {
        code.level.index = static_cast<int>(level >> 1);
    }
    code.tier = reader.Byte(0, 2);
    code.seed = reader.Varint(UINT64_MAX);
    code.opening = reader.Int(ReplayCode::MAX_FRAMES);
    code.tipShown = reader.Byte(0, 1) == 1;
    code.stars = reader.Byte(1, 3);
    code.winFrame = reader.Int(ReplayCode::MAX_FRAMES);
    const int count = reader.Int(ReplayCode::MAX_SHOTS);
    // Int bounds only from above, so zero has to be refused separately, as with hold below.
    if (count == 0) {
        Reader::Damaged();
    }
    for (int i = 0; i < count; ++i) {
        ReplayShot shot;
        shot.wait = reader.Int(ReplayCode::MAX_FRAMES);
        shot.hold = reader.Int(ReplayCode::MAX_FRAMES);
        // Zigzag places -MAX_ANGLE to MAX_ANGLE on 0 to 2 * MAX_ANGLE, hence the doubled bound.
        const std::int64_t angle = Unzigzag(reader.Varint(2 * ReplayCode::MAX_ANGLE));
        shot.angle = static_cast<int>(angle);
        shot.pull = reader.Int(ReplayCode::MAX_PULL);
        if (shot.hold == 0 || std::abs(shot.angle) > ReplayCode::MAX_ANGLE) {
            Reader::Damaged();
        }
        code.shots.push_back(shot);
    }
    // Bytes left after the last shot match the check but belong to no field, so the code is
    // refused instead of played without them.
    if (!reader.Done()) {
        Reader::Damaged();
    }
    return code;
}

}  // namespace game
