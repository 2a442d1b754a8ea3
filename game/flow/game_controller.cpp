#include "game/flow/game_controller.h"

#include <limits>
#include <string>

#include "engine/core/random.h"
#include "engine/physics/scene/physics_scene.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/board/build_board.h"
#include "game/board/map_manager.h"
#include "game/common/layer_manager.h"
#include "game/effects/effect_manager.h"
#include "game/flow/analytics.h"
#include "game/flow/social_sdk.h"
#include "game/levels/level_manager.h"
#include "game/player/player_manager.h"
#include "game/shooting/help_view.h"
#include "game/shooting/shooter.h"
#include "game/ui/popups/win_stars.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {

GameController::GameController(const Parts& parts)
    : layers_(parts.layers),
      effects_(parts.effects),
      vehicleContainer_(parts.vehicleContainer),
      analytics_(parts.analytics),
      social_(parts.social),
      player_(parts.player),
      levels_(parts.levels),
      vehicles_(parts.vehicles),
      board_(parts.board),
      ui_(parts.ui),
      shooter_(parts.shooter),
      physics_(parts.physics),
      help_(parts.help),
      pauseButton_(parts.pauseButton),
      starRules_(parts.starRules),
      winReward_(parts.winReward),
      resultStars_(parts.resultStars),
      turns_({parts.levels, plan_, parts.vehicles, parts.vehicleContainer, parts.ui, parts.camera,
              parts.shooter, parts.help, parts.pauseButton, parts.nextVehicle}),
      shopScreen_(parts.ui),
      shop_({parts.player, shopScreen_, parts.buyPowerButton, parts.buyPowerConfirmButton, *this,
             [this] { analytics_.Send("buyFood", "chapter", std::to_string(player_.Level())); }}),
      tips_({parts.player, parts.ui, parts.help, parts.shooter, parts.tipButtons,
             [this] { BeginTurns(); }}),
      clock_(*this, parts.analytics),
      hints_({parts.player, parts.vehicleContainer, parts.hint}) {}

void GameController::SetListener(GameFlowListener* listener) {
    listener_ = listener;
    turns_.SetListener(listener);
}

void GameController::Start() {
    layers_.Init();
    effects_.Init();
    const int n = vehicles_.VehicleTypeCount();
    vehicleContainer_.Init(n);
    player_.Init();
    // The board's bounds let the table be refused at start-up rather than in the middle of a
    // level when it names a map, a column place or more starting vehicles than the board has.
    LevelSceneBounds bounds = SceneBoundsOf(board_);
    bounds.goalSlots = ui_.GoalSlots();
    bounds.powerLimit = player_.PowerLimit();
    // A saved level beyond the table (a shorter table than the player progressed in) starts
    // play at the first level and stays saved, for when the longer table comes back.
    levels_.Init(n, player_.Level(), bounds);
    player_.TellLevelBeyond(levels_.LevelCount());
    board_.Init();
    ui_.Init(
        levels_.CurrentLevelNumber(), player_.Gold(), player_.Power(), n,
        [this] { return OnStartAnimBegin(); }, [this] { OnStartAnimFinish(); });
    shooter_.Init();
    help_.Clear();

    shop_.Listen();
    tips_.Listen();

    if (!social_.IsInitialized()) {
        social_.Initialize();
    }
    clock_.Start();
}

void GameController::Update() {
    if (levelRunning_) {
        hints_.Update();
    }
    recorder_.Frame();
    const TurnState before = turns_.State();
    const int shotsBefore = turns_.Shots();
    const TurnOutcome outcome = turns_.Update(scene());
    RecordTurn(before, shotsBefore);
    switch (outcome) {
        case TurnOutcome::Won:
            SetVictory();
            break;
        case TurnOutcome::Lost:
            SetFail();
            break;
        case TurnOutcome::Playing:
            break;
    }
}

bool GameController::OnStartAnimBegin() {
    shooter_.Clear();
    vehicleContainer_.Clear();
    const std::string level = std::to_string(PlayedLevel());
    plan_ = levels_.Build();
    if (!shop_.CoverLevelStart(plan_.power)) {
        analytics_.Send("noFood", "chapter", level);
        return false;
    }
    StartLevelAfresh();
    clock_.StartLevel();
    hints_.Hide();
    analytics_.Send("gameStart", "chapter", level);
    effects_.PlayLevelStart();
    player_.DecreasePower(plan_.power);
    ui_.SetPower(player_.Power());
    shop_.ShowRefillCountdown();
    board_.Build(plan_.board);
    if (plan_.hasGold) {
        board_.BuildGold();
    }
    ui_.Build(levels_.CurrentLevelNumber(), levels_.Stage(), levels_.GetStageCount(), plan_);
    turns_.Reset();
    SpawnStartingVehicles();
    levelRunning_ = true;
    // The level may be paused from its start animation on, as it looks ready to be.
    pauseButton_.interactable = true;
    if (listener_ != nullptr) {
        listener_->OnLevelStart(levels_.Chapter(), levels_.Stage(), PlayedLevel());
    }
    return true;
}

void GameController::StartLevelAfresh() {
    // The last level's board leaves first, so that the physics world holds only what stands for
    // good (the ground, the walls, the explosion area) when it is made as new.
    board_.Clear();
    physics_.World().Renew();
    engine::Random& random = scene().random();
    const std::uint64_t seed =
        nextLevelSeed_
            ? *nextLevelSeed_
            : static_cast<std::uint64_t>(random.Range(0, std::numeric_limits<int>::max()));
    nextLevelSeed_.reset();
    random.Seed(seed);
    // The free cells are drawn from a fresh order, as at start-up, not from the last level's.
    board_.Init();
    recorder_.StartLevel(ReplayLevel{PlayedLevel(), std::nullopt}, levels_.Tier(), seed);
}

