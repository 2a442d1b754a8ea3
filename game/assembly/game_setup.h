#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/flow/analytics.h"
#include "game/flow/level_select.h"
#include "game/flow/settings_controls.h"
#include "game/flow/social_sdk.h"
#include "game/flow/volume_controls.h"
#include "game/levels/level_manager.h"
#include "game/player/audio_settings.h"
#include "game/player/game_settings.h"
#include "game/player/player_manager.h"

namespace engine {
class AudioDevice;
class KeyValueStore;
class LocalDateSource;
}  // namespace engine

namespace game {

class DailyPlay;
class GameController;
class GameAssembly;
class SaveWarning;
class UIManager;
struct UiObjects;

// One run of the game, wired: the scene built from the scene data, the player data over the
// store, the player's volumes and settings over the store (applied at once, changed on the
// settings screen, whose credits come from the "credits" folder beside the scene data), the
// level table, the GameController with every reference it needs, and the level map's part of the
// flow (LevelSelect), the home screen's daily level (DailyPlay, from "daily.json" beside the scene
// data), and the strip that says when progress cannot be saved. The controller
// starts everything in the first frame (its Start). The app brings the devices: the store, the
// local date, the audio device, and the analytics sink (Events().SetSink).
//
// Besides its scene sections, the scene data may hold "player" (initGold, powerPrice,
// powerLimit, refillMinutes), "levels" (goldPrice, golderPrice, easyThreshold, hardThreshold) and
// "stars" (the fields of StarRules: the margins of three and two stars, the par of a row without
// "Par"; and WinReward's replayGoldPerStar, what a replay pays for each star it adds).
class Game {
public:
    // store, date and audio must outlive the game. With debugPanel the developer's panel is built
    // and wired to the player data and the level table.
    Game(const std::string& scenePath, const std::string& levelsPath, engine::KeyValueStore& store,
         const engine::LocalDateSource& date, engine::AudioDevice& audio, bool debugPanel = false);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameAssembly& Assembly() { return *assembly_; }
    GameController& Controller() { return *controller_; }
    PlayerManager& Player() { return player_; }
    AudioSettings& Volumes() { return volumes_; }
    GameSettings& Settings() { return settings_; }
    LevelManager& Levels() { return levels_; }
    DailyPlay& Daily() { return *daily_; }
    // Where the game's analytics events go; the app sets its sink before the first frame.
    Analytics& Events() { return analytics_; }
    UIManager& Ui();
    // Says on every screen when the store cannot keep the progress.
    const SaveWarning& SaveNotice() const { return *saveWarning_; }

private:
    // The settings screen's buttons, reset and credits; the settings applied as saved.
    void WireSettings(const UiObjects& ui, GameController& controller,
                      const std::string& scenePath);
    // The home screen's daily level, from the days shipped at dailyPath.
    void WireDaily(const UiObjects& ui, GameController& controller,
                   const engine::LocalDateSource& date, const std::filesystem::path& dailyPath);

    // Declared before the scene, which refers to them, so that they go after it.
    Analytics analytics_;
    SocialSdk social_;
    PlayerManager player_;
    AudioSettings volumes_;
    GameSettings settings_;
    LevelManager levels_;
    std::unique_ptr<VolumeControls> volumeControls_;      // its buttons' listeners call it
    std::unique_ptr<SettingsControls> settingsControls_;  // and so the settings'
    std::unique_ptr<LevelSelect> levelSelect_;            // and so the level map's
    std::unique_ptr<GameAssembly> assembly_;
    GameController* controller_ = nullptr;
    SaveWarning* saveWarning_ = nullptr;
    DailyPlay* daily_ = nullptr;
};

}  // namespace game
