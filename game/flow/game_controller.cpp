#include "game/flow/game_controller.h"

#include <string>

#include "engine/scene/timed_calls.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/board/board_scene.h"
#include "game/board/map_manager.h"
#include "game/common/layer_manager.h"
#include "game/effects/effect_manager.h"
#include "game/flow/analytics.h"
#include "game/flow/social_sdk.h"
#include "game/levels/level_manager.h"
#include "game/player/player_manager.h"
#include "game/player/refill_countdown.h"
#include "game/shooting/help_renderer.h"
#include "game/shooting/shooter.h"
#include "game/ui/popup_renderer.h"
#include "game/ui/ui_manager.h"
#include "game/ui/win_stars.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {
namespace {

constexpr double LOGIN_DELAY = 1.0;       // seconds of game time after start-up
constexpr double PLAY_TIME_PERIOD = 1.0;  // seconds of game time per play-time count
constexpr double COUNTDOWN_PERIOD = 1.0;  // seconds of real time between refill countdown lines
constexpr const char* NO_GASOLINE = "NO GASOLINE";

void OnClick(engine::Button* button, std::function<void()> handler) {
    if (button != nullptr) {
        button->AddListener(std::move(handler));
    }
}

}  // namespace

void GameController::Start() {
    layers_.Init();
    effects_.Init();
    const int n = vm->VehicleTypeCount();
    vehicles_.Init(n);
    pm->Init();
    // The board's bounds let the table be refused at start-up rather than in the middle of a
    // level when it names a map, a column place or more starting vehicles than the board has.
    LevelSceneBounds bounds = SceneBoundsOf(*mm);
    bounds.goalSlots = um->GoalSlots();
    bounds.powerLimit = pm->PowerLimit();
    lm->Init(n, pm->Level(), bounds);
    if (pm->KeepLevelBelow(lm->LevelCount())) {
        lm->SetLastLevel();
    }
    mm->Init();
    um->Init(
        lm->Chapter(), pm->Gold(), pm->Power(), n, [this] { return OnStartAnimBegin(); },
        [this] { OnStartAnimFinsh(); });
    shooter->Init();
    help->Clear();

    OnClick(buyPowerBtn, [this] { OnBuyPowerBtnClick(); });
    OnClick(buyPowerSureBtn, [this] { OnBuyPowerSureBtnClick(); });
    OnClick(dragTipSureBtn, [this] { OnDragTipSureBtnClick(); });
    OnClick(angleTipSureBtn, [this] { OnAngleTipSureBtnClick(); });
    OnClick(stepTipSureBtn, [this] { OnStepTipSureBtnClick(); });
    OnClick(columnTipSureBtn, [this] { OnColumnTipSureBtnClick(); });
    OnClick(goldTipSureBtn, [this] { OnGoldTipSureBtnClick(); });
    OnClick(golderTipSureBtn, [this] { OnGolderTipSureBtnClick(); });

    if (!social_.IsInitialized()) {
        social_.Initialize();
    }
    engine::Invoke(*this, LOGIN_DELAY, [this] { SendAFLogin(); });
    engine::Invoke(*this, PLAY_TIME_PERIOD, [this] { AddPlayTime(); });
}

void GameController::Update() {
    if (updateSM_ != nullptr) {
        (this->*updateSM_)();
    }
}

void GameController::SendAFLogin() {
    analytics_.Send("login");
}

void GameController::AddPlayTime() {
    ++playTime_;
    ++chapterTime_;
    engine::Invoke(*this, PLAY_TIME_PERIOD, [this] { AddPlayTime(); });
}

void GameController::OnApplicationQuit() {
    analytics_.Send("gameClose", "playTime", std::to_string(playTime_));
}

void GameController::OnApplicationPause(bool paused) {
    if (paused) {
        analytics_.Send("gameClose", "playTime", std::to_string(playTime_));
    } else {
        playTime_ = 0;
    }
}

