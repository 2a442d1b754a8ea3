/*
 * Checks how the text of a seed flag becomes a range with both ends included, and that other text
 * is refused with a FlagError naming the flag. The last argument is the most seeds a range may
 * hold.
 */
#include "app/solve/seed_range.h"

#include <gtest/gtest.h>

#include <string>

#include "app/solve/tool_flags.h"

namespace {

TEST(SeedRange, ReadsARangeOrACountFromOne) {
    struct Case {
        std::string text;
        solve::SeedRange range;
        int count;
    };
    // A count of 0 gives the empty range 1 to 0. The last case ends at the largest 64-bit value
    // and still counts 102 seeds, both ends included.
    const Case cases[] = {
        {"1001-1100", {1001, 1100}, 100},
        {"7-7", {7, 7}, 1},
        {"20", {1, 20}, 20},
        {"0", {1, 0}, 0},
        {"0-4", {0, 4}, 5},
        {"18446744073709551514-18446744073709551615",
         {18446744073709551514ULL, 18446744073709551615ULL},
         102},
    };
    for (const Case& c : cases) {
        const solve::SeedRange range = solve::ParseSeedRange("--seeds", c.text, 1000);
        EXPECT_EQ(range, c.range) << c.text;
        EXPECT_EQ(range.Count(), c.count) << c.text;
    }
    EXPECT_EQ(solve::ParseSeedRange("--seeds", "1001-1100", 1000).At(99), 1100u);
    EXPECT_EQ(solve::ParseSeedRange("--seeds", "1001-1100", 1000).Text(), "1001-1100");
    EXPECT_EQ(solve::ParseSeedRange("--seeds", "0", 1000).Text(), "none");
}

TEST(SeedRange, RefusesWhatIsNoRangeOrTooMany) {
    // "1-1001" is one seed over the limit. "0-18446744073709551615" holds 2^64 seeds, a count that
    // would wrap to 0 in 64 bits.
    for (const char* text : {"", "-", "5-", "-5", "9-3", "1-2-3", "a-b", "1,2", " 1-2", "+3",
                             "1001", "1-1001", "0-18446744073709551615", "18446744073709551616"}) {
        EXPECT_THROW(solve::ParseSeedRange("--seeds", text, 1000), solve::FlagError) << text;
    }
    try {
        solve::ParseSeedRange("--solver-seeds", "9-3", 1000);
    } catch (const solve::FlagError& e) {
        EXPECT_NE(std::string(e.what()).find("--solver-seeds"), std::string::npos) << e.what();
    }
}

}  // namespace
