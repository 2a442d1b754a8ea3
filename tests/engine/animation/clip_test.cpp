/*
 * Checks how a clip is read from JSON. The first test compares the channels, length and loop flag
 * with the text, including what is filled in when a field is left out. The second feeds in faulty
 * clips and looks for fragments in the message of the std::invalid_argument, so that whoever edits
 * the data can find the clip, channel and key at fault.
 */
#include "engine/animation/clip.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

TEST(ClipJson, ReadsChannelsPathsAndProperties) {
    // No length is given, so it comes from the last keys: the larger of 0.4 and 0.25. "alpha" is
    // not a transform property, so it becomes a Float channel that keeps the name.
    const Clip clip = Clip::FromJson(nlohmann::json::parse(R"({
        "name": "Jelly", "loop": true,
        "channels": [
            {"property": "scale.y", "curve": [[0, 1], [0.4, 1.2]]},
            {"path": "Icon/Count", "property": "alpha", "curve": [[0, 0], [0.25, 1]]}
        ]})"));
    EXPECT_EQ(clip.Name(), "Jelly");
    EXPECT_TRUE(clip.Loop());
    EXPECT_FLOAT_EQ(clip.Length(), 0.4f);  // from the longest channel
    ASSERT_EQ(clip.Channels().size(), 2u);
    EXPECT_EQ(clip.Channels()[0].property, ClipProperty::ScaleY);
    EXPECT_EQ(clip.Channels()[0].path, "");
    EXPECT_EQ(clip.Channels()[1].property, ClipProperty::Float);
    EXPECT_EQ(clip.Channels()[1].floatName, "alpha");
    EXPECT_EQ(clip.Channels()[1].path, "Icon/Count");
    // 0.125 s is halfway between the keys at 0 and 0.25, hence 0.5.
    EXPECT_FLOAT_EQ(clip.Channels()[1].curve.Evaluate(0.125f), 0.5f);

    // A stated length wins over the keys, whose last time here is 0, and a clip without "loop"
    // plays once.
    const Clip timed = Clip::FromJson(nlohmann::json::parse(
        R"({"name": "Pause", "length": 2, "channels": [{"property": "rotation.z", "curve": [[0, 5]]}]})"));
    EXPECT_FLOAT_EQ(timed.Length(), 2.0f);
    EXPECT_FALSE(timed.Loop());
    EXPECT_EQ(timed.Channels()[0].property, ClipProperty::RotationZ);
}

TEST(ClipJson, ErrorsNameTheClipTheChannelAndTheFault) {
    struct Case {
        const char* json;
        std::vector<std::string> fragments;
    };
    // Every fragment of a case must occur in the message. Misspelt fields such as "lenght" are
    // refused by name, not skipped, and for "postion.x" the message must also offer the valid
    // spelling.
    const Case cases[] = {
        {R"({"channels": []})", {"lacks \"name\""}},
        {R"({"name": "A"})", {"clip \"A\"", "lacks \"channels\""}},
        {R"({"name": "A", "lenght": 1, "channels": []})", {"clip \"A\"", "\"lenght\""}},
        {R"({"name": "A", "channels": [{"property": "postion.x", "curve": [[0, 1]]}]})",
         {"clip \"A\" channel 0", "\"postion.x\"", "position.x"}},
        {R"({"name": "A", "channels": [{"property": "scale.x"}]})",
         {"channel 0", "lacks \"curve\""}},
        {R"({"name": "A", "channels": [{"property": "scale.x", "curve": [[1, 0], [0, 1]]}]})",
         {"clip \"A\" channel 0 curve", "key 1", "time order"}},
        {R"({"name": "A", "length": -1, "channels": []})", {"clip \"A\"", "length"}},
    };
    for (const Case& c : cases) {
        try {
            Clip::FromJson(nlohmann::json::parse(c.json));
            // ADD_FAILURE does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const std::invalid_argument& error) {
            for (const std::string& fragment : c.fragments) {
                EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos)
                    << "message \"" << error.what() << "\" lacks \"" << fragment << "\"";
            }
        }
    }
}

}  // namespace
}  // namespace engine
