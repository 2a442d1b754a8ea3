/*
 * Checks that a replay turns into short text and back without loss, and that damaged text is
 * refused with a message for the player. Most tests start from SampleCode and change one thing,
 * either in the finished text or in the bytes beneath it. SealReplayCode gives changed bytes a
 * matching check, so that the refusal comes from the rule under test and not from the check.
 */
#include "game/replay/replay_code.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// A replay that encodes without error. The tests that patch single bytes rely on its sizes: the
// level index and the opening take one byte each, and the seed takes ten.
ReplayCode SampleCode() {
    ReplayCode code;
    code.level.index = 23;
    code.tier = 2;
    code.seed = 0x9E3779B97F4A7C15ull;
    code.opening = 94;
    code.tipShown = true;
    code.stars = 2;
    code.winFrame = 1873;
    code.shots = {{0, 8, 0, 500}, {143, 8, -1250, 1000}, {97, 23, 3000, 0}, {400, 1, -3000, 731}};
    return code;
}

// Gives the refusal's message, or an empty string when the text decodes. Any other exception
// passes through and fails the test.
std::string MessageOf(const std::string& text) {
    try {
        DecodeReplayCode(text);
    } catch (const ReplayCodeError& e) {
        return e.what();
    }
    return "";
}

TEST(ReplayCode, RoundTripsTableAndDailyLevels) {
    ReplayCode table = SampleCode();
    EXPECT_EQ(DecodeReplayCode(EncodeReplayCode(table)), table);

    ReplayCode daily = SampleCode();
    // The date makes this a daily level, with the index left at 0; SampleCode sets no date and so
    // names a level of the table.
    daily.level = ReplayLevel{0, engine::CalendarDate{2027, 1, 3}};
    const ReplayCode back = DecodeReplayCode(EncodeReplayCode(daily));
    EXPECT_EQ(back, daily);
    EXPECT_NE(EncodeReplayCode(daily), EncodeReplayCode(table));

    // The limits themselves are allowed: the largest frame counts and pull, the widest angle on
    // both sides, and zeros at the low end.
    ReplayCode extremes;
    extremes.level.index = 0;
    extremes.tier = 0;
    extremes.seed = UINT64_MAX;
    extremes.opening = ReplayCode::MAX_FRAMES;
    extremes.stars = 3;
    extremes.winFrame = ReplayCode::MAX_FRAMES;
    extremes.shots = {{ReplayCode::MAX_FRAMES, ReplayCode::MAX_FRAMES, ReplayCode::MAX_ANGLE,
                       ReplayCode::MAX_PULL},
                      {0, 1, -ReplayCode::MAX_ANGLE, 0}};
    EXPECT_EQ(DecodeReplayCode(EncodeReplayCode(extremes)), extremes);
}

TEST(ReplayCode, IsUrlSafeAndShortEnoughForAChat) {
    const std::string text = EncodeReplayCode(SampleCode());
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                     "0123456789-_"),
              std::string::npos);
    // Twelve shots, as a hard level takes, still fit in a line of a chat (the game's level
    // seeds take 31 bits, the sample's all 64).
    ReplayCode twelve = SampleCode();
    twelve.seed = 0x7FFFFFFF;
    twelve.shots.assign(12, ReplayShot{180, 8, -2345, 876});
    EXPECT_LE(EncodeReplayCode(twelve).size(), 140u);
}

TEST(ReplayCode, ReadsItFromASharedLinkOrWithSpacesAround) {
    const std::string text = EncodeReplayCode(SampleCode());
    EXPECT_EQ(DecodeReplayCode("  " + text + "\n"), SampleCode());
    // What stands before the code in the link is dropped, so a player can paste the whole address.
    EXPECT_EQ(DecodeReplayCode("https://example.org/play/index.html#replay=" + text), SampleCode());
}