bool GameController::OnStartAnimBegin() {
    shooter->Clear();
    vehicles_.Clear();
    const std::string level = std::to_string(pm->Level());
    // A game left open past the refill's day gets it now, not only at the next start-up.
    ApplyDueRefill();
    plan_ = lm->Build();
    if (pm->Power() < plan_.power) {
        if (pm->Gold() < pm->PowerPrice() * (plan_.power - pm->Power())) {
            um->ShowHome(true);
            um->ShowTip(NO_GASOLINE, RefillCountdownText(pm->SecondsToRefill()));
            if (!countingDown_) {
                StartRoutine(CountDownToRefill());
            }
        } else {
            int power = 0;
            int gold = 0;
            BuyFull(power, gold);
            um->ShowBuyPower(power, gold, true);
        }
        analytics_.Send("noFood", "chapter", level);
        return false;
    }
    chapterTime_ = 0;
    analytics_.Send("gameStart", "chapter", level);
    pm->DecreasePower(plan_.power);
    um->SetPower(pm->Power());
    mm->Build(plan_.board);
    if (plan_.hasGold) {
        mm->BuildGold();
    }
    um->Build(lm->Chapter(), lm->Stage(), lm->GetStageCount(), plan_);
    step_ = plan_.stepLimit;
    nextGrade_ = -1;
    ShowNextGrade(-1);
    shots_ = 0;

    const std::vector<glm::vec3> positions = mm->GetRandomPos(plan_.StartingVehicleCount());
    std::size_t a = 0;
    for (const StartingVehicles& vehicles : plan_.startingVehicles) {
        for (int k = 0; k < vehicles.count; ++k) {
            vm->SpawnUncontrolledVehicle(vehicles.grade, positions[a]);
            ++a;
        }
    }
    levelRunning_ = true;
    if (listener != nullptr) {
        listener->OnLevelStart(lm->Chapter(), lm->Stage(), pm->Level());
    }
    return true;
}

void GameController::OnStartAnimFinsh() {
    updateDragVehicle_ = &GameController::UpdateDragVehicleWithAngle;
    if (lm->Chapter() == 0 && lm->Stage() == 0) {
        updateDragVehicle_ = &GameController::UpdateDragVehicleWithoutAngle;
    }
    ShowDueHand();

    // At most one tip per level start; each flag is saved as its tip opens, so a tip is seen once
    // in the life of the save even if the game is closed before it is confirmed.
    if (plan_.hasColumns && !pm->CheckColumnHelp()) {
        pm->SaveColumnHelp(true);
        um->ShowColumnTip();
    } else if (plan_.hasGold && !pm->CheckGoldHelp()) {
        pm->SaveGoldHelp(true);
        um->ShowGoldTip();
    } else if (plan_.hasGolder && !pm->CheckGolderHelp()) {
        pm->SaveGolderHelp(true);
        um->ShowGolderTip();
    } else if (plan_.stepLimit <= 0 || plan_.hasGold || plan_.hasGolder || pm->CheckStepHelp()) {
        BeginTurns();
    } else {
        um->ShowStepTip(plan_.stepLimit);
        pm->SaveStepHelp(true);
    }
}

void GameController::ApplyDueRefill() {
    if (pm->SecondsToRefill() == 0) {
        pm->CheckReward();
        um->SetPower(pm->Power());
    }
}

engine::Routine GameController::CountDownToRefill() {
    const PopupRenderer& popup = um->popup;
    countingDown_ = true;
    for (;;) {
        co_await engine::WaitRealSeconds{COUNTDOWN_PERIOD};
        // It ends with the tip.
        if (popup.CurtShow() != &popup.tip || popup.tipTitleText.text != NO_GASOLINE) {
            break;
        }
        if (pm->SecondsToRefill() == 0) {
            // The refill has come: the tip has nothing left to say.
            ApplyDueRefill();
            um->popup.Hide();
            break;
        }
        popup.tipContentText.text = RefillCountdownText(pm->SecondsToRefill());
    }
    countingDown_ = false;
}

