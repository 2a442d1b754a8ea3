// Any bytes as the scene data: the game is built from them with the real level table and runs
// its first frames (start-up checks the table against the scene). The scene and the table may be
// refused, each with its own error naming the file and the key; anything else is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/scene.h"
#include "game/assembly/game_assembly.h"
#include "game/levels/level_table_error.h"
#include "game/scene_data/scene_values.h"
#include "tests/fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     ("scene-fuzz-" + std::to_string(getpid()) + ".json"))
                                        .string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        fuzz::FuzzGame run{path, ASSETS_DIR "/levels.json"};
        engine::Scene& scene = run.game->Assembly().Scene();
        for (int frame = 1; frame <= 3; ++frame) {
            scene.RunFrame(1.0f / 60.0f, frame / 60.0);
        }
    } catch (const game::SceneDataError&) {
    } catch (const game::LevelTableError&) {
    }
    return 0;
}