void GameController::RecordTurn(TurnState before, int shotsBefore) {
    const TurnState now = turns_.State();
    if (before == TurnState::Find && now == TurnState::Drag) {
        recorder_.TakeVehicle();
    } else if (before == TurnState::Drag && turns_.Shots() > shotsBefore) {
        recorder_.Shoot(shooter_.AimSteps(), shooter_.PullSteps());
    } else if (before == TurnState::Drag && now == TurnState::Find) {
        recorder_.CancelDrag();
    }
}

void GameController::SpawnStartingVehicles() {
    const std::vector<glm::vec3> positions = board_.GetRandomPos(plan_.StartingVehicleCount());
    std::size_t a = 0;
    for (const StartingVehicles& vehicles : plan_.startingVehicles) {
        for (int k = 0; k < vehicles.count; ++k) {
            vehicles_.SpawnUncontrolledVehicle(vehicles.grade, positions[a]);
            ++a;
        }
    }
}

void GameController::OnStartAnimFinish() {
    turns_.PrepareAim();
    if (tips_.ShowDue(plan_)) {
        recorder_.ShowTip();
        // The tip covers the pause button until its OK opens play.
        pauseButton_.interactable = false;
    } else {
        BeginTurns();
    }
}

void GameController::BeginTurns() {
    if (plan_.hasGolder) {
        board_.BuildGolder();
    }
    if (plan_.hasCart) {
        board_.BuildCart();
    }
    turns_.Open();
    recorder_.OpenPlay();
    hints_.OnPlayOpen(levels_.Chapter() == 0 && levels_.Stage() == 0, plan_);
}

void GameController::SetVictory() {
    const int won = PlayedLevel();
    levels_.RecordResult(true);
    StarAward stars = RateWin(won);
    const std::string wonLevel = std::to_string(won);
    // Only a win of the level reached moves progress: not a level replayed from the level map,
    // nor one played while the saved level lies beyond the table.
    const bool replay = won != player_.Level();
    // A level below the level reached was won, in a save from before stars too; the table's last
    // level, which stays the level reached, was won once it has stars.
    const int bestBefore = player_.Stars().Best(won);
    const int reward = winReward_.Paid(
        plan_.RewardFor(vehicleContainer_.GoldCount(), vehicleContainer_.GolderCount()),
        won < player_.Level() || bestBefore > 0, bestBefore, stars.stars);
    const bool hasNextLevel = levels_.SetNextLevel();
    stars.best = player_.WinLevel(reward, hasNextLevel && !replay, won, stars.stars);
    for (WinStars* shown : resultStars_) {
        shown->Set(won, stars.stars);
    }
    ui_.SetGold(player_.Gold());
    analytics_.Send("gameWin", "chapter", wonLevel, "chapterTime",
                    std::to_string(clock_.LevelSeconds()));
    levelRunning_ = false;
    hints_.Hide();
    if (listener_ != nullptr) {
        listener_->OnVictory(reward);
        listener_->OnStars(stars);
    }
    const std::optional<ReplayCode> code = recorder_.Win(stars.stars);
    lastWinCode_ = code ? EncodeReplayCode(*code) : std::string();
    if (listener_ != nullptr && code) {
        listener_->OnReplayCode(lastWinCode_);
    }
    ui_.OfferShare(lastWinCode_);
    if (hasNextLevel) {
        if (!replay) {
            ui_.SetHomeLevel(levels_.CurrentLevelNumber());
        }
        ui_.ShowWin(reward);
    } else {
        ui_.ShowFinish(reward);
    }
}

int GameController::PlayedLevel() const {
    int level = 0;
    levels_.GetLevel(levels_.Chapter(), levels_.Stage(), level);
    return level;
}

StarAward GameController::RateWin(int level) const {
    StarAward award;
    award.level = level;
    award.shots = turns_.Shots();
    award.par = starRules_.ParOf(levels_.CurrentLevel(), plan_.wonWhenStepsRunOut);
    award.stars = starRules_.StarsFor(award.shots, award.par);
    return award;
}

void GameController::SetFail() {
    levels_.RecordResult(false);
    ui_.SetGoalsLeft(vehicleContainer_.RemainGrades(), vehicleContainer_.ComposeGrades());
    ui_.ShowFail(plan_.power);
    analytics_.Send("gameLose", "chapter", std::to_string(PlayedLevel()));
    levelRunning_ = false;
    hints_.Hide();
    if (listener_ != nullptr) {
        listener_->OnFail();
    }
}

void GameController::RestartLevel() {
    LeaveLevel();
    ui_.ShowHome(true);
    ui_.Replay();
}

void GameController::LeaveToHome() {
    LeaveLevel();
    ui_.ShowHome(true);
}

void GameController::ResetProgress() {
    if (levelRunning_) {
        LeaveLevel();
    }
    player_.StartAfresh();
    levels_.SetLevel(0, 0);
    levels_.SetTier(1);
    ui_.SetHomeLevel(levels_.CurrentLevelNumber());
    ui_.SetGold(player_.Gold());
    ui_.SetPower(player_.Power());
    shop_.ShowRefillCountdown();
    ui_.ShowHome(true);
}

void GameController::LeaveLevel() {
    ui_.StopStartAnim();
    turns_.Stop();
    levelRunning_ = false;
    hints_.Hide();
    shooter_.Clear();
    vehicleContainer_.Clear();
    // The same board again, without the cart, the carriers and the gold of the run.
    board_.Build(plan_.board);
}

}  // namespace game