void GameController::ShowDueHand() {
    if (lm->Chapter() == 0 && lm->Stage() == 0) {
        help->ShowDragHelp(shooter->GetSpawnPosition());
    } else if (lm->Chapter() == 0 && lm->Stage() == 1) {
        help->ShowAngleHelp(shooter->GetSpawnPosition());
    }
}

void GameController::OnStartPlay() {
    if (plan_.hasGolder) {
        mm->BuildGolder();
    }
    if (plan_.hasCart) {
        mm->BuildCart();
    }
}

void GameController::BeginTurns() {
    OnStartPlay();
    SetState(&GameController::UpdateSMSpawnShootVehicle);
}

void GameController::SetVictory() {
    ShowNextGrade(-1);
    const VehicleContainer& container = vehicles_;
    const int reward = plan_.RewardFor(container.GoldCount(), container.GolderCount());
    int won = 0;
    lm->GetLevel(lm->Chapter(), lm->Stage(), won);
    lm->RecordResult(true);
    StarAward stars = RateWin(won);
    const std::string wonLevel = std::to_string(pm->Level());
    // A level below the level reached, replayed from the level map, moves no progress.
    int reachedChapter = 0;
    int reachedStage = 0;
    const bool replay =
        won < pm->Level() && lm->GetChapterStage(pm->Level(), reachedChapter, reachedStage);
    const bool hasNextLevel = lm->SetNextLevel();
    stars.best = pm->WinLevel(reward, hasNextLevel && !replay, won, stars.stars);
    for (WinStars* shown : resultStars) {
        shown->Set(won, stars.stars);
    }
    um->SetGold(pm->Gold());
    analytics_.Send("gameWin", "chapter", wonLevel, "chapterTime", std::to_string(chapterTime_));
    levelRunning_ = false;
    if (listener != nullptr) {
        listener->OnVictory(reward);
        listener->OnStars(stars);
    }
    if (hasNextLevel) {
        if (!replay) {
            um->SetHomeLevel(lm->Chapter());
        }
        um->ShowWin(reward);
    } else {
        um->ShowFinish(reward);
    }
}

StarAward GameController::RateWin(int level) const {
    StarAward award;
    award.level = level;
    award.shots = shots_;
    award.par = starRules.ParOf(lm->CurrentLevel(), plan_.wonWhenStepsRunOut);
    award.stars = starRules.StarsFor(shots_, award.par);
    return award;
}

void GameController::SetFail() {
    ShowNextGrade(-1);
    lm->RecordResult(false);
    um->ShowFail(plan_.power);
    analytics_.Send("gameLose", "chapter", std::to_string(pm->Level()));
    levelRunning_ = false;
    if (listener != nullptr) {
        listener->OnFail();
    }
}

void GameController::RestartLevel() {
    LeaveLevel();
    um->ShowHome(true);
    um->Replay();
}

void GameController::LeaveToHome() {
    LeaveLevel();
    um->ShowHome(true);
}

void GameController::LeaveLevel() {
    SetState(nullptr);
    levelRunning_ = false;
    help->Clear();
    shooter->Clear();
    vehicles_.Clear();
    // The same board again, without the cart, the carriers and the gold of the run.
    mm->Build(plan_.board);
}

void GameController::SetState(TurnState state) {
    if (pauseBtn != nullptr) {
        pauseBtn->interactable = state != nullptr;
    }
    if (state == updateSM_) {
        return;
    }
    updateSM_ = state;
    if (listener != nullptr) {
        listener->OnStateChange(StateName(state));
    }
}

std::string_view GameController::StateName(TurnState state) {
    if (state == &GameController::UpdateSMSpawnShootVehicle) {
        return "UpdateSMSpawnShootVehicle";
    }
    if (state == &GameController::UpdateSMFindShootVehicle) {
        return "UpdateSMFindShootVehicle";
    }
    if (state == &GameController::UpdateSMDragShootVehicle) {
        return "UpdateSMDragShootVehicle";
    }
    if (state == &GameController::UpdateSMCheckUncontrolVehicle) {
        return "UpdateSMCheckUncontrolVehicle";
    }
    return "";
}

}  // namespace game
