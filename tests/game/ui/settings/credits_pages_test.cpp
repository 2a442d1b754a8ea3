/*
 * Feeds short notices to the function that splits credits into pages, given a width in characters
 * and a number of lines per page. Source lines are first joined or kept apart, then wrapped to the
 * width, then dealt out to titled pages.
 */
#include "game/ui/settings/credits_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Lines = std::vector<std::string>;

TEST(CreditsPages, WordsWrapAtTheWidthAndALongWordIsCut) {
    // "one two" takes 7 of the 9 characters and "three" no longer fits. The ten-letter word is cut
    // after 9, leaving "j".
    const auto pages = CreditsPages({{"A", "one two three four\nabcdefghij"}}, 9, 10);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].title, "A");
    EXPECT_EQ(pages[0].lines, (Lines{"one two", "three", "four", "abcdefghi", "j"}));
}

TEST(CreditsPages, WidthCountsCharactersNotBytes) {
    // "©" and "ö" are two bytes each in UTF-8.
    const auto pages = CreditsPages({{"A", "© Löwy ab"}}, 6, 10);
    // "© Löwy" is 6 characters but 8 bytes, so counting bytes would break the line after the sign.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].lines, (Lines{"© Löwy", "ab"}));
}

TEST(CreditsPages, FilledLinesFlowTogetherAndIndentedOrShortOnesKeepTheirBreaks) {
    // At 50 characters this line counts as filled, so "next" is joined to it, whereas "short" and
    // "line" stay apart.
    const std::string filled(50, 'x');
    const std::string notice = filled + "\nnext\n  2001 A. Author\n  2002 B. Author\n\nshort\nline";
    const auto pages = CreditsPages({{"A", notice}}, 200, 20);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].lines,
              (Lines{filled + " next", "2001 A. Author", "2002 B. Author", "", "short", "line"}));
}

TEST(CreditsPages, ALongNoticeTakesSeveralPagesAndEachEntryStartsItsOwn) {
    std::string notice;
    for (int i = 1; i <= 7; ++i) {
        notice += "line" + std::to_string(i) + "\n";
    }
    const auto pages = CreditsPages({{"Long", notice}, {"Short", "one"}}, 20, 3);
    // Seven lines at three a page make 3 pages, and the second entry adds one although the third
    // page has room.
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0].title, "Long (1/3)");
    EXPECT_EQ(pages[0].lines, (Lines{"line1", "line2", "line3"}));
    EXPECT_EQ(pages[2].title, "Long (3/3)");
    EXPECT_EQ(pages[2].lines, (Lines{"line7"}));
    EXPECT_EQ(pages[3].title, "Short");
    EXPECT_EQ(pages[3].lines, (Lines{"one"}));
}

}  // namespace
}  // namespace game