TEST(ReplayCode, RefusesEverySingleCharacterChange) {
    const std::string text = EncodeReplayCode(SampleCode());
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    // Tries the 63 other characters of the alphabet at each position; any message will do here, as
    // a change may break more than the check.
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (const char c : alphabet) {
            if (c == text[i]) {
                continue;
            }
            std::string changed = text;
            changed[i] = c;
            EXPECT_NE(MessageOf(changed), "") << "position " << i << " as " << c;
        }
        std::string foreign = text;
        foreign[i] = '*';
        // Positions in the message count from 1, so a foreign character at index 0 is reported as
        // position 1.
        EXPECT_NE(MessageOf(foreign).find("position " + std::to_string(i + 1)), std::string::npos);
    }
    std::string changed = text;
    // Picks a letter that surely differs from the one there, so the text is changed whatever the
    // sample encodes to.
    changed[5] = changed[5] == 'A' ? 'B' : 'A';
    EXPECT_EQ(MessageOf(changed),
              "the replay code does not check out: a character was changed, lost or added");
}

TEST(ReplayCode, RefusesEveryTruncationAndAnAddedCharacter) {
    const std::string text = EncodeReplayCode(SampleCode());
    // Starts at the empty text and stops one character short of the whole, which would decode.
    for (std::size_t length = 0; length < text.size(); ++length) {
        const std::string message = MessageOf(text.substr(0, length));
        EXPECT_NE(message, "") << "cut to " << length;
    }
    EXPECT_EQ(MessageOf(""), "the replay code is empty");
    EXPECT_EQ(MessageOf(text.substr(0, 8)), "the replay code is cut short: copy the whole code");
    EXPECT_NE(MessageOf(text + "A"), "");
    EXPECT_NE(MessageOf("A" + text), "");
}

TEST(ReplayCode, RefusesAnUnknownVersionWithItsNumber) {
    // A well-checked code of a later version, as a newer game would write it.
    std::vector<std::uint8_t> bytes = ReplayCodeBytes(SampleCode());
    // The version is the first byte. It must be judged before the rest, since a later version may
    // lay out its bytes differently.
    bytes[0] = 2;
    EXPECT_EQ(MessageOf(SealReplayCode(bytes)),
              "the replay code is of version 2, which this copy of the game cannot play (it "
              "plays version 1): update the game");
    bytes[0] = 0;
    EXPECT_NE(MessageOf(SealReplayCode(bytes)).find("version 0"), std::string::npos);
}

TEST(ReplayCode, RefusesWellCheckedBytesNoGameWrites) {
    std::vector<std::uint8_t> bytes = ReplayCodeBytes(SampleCode());
    const std::string damaged = "the replay code holds values no game writes: it cannot be played";
    std::vector<std::uint8_t> longer = bytes;
    // Bytes left over after the last shot are refused, as is a missing last byte below.
    longer.push_back(0);
    EXPECT_EQ(MessageOf(SealReplayCode(longer)), damaged);
    std::vector<std::uint8_t> badTier = bytes;
    // Tiers 0 and 2 are accepted elsewhere in these tests; 3 is the first one too high.
    badTier[2] = 3;  // after the version and a one-byte level
    EXPECT_EQ(MessageOf(SealReplayCode(badTier)), damaged);
    std::vector<std::uint8_t> badFlags = bytes;
    // The sum is 14: it skips the version, level, tier, seed and opening and lands on the flags.
    badFlags[1 + 1 + 1 + 10 + 1] = 2;  // after a ten-byte seed and a one-byte opening
    EXPECT_EQ(MessageOf(SealReplayCode(badFlags)), damaged);
    std::vector<std::uint8_t> shorter(bytes.begin(), bytes.end() - 1);
    EXPECT_EQ(MessageOf(SealReplayCode(shorter)), damaged);
}

// The encoder keeps the rules too and throws before any text exists. Each case starts again from
// the sample, so just one value is wrong at a time.
TEST(ReplayCode, RefusesWhatNoGameWrites) {
    ReplayCode code = SampleCode();
    code.shots.clear();
    EXPECT_THROW(EncodeReplayCode(code), ReplayCodeError);
    code = SampleCode();
    code.tier = 3;
    EXPECT_THROW(EncodeReplayCode(code), ReplayCodeError);
    code = SampleCode();
    code.stars = 0;
    EXPECT_THROW(EncodeReplayCode(code), ReplayCodeError);
    code = SampleCode();
    // A real calendar day, but too early for a daily level.
    code.level.date = engine::CalendarDate{1999, 12, 31};
    EXPECT_THROW(EncodeReplayCode(code), ReplayCodeError);
}

}  // namespace
}  // namespace game
