// The curve's targets on made-up chapters: what meets each, what breaks it, and what a part of
// the table cannot show.
#include "app/solve/difficulty_curve.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using solve::ChapterCurve;
using solve::CheckCurve;
using solve::TargetCheck;

// A chapter whose levels, named chapter-1, chapter-2, ..., are won at these rates.
ChapterCurve Chapter(int chapter, const std::vector<double>& rates) {
    ChapterCurve curve{chapter, {}};
    for (std::size_t i = 0; i < rates.size(); ++i) {
        // Stage names count from 1, so Chapter(2, {0.7, 0.4}) holds 2-1 at 70 % and 2-2 at 40 %.
        curve.levels.push_back({std::to_string(chapter) + "-" + std::to_string(i + 1), rates[i]});
    }
    return curve;
}

// The check whose target starts with `start`, if it was made.
std::optional<TargetCheck> Find(const std::vector<TargetCheck>& checks, const std::string& start) {
    for (const TargetCheck& check : checks) {
        // rfind with position 0 can match only at the very start, so this is a prefix test; a
        // target that merely contains the words later on is passed over.
        if (check.target.rfind(start, 0) == 0) {
            return check;
        }
    }
    return std::nullopt;
}

// Each case looks at one target only. The same chapters may meet or break others, and those checks
// are ignored.
TEST(DifficultyCurve, EachTargetIsMetOrBrokenByItsFigures) {
    // These are the opening words of the targets as CheckCurve words them; if a target is reworded
    // there, Find returns nothing and the case stops at its ASSERT.
    const std::string FIRST = "chapter 1 is won";
    const std::string FALLS = "each chapter is no easier";
    const std::string LAST = "the last chapter";
    const std::string HARDEST = "each chapter's last level";
    struct Case {
        std::string name;
        std::vector<ChapterCurve> chapters;
        std::string target;
        bool met;
        std::string detail;  // a part of the check's detail
    };
    // A chapter's figure is the mean of its levels: 1.0 and 0.8 give 90 %, which is enough for
    // chapter 1, while 0.98 and 0.8 give 89 %, which is not. In the falling order each chapter is
    // held against the one just before it, so 64 % after 60 % breaks the target although chapter 2
    // stood at 70 %. The last chapter has a lower bound as well as an upper one: 35 % and 50 %
    // pass, 30 % and 51 % fail.
    const Case cases[] = {
        {"chapter 1 at 90 %", {Chapter(1, {1.0, 0.8})}, FIRST, true, "chapter 1: 90 %"},
        {"chapter 1 at 89 %", {Chapter(1, {0.98, 0.8})}, FIRST, false, "89 %"},
        {"a chapter 3 points easier than the one before",
         {Chapter(2, {0.7}), Chapter(3, {0.73})},
         FALLS,
         true,
         "2: 70 %, 3: 73 %"},
        {"a chapter 4 points easier than the one before",
         {Chapter(2, {0.7}), Chapter(3, {0.6}), Chapter(4, {0.64})},
         FALLS,
         false,
         "chapter 4 is easier than 3"},
        {"the last chapter at 35 %", {Chapter(7, {0.5}), Chapter(8, {0.35})}, LAST, true, "35 %"},
        {"the last chapter at 50 %", {Chapter(8, {0.5})}, LAST, true, "chapter 8: 50 %"},
        {"the last chapter at 51 %", {Chapter(8, {0.51})}, LAST, false, "51 %"},
        {"the last chapter at 30 %", {Chapter(8, {0.3})}, LAST, false, "30 %"},
        {"last levels hardest, ties too",
         {Chapter(1, {0.9, 0.8, 0.8}), Chapter(2, {0.5})},
         HARDEST,
         true,
         ""},
        {"a level harder than its chapter's last",
         {Chapter(1, {0.9, 0.6, 0.8}), Chapter(2, {0.7, 0.4, 0.5})},
         HARDEST,
         false,
         "1-3 80 % but 1-2 60 %, 2-3 50 % but 2-2 40 %"},
    };
    for (const Case& c : cases) {
        // The 8 is the number of the table's last chapter, so only cases that hold a chapter 8 can
        // be asked for the last chapter's target.
        const std::optional<TargetCheck> check = Find(CheckCurve(c.chapters, 8), c.target);
        ASSERT_TRUE(check.has_value()) << c.name;
        EXPECT_EQ(check->met, c.met) << c.name << ": " << check->detail;
        EXPECT_NE(check->detail.find(c.detail), std::string::npos)
            << c.name << ": " << check->detail;
    }
}

TEST(DifficultyCurve, APartOfTheTableIsCheckedOnlyForWhatItHolds) {
    // Chapters 3 and 4 include neither the first chapter nor the eighth, so both of those targets
    // are left out rather than reported as broken; the order between the two can still be judged.
    const std::vector<TargetCheck> middle =
        CheckCurve({Chapter(3, {0.7, 0.6}), Chapter(4, {0.6, 0.5})}, 8);
    EXPECT_FALSE(Find(middle, "chapter 1 is won").has_value());
    EXPECT_FALSE(Find(middle, "the last chapter").has_value());
    EXPECT_TRUE(Find(middle, "each chapter is no easier").has_value());

    const std::vector<TargetCheck> one = CheckCurve({Chapter(5, {0.5})}, 8);
    EXPECT_FALSE(Find(one, "each chapter is no easier").has_value()) << "one chapter: no order";
    EXPECT_TRUE(Find(one, "each chapter's last level").has_value());

    // A chapter of bonus rounds alone has no level on the curve and is skipped, also in the order.
    const std::vector<TargetCheck> skipped =
        CheckCurve({Chapter(2, {0.6}), Chapter(3, {}), Chapter(4, {0.62})}, 8);
    // With chapter 3 skipped, chapter 4 is held against chapter 2: 62 % after 60 % is 2 points
    // easier, within the 3 that are allowed.
    EXPECT_TRUE(Find(skipped, "each chapter is no easier")->met);
    EXPECT_TRUE(CheckCurve({}, 8).empty());
}

}  // namespace
