/*
 * Checks curves made of keys with a time, a value and an in and out tangent, evaluated by Hermite
 * interpolation between neighbouring keys. The first tests build curves directly and compare
 * values worked out by hand, both between the keys and beyond the ends. The JSON tests cover the
 * accepted forms of a key and the tangents filled in when a key gives none. Faulty keys raise
 * std::invalid_argument, whether they come from code or from JSON.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Throws std::invalid_argument whose message holds every one of the fragments.
void ExpectParseError(const nlohmann::json& json, std::initializer_list<std::string> fragments) {
    try {
        // The second argument names the curve in messages, so a case can check that the error
        // starts from something the reader can find.
        Curve::FromJson(json, "curve \"pull\"");
        ADD_FAILURE() << "no error for " << json.dump();
    } catch (const std::invalid_argument& error) {
        for (const std::string& fragment : fragments) {
            EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos)
                << "message \"" << error.what() << "\" lacks \"" << fragment << "\"";
        }
    }
}

TEST(Curve, HermiteBetweenKeysScalesTangentsByTheInterval) {
    // Over a 2 s segment an out-tangent of 2 per second weighs in as 2 * 2 at s = 0.5:
    // h10(0.5) * 4 + h01(0.5) * 1 = 0.125 * 4 + 0.5 = 1.
    const Curve curve({{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
    // s = 0.25: h10 = 0.140625, h01 = 0.15625.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.140625f * 4.0f + 0.15625f);
}

TEST(Curve, FlatTangentsPassTheMidpointAndHoldBeyondTheEnds) {
    // With flat tangents the middle of a segment is the mean of its two values: (2 + 6) / 2 = 4 at
    // 2 s and (6 + 0) / 2 = 3 at 3.5 s. Before the first key and after the last, the value of that
    // key holds.
    const Curve curve(
        {{1.0f, 2.0f, 0.0f, 0.0f}, {3.0f, 6.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f, 0.0f}});
    struct Case {
        float time;
        float value;
    };
    for (const Case& c : {Case{-5.0f, 2.0f}, Case{1.0f, 2.0f}, Case{2.0f, 4.0f}, Case{3.0f, 6.0f},
                          Case{3.5f, 3.0f}, Case{4.0f, 0.0f}, Case{100.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time << " s";
    }
}

TEST(Curve, OneKeyIsConstantAndNoKeysGivesZero) {
    // The tangents 3 and -3 must have no effect, since a single key has no segment to bend.
    const Curve one({{0.5f, 7.0f, 3.0f, -3.0f}});
    EXPECT_FLOAT_EQ(one.Evaluate(0.0f), 7.0f);
    EXPECT_FLOAT_EQ(one.Evaluate(9.0f), 7.0f);
    EXPECT_FLOAT_EQ(Curve().Evaluate(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Curve::Constant(4.0f).Evaluate(12.0f), 4.0f);
}

TEST(Curve, LastKeyTimeIsTheTimeOfTheLastKey) {
    const Curve curve({{0.0f, 0.0f}, {0.3f, 1.0f}, {0.5f, 0.0f}});
    EXPECT_FLOAT_EQ(curve.LastKeyTime(), 0.5f);
    // An empty curve has a value, 0, but no last key, so asking for that key's time is an error.
    EXPECT_THROW(Curve().LastKeyTime(), std::logic_error);
}

TEST(Curve, KeysMustBeInIncreasingTimeOrder) {
    EXPECT_THROW(Curve({{0.5f, 0.0f}, {0.2f, 1.0f}}), std::invalid_argument);
    // Equal times are refused as well: the segment between them would have no length to
    // interpolate over.
    EXPECT_THROW(Curve({{0.5f, 0.0f}, {0.5f, 1.0f}}), std::invalid_argument);
}

TEST(Curve, HelpersGoFromZeroToOneOverTheDuration) {
    const Curve linear = Curve::Linear(2.0f);
    // Without values given, the line runs from 0 to 1, so 0.5 s of 2 s gives 0.25.
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 0.75f);
    EXPECT_FLOAT_EQ(linear.LastKeyTime(), 2.0f);

    const Curve ease = Curve::EaseInOut(2.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(1.0f), 0.5f);
    // The right side is 0.1 * 1, the height of a straight line at 0.2 s of 2 s. The ease must lie
    // below it there and above the line's 0.9 at 1.8 s.
    EXPECT_LT(ease.Evaluate(0.2f), 0.1f * linear.Evaluate(2.0f));  // slow start
    EXPECT_GT(ease.Evaluate(1.8f), 0.9f);                          // slow end
    EXPECT_THROW(Curve::Linear(0.0f), std::invalid_argument);
}

TEST(CurveJson, PairsMakeStraightLinesBetweenKeys) {
    const Curve curve = Curve::FromJson(nlohmann::json::parse("[[0, 0], [1, 2], [2, 0]]"));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1.0f);
    // A pair takes its tangents from the lines on either side. The middle key arrives with slope
    // (2 - 0) / 1 = 2 and leaves with (0 - 2) / 1 = -2, which keeps the corner sharp.
    EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, 2.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[1].outTangent, -2.0f);
}

TEST(CurveJson, ObjectsAndQuadruplesGiveTheirTangents) {
    const Curve objects = Curve::FromJson(
        nlohmann::json::parse(R"([{"t": 0, "v": 0, "out": 2}, {"t": 2, "v": 1, "in": 0}])"));
    // The first key has no line before it, so its missing in-tangent takes the slope of the line
    // after it: (1 - 0) / (2 - 0) = 0.5.
    EXPECT_EQ(objects.Keys()[0], (Keyframe{0.0f, 0.0f, 0.5f, 2.0f}));  // in left out: line slope
    EXPECT_FLOAT_EQ(objects.Evaluate(1.0f), 1.0f);

    // Four numbers are time, value, in-tangent and out-tangent. The last 0.5 equals the slope
    // filled in for the "out" left out of the second object above.
    const Curve quadruples =
        Curve::FromJson(nlohmann::json::parse("[[0, 0, 0.5, 2], [2, 1, 0, 0.5]]"));
    EXPECT_EQ(quadruples.Keys(), objects.Keys());
}

TEST(CurveJson, ErrorsSayWhichKeyIsWrongAndHow) {
    using nlohmann::json;
    // Keys are counted from 0 in the messages. An order fault names the later key and both times,
    // and a key of three numbers is refused because it is neither a pair nor a quadruple.
    ExpectParseError(json::parse(R"({"t": 0})"), {"curve \"pull\"", "array of keys"});
    ExpectParseError(json::array(), {"no keys"});
    ExpectParseError(json::parse(R"([{"t": 0, "v": 1}, {"t": 1}])"), {"key 1", "lacks \"v\""});
    ExpectParseError(json::parse(R"([{"t": 0, "v": 1, "speed": 2}])"), {"key 0", "\"speed\""});
    ExpectParseError(json::parse("[[0, 0], [0.5, 1], [0.2, 0]]"),
                     {"key 2", "time order", "0.2", "0.5"});
    ExpectParseError(json::parse(R"([[0, 0], ["1", 2]])"), {"key 1 time", "number", "\"1\""});
    ExpectParseError(json::parse("[[0, 0], [1, 2, 3]]"), {"key 1", "[time, value]"});
    ExpectParseError(json::parse("[[0, 0], 5]"), {"key 1", "5"});
}

}  // namespace
}  // namespace engine
