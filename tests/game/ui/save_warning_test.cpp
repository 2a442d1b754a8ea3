// The strip that tells the player their progress is not being kept, for as long as the store
// says so, and has the store try again meanwhile.
#include "game/ui/save_warning.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/null_audio_device.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/time/local_date_source.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"

namespace game {
namespace {

// A store whose saves fail while it has a problem, and that counts the tries.
class FailingStore final : public engine::KeyValueStore {
public:
    std::string problem;
    int retries = 0;

    int GetInt(std::string_view key, int value) const override { return kept.GetInt(key, value); }
    void SetInt(std::string_view key, int value) override { kept.SetInt(key, value); }
    std::string GetString(std::string_view key, std::string_view value) const override {
        return kept.GetString(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        kept.SetString(key, value);
    }
    void Commit(const engine::KeyValueBatch& batch) override { kept.Commit(batch); }
    bool HasKey(std::string_view key) const override { return kept.HasKey(key); }
    std::string_view SaveProblem() const override { return problem; }
    void RetrySave() override { ++retries; }

private:
    engine::MemoryKeyValueStore kept;
};

class SaveWarningTest : public ::testing::Test {
protected:
    // Runs frames of 1/60 s for the seconds of real time.
    void Play(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
            realTime += 1.0 / 60.0;
            game.Assembly().Scene().RunFrame(1.0f / 60.0f, realTime);
        }
    }
    bool StripShown() {
        const engine::Node* strip = game.Assembly().Interface().root.Find("saveWarning");
        return strip != nullptr && strip->Find("strip")->ActiveInHierarchy();
    }

    FailingStore store;
    double realTime = 0.0;
    engine::NullAudioDevice audio{[this] { return realTime; }};
    engine::FixedLocalDate today{{2024, 5, 1}};
    Game game{ASSETS_DIR "/scene.json", ASSETS_DIR "/levels.json", store, today, audio};
};

TEST_F(SaveWarningTest, ShowsWhileTheStoreCannotSaveAndHasItTryAgain) {
    Play(1.0);
    EXPECT_EQ(game.SaveNotice().Shown(), "");
    EXPECT_FALSE(StripShown());

    store.problem = "the disk is full";
    Play(1.0 / 60.0);
    EXPECT_EQ(game.SaveNotice().Shown(), "Progress can't be saved: the disk is full");
    EXPECT_TRUE(StripShown());
    Play(10.0);
    EXPECT_EQ(store.retries, 3) << "every 3 s of real time";

    store.problem.clear();
    Play(1.0 / 60.0);
    EXPECT_EQ(game.SaveNotice().Shown(), "");
    EXPECT_FALSE(StripShown());
    Play(10.0);
    EXPECT_EQ(store.retries, 3) << "nothing to try again";
}

}  // namespace
}  // namespace game
