// The game's own scene data with one value spoiled: the game refuses to start, naming the scene
// file and the key, before anything is built from the value.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/null_audio_device.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/time/local_date_source.h"
#include "game/assembly/game_setup.h"
#include "game/scene_data/scene_values.h"
#include "tests/support/temporary_folder.h"

namespace game {
namespace {

using ::testing::HasSubstr;

struct Spoiled {
    const char* pointer;  // where, as a JSON pointer into the scene data
    const char* value;    // what is written there, as JSON
    const char* told;
};

class SceneDataErrors : public ::testing::TestWithParam<Spoiled> {};

TEST_P(SceneDataErrors, NameTheFileAndTheKey) {
    nlohmann::json scene;
    std::ifstream(ASSETS_DIR "/scene.json") >> scene;
    scene[nlohmann::json::json_pointer(GetParam().pointer)] =
        nlohmann::json::parse(GetParam().value);
    engine::TemporaryFolder folder;
    const std::string path = (folder.Path() / "scene.json").string();
    std::ofstream(path) << scene.dump();

    engine::MemoryKeyValueStore store;
    const engine::FixedLocalDate date{{2024, 5, 1}};
    engine::NullAudioDevice audio{[] { return 0.0; }};
    try {
        Game game(path, ASSETS_DIR "/levels.json", store, date, audio);
        FAIL() << "the game was built";
    } catch (const SceneDataError& error) {
        EXPECT_THAT(error.what(), HasSubstr(path + ": "));
        EXPECT_THAT(error.what(), HasSubstr(GetParam().told));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, SceneDataErrors,
    ::testing::Values(
        // Once "layer is none", from deep in the start-up.
        Spoiled{"/layers/controlled", "[]",
                "\"layers.controlled\" should be a list of at least one layer number"},
        // Once minutes of building cells, or std::vector's length error.
        Spoiled{"/board/crs", "[100000, 100000]",
                "\"board.crs\" should be two integers [x, y], each from 1 to 64"},
        // Once blamed on the first row of the level table.
        Spoiled{"/board/mapGroups", "[]", "\"board.mapGroups\" should be a list of map groups"},
        Spoiled{"/board/mapGroups/0/maps", "[]",
                "\"board.mapGroups\" should be a list of map groups"},
        // Found by the scene data's fuzz target: walls or a drag ground without thickness were
        // refused by the physics with a message that named no file and no key.
        Spoiled{"/world/sizeO", "[6.4, 5, 19.5]",
                "\"world.sizeO\" should be above sizeI on every axis"},
        Spoiled{"/world/dragGroundSize", "0",
                "\"world.dragGroundSize\" should be a number from 1 to 100000"}),
    [](const ::testing::TestParamInfo<Spoiled>& spoiled) {
        std::string name = spoiled.param.pointer;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

}  // namespace
}  // namespace game
