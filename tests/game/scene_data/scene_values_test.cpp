/*
 * Checks typed reads from parsed scene JSON. An absent key gives the caller's default, while a
 * present but unsuitable value, or a missing required one, throws SceneDataError. Child readers
 * extend the dotted path, so the message can name the source and the full key.
 */
#include "game/scene_data/scene_values.h"

#include <gtest/gtest.h>

#include <functional>

namespace game {
namespace {

TEST(SceneValues, AbsentValuesTakeTheirDefaults) {
    const nlohmann::json root = nlohmann::json::parse(R"({"board": {"crs": [5, 7]}})");
    const SceneValues values(root, "scene.json");
    const SceneValues board = values.Child("board");
    EXPECT_EQ(board.IVec2("crs", {1, 1}, 1, 64), glm::ivec2(5, 7));
    EXPECT_EQ(board.Vec2("size", {1, 1}), glm::vec2(1, 1));
    // Child on an absent key still gives a usable reader, so a whole section may be left out.
    EXPECT_EQ(values.Child("missing").Float("speed", 2.5f), 2.5f);
    EXPECT_EQ(values.LayerMask("layers", 4u), 4u);
}

TEST(SceneValues, BadValuesNameTheKeyAndWhatItShouldBe) {
    const nlohmann::json root = nlohmann::json::parse(R"({
        "board": {"crs": [0, 3], "size": "wide", "grades": [{"mass": -1}, 7]},
        "shooter": {"force": [[0, 1], [0.5]], "layer": [40], "pulls": 2.5}
    })");
    const SceneValues values(root, "scene.json");
    struct Case {
        // Held as a callable so that the read throws inside the loop's try, not while the table is
        // built.
        std::function<void()> read;
        std::string fragment;
    };
    // The right shape is not enough: [0, 3] is two integers, but 0 is below the minimum of 1, and
    // 2.5 lies between 1 and 5 but is not whole.
    const std::vector<Case> cases = {
        {[&] {
             values.Child("board").IVec2("crs", {1, 1}, 1, 64);
         },
         "\"board.crs\" should be two integers [x, y], each from 1 to 64; got [0,3]"},
        {[&] {
             values.Child("board").Vec2("size", {1, 1});
         },
         "\"board.size\" should be an array of numbers"},
        {[&] { values.Child("board").Objects("grades"); },
         "\"board.grades[1]\" should be an object"},
        {[&] { values.Child("shooter").Curve("force", engine::Curve()); }, "shooter.force"},
        {[&] { values.Child("shooter").LayerMask("layer", 0); }, "layer numbers from 0 to 31"},
        {[&] { values.Child("shooter").Int("pulls", 1, 1, 5); },
         "\"shooter.pulls\" should be an integer from 1 to 5; got 2.5"},
        {[&] { values.Child("shooter").RequiredString("name"); },
         "\"shooter.name\" should be a text in quotes; it is missing"},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << "no error for " << c.fragment;
        } catch (const SceneDataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos)
                << error.what();
            // rfind from position 0 can match only at the very start, so this tests for a prefix.
            EXPECT_EQ(std::string(error.what()).rfind("scene.json: ", 0), 0u) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
