/*
 * Runs one play of a level from setup to result: it loads speeds, tracks and lives, holds the
 * run's state, counts score and lives, and decides when the run is won or lost. Start calls
 * LevelInit and a second later StartGame, whose ribbon switches the state to Playing on arrival.
 * Removals and lost balls then come in through the scoring, life and skill methods, which report
 * to the HUD and the effects through RunUi and RunFx. The movement timers are kept here once and
 * shared by both tracks.
 */
#include "game/GameManager.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "chain/BallsFactory.h"
#include "chain/GameLogicManager.h"
#include "foundation/MapConfig.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/MeshRenderer.h"
#include "core/Time.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "foundation/PlaqueInterval.h"
#include "foundation/PlayerAssets.h"
#include "foundation/PlayerKey.h"
#include "foundation/PoolManager.h"
#include "foundation/SoundManager.h"
#include "foundation/TimerTools.h"
#include "game/RunFx.h"
#include "game/RunUi.h"

namespace lp {

namespace {

constexpr float kBackSpeed = 50.0f;
constexpr const char* kEndLessTitle = "无尽模式：随着分数增长游戏难度增加";
constexpr const char* kMeteorTemplate = "Prefabs/EffectPrefabs/Effect_Skill_lHuo";
// Points per step. GameFXManager tells a chain from a combo by the value 100, so the two must stay
// different.
constexpr int kChainStep = 100;
constexpr int kComboStep = 20;

std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

GameData& Data() {
    return *GameData::Ins();
}

}  // namespace

// -1 matches none of the daily goals 0 to 4 tested below, so no goal can be met before Start reads
// the real one.
GameManager::GameManager() {
    ReviveDiamondCount = 30;
    EveryDayByModel = -1;
}

void GameManager::SetGameState(GameState state) {
    if (_gameState == state) return;
    _gameState = state;
}

void GameManager::Start() {
    // Fetched before LevelInit, which already uses both. Either may be null; the calls through
    // them are guarded, so the run also works without a HUD or effects.
    gameUiManager = RunUi::Current();
    gameFXManager = RunFx::Current();
    EveryDayByModel = Data().EveryDayByModel();
    _chainNumber = 0;
    _comboNumber = 0;
    ReviveDiamondCount = 30;
    LevelInit();
    // Base seconds of the first three timer slots: half a second per prop level plus 2, so level 4
    // gives 4 s. The array must hold at least five entries, as index 4 is read.
    const std::vector<int> levels = Data().GetPropLevelArr();
    InitStatusTime = {levels[3] * 0.5f + 2, levels[4] * 0.5f + 2, levels[2] * 0.5f + 2};
    Invoke("StartGame", 1.0f, [this] { StartGame(); });
}

// Lives before the Prop1 bonus: a prop level of 2 gives 5. The same number is the refill in
// GameRevive and the cap in AddHealthByEndLess.
int GameManager::StartingLives() const {
    return Data().GetPropLevelArr()[0] + 3;
}

void GameManager::ApplySpeeds(const std::array<float, 2>& speeds) {
    slowSpeed = speeds[0];
    normalSpeed = speeds[1];
    backSpeed = kBackSpeed;
}

void GameManager::LevelInit() {
    LevelData& level = Data().LevelDataIns;
    m_Level = level.m_Level;
    m_NumberOfTrack = level.m_NumberOfTrack();
    // -1 marks a track whose end has not been reported yet; GameSucceed waits until none is left.
    lastOneBallProgress.assign(m_NumberOfTrack, -1.0f);
    m_LifeValue = StartingLives() + (level.Prop1 ? 3 : 0);

    switch (Data().gameModel) {
        case GameModel::EveryDay:
            ApplySpeeds(CommandMethod::LoadLevelBallsSpeedByEveryDay());
            UpdateTitleDisplay(InitTitleByEveryDay());
            Data().SetChallengesNumber(Data().ChallengesNumber() + 1);
            break;
        case GameModel::EndLess:
            Data().SetDifficultyEndLess(0);
            // The HUD may have drawn its marks already, from the tier the last run ended on.
            if (gameUiManager) gameUiManager->UpdateScoreProgress(0);
            ApplySpeeds(CommandMethod::LoadLevelBallsSpeedByEndLess());
            UpdateTitleDisplay(kEndLessTitle);
            Data().SetChallengesNumberByEndLess(Data().ChallengesNumberByEndLess() + 1);
            break;
        case GameModel::CheckPoint:
            // A missing table gives speeds of 0 here; MissingLevelTables finds the gap further
            // down and the level is held back.
            ApplySpeeds(CommandMethod::LoadLevelBallsSpeed().value_or(std::array<float, 2>{}));
            break;
    }

    level.m_BallNumber = CommandMethod::LoadLevelBallsCount().value_or(0);

    const std::string bgPath = "GameMap/Map_Level_" + std::to_string(m_Level);
    if (TexturePtr bg = PoolManager::Ins() ? PoolManager::Ins()->LoadTexture(bgPath) : nullptr) {
        if (LevelBG) LevelBG->InstanceMaterial().mainTexture = bg;
    } else {
        Log::Warning("关卡背景缺失: " + bgPath);
    }

    if (LogicManagers[1]) LogicManagers[1]->gameObject->SetActive(m_NumberOfTrack == 2);

    const std::string base = "MapConfig/Map_" + std::to_string(m_Level);
    PoolManager* pool = PoolManager::Ins();
    // Two-track maps come as a pair: level 20 would load Map_20_A and Map_20_B, a one-track level
    // plain Map_20. Slot 1 is then cleared, because StartGame takes a map there as a sign of a
    // second track.
    if (m_NumberOfTrack == 2) {
        mapConfig[0] = pool ? pool->LoadMapConfigAsset(base + "_A") : nullptr;
        mapConfig[1] = pool ? pool->LoadMapConfigAsset(base + "_B") : nullptr;
    } else {
        mapConfig[0] = pool ? pool->LoadMapConfigAsset(base) : nullptr;
        mapConfig[1] = nullptr;
    }
    // A level without its tracks cannot be played: it stays in Default and nothing moves.
    const bool tracksReady = mapConfig[0] && (m_NumberOfTrack == 1 || mapConfig[1]);
    if (!tracksReady) {
        Log::Error("轨道资源缺失，关卡无法开始: " + base);
        mapConfig = {};
    } else {
        for (int i = 0; i < m_NumberOfTrack; ++i)
            if (LogicManagers[i]) LogicManagers[i]->Init(i, mapConfig[i]);
    }

    levelReady_ = tracksReady;
    // Must follow the Init calls, since the colour check looks at the sequence the factories drew.
    // The other two modes do not test the tables; there, missing tracks alone keep levelReady_
    // false.
    if (Data().gameModel == GameModel::CheckPoint) {
        std::vector<std::string> missing = MissingLevelTables();
        if (!tracksReady) missing.push_back("轨道资源");
        if (!missing.empty()) LevelCannotStart(missing);
    }

    if (gameFXManager) gameFXManager->FXInit();
    gsBehindPoints.clear();
    Log::Info("当前关卡: " + std::to_string(m_Level) + ",球总数: " +
              std::to_string(level.m_BallNumber) + ",当前生命值：" + std::to_string(m_LifeValue));
}

// Collects the gaps under names the log can show, so one message lists them together. The break
// keeps the colour table from being named twice when both tracks lack it.
std::vector<std::string> GameManager::MissingLevelTables() const {
    std::vector<std::string> missing;
    if (!CommandMethod::LoadLevelBallsSpeed()) missing.push_back("速度表");
    if (!CommandMethod::LoadLevelBallsCount()) missing.push_back("球数表");
    if (!CommandMethod::GetStarScore()) missing.push_back("星级分数表");
    // The colour sequence was drawn by the tracks' factories from the colour table.
    for (int i = 0; i < m_NumberOfTrack && i < 2; ++i) {
        const GameLogicManager* logic = LogicManagers[i];
        if (logic && logic->factoryManager && logic->factoryManager->RandomBallColors.empty()) {
            missing.push_back("颜色表");
            break;
        }
    }
    return missing;
}

void GameManager::LevelCannotStart(const std::vector<std::string>& missing) {
    std::string what;
    for (const std::string& m : missing) what += (what.empty() ? "" : "、") + m;
    Log::Error("关卡无法开始: " + std::to_string(m_Level) + "（" + what + "缺失或损坏）");
    // Nothing moves, nothing is scored: the run never leaves Default and the player goes back.
    levelReady_ = false;
    mapConfig = {};
    if (gameUiManager) gameUiManager->LevelCannotStart(kLevelCannotStartText);
}

// Start schedules this whether or not the setup worked, so the readiness test is what keeps a
// broken level in Default. Otherwise Playing comes when track 0's ribbon arrives, 2 s later; track
// 1's ribbon gets no callback, so one arrival decides. Without effects the state changes at once.
void GameManager::StartGame() {
    if (!levelReady_ || !mapConfig[0]) return;
    auto toPlaying = [this] { SetGameState(GameState::Playing); };
    if (!gameFXManager) {
        toPlaying();
        return;
    }
    gameFXManager->StartCaiDaiEff(mapConfig[0]->pathPointList, 0, toPlaying);
    if (mapConfig[1]) gameFXManager->StartCaiDaiEff(mapConfig[1]->pathPointList, 1, nullptr);
}

void GameManager::PauseGame() {
    ShowPlaqueAd();
    SetGameState(GameState::Stop);
}

void GameManager::GoOnGame() {
    SetGameState(GameState::Playing);
}

// --- Movement timers ----------------------------------------------------------------------

MoveStatus GameManager::GetMoveStatus() const {
    // The first running timer wins, so the order of these tests is the priority: with a slow-down
    // and a back skill both running, the answer is Skill_Back until that timer ends.
    if (moveStatusTime[kSkillBackSlot] > 0) return MoveStatus::Skill_Back;
    if (moveStatusTime[kSkillHuoSlot] > 0) return MoveStatus::Skill_Huo;
    if (moveStatusTime[kPauseSlot] > 0) return MoveStatus::Pause;
    if (moveStatusTime[kBackSlot] > 0) return MoveStatus::Back;
    if (moveStatusTime[kSlowSlot] > 0) return MoveStatus::Slow;
    return MoveStatus::Forward;
}

void GameManager::ChangeMoveStatusTime(int trackID, int index) {
    if (index < 0 || index > 4) return;
    // Both tracks call this every frame; only track 0 counts, so the timers run once. Track 1
    // still takes the slow speed for itself: its forward step has just reset its speed after
    // track 0 wrote it, and would otherwise run at normal speed through a slow-down.
    if (trackID != 0) {
        GameLogicManager* logic = trackID == 1 ? LogicManagers[1] : nullptr;
        if (index == kSlowSlot && logic && moveStatusTime[kSlowSlot] > 0)
            logic->moveSpeed = slowSpeed;
        return;
    }
    float& slot = moveStatusTime[index];
    const float dt = Time::deltaTime();
    if (index == kSlowSlot) {
        if (slot <= 0) return;
        slot -= dt;
        // Anything under 0.02 s counts as over: 0.03 less a frame of 0.016 leaves 0.014, so the
        // slot drops to 0 and both tracks get the normal speed back in the same call.
        const bool ended = slot < 0.02f;
        if (ended) slot = 0;
        for (GameLogicManager* logic : LogicManagers)
            if (logic) logic->moveSpeed = ended ? normalSpeed : slowSpeed;
        return;
    }
    slot = slot > 0 ? slot - dt : 0;
}

void GameManager::SetMoveStatusTime(int index, float time) {
    if (index < 0 || index > 2 || index >= static_cast<int>(InitStatusTime.size())) {
        Log::Warning("状态时间槽无效：" + std::to_string(index));
        return;
    }
    const float rest = moveStatusTime[index];
    if (time == 0) {
        moveStatusTime[index] = 0;
    } else {
        // Time adds up rather than restarting: with 1.5 s left, a base of 4 and a time of 1, the
        // slot becomes 6.5. A time of exactly 0 is the stop signal above, not a request for the
        // base alone.
        moveStatusTime[index] = rest + InitStatusTime[index] + time;
    }
    Log::Info("当前状态：" + std::to_string(index) + "，剩余时间：" + Num(rest) + "， 增加时间：" +
              Num(moveStatusTime[index] - rest));
}

void GameManager::InitMoveStatusTime() {
    moveStatusTime.assign(5, 0.0f);
}

// --- End of the run -----------------------------------------------------------------------

void GameManager::GameSucceed(int numOfTrack, float progress) {
    if (numOfTrack < 0 || numOfTrack >= static_cast<int>(lastOneBallProgress.size())) return;
    // Reported on every physics step until the state leaves Playing: settle once.
    if (_gameState == GameState::Succeed) return;
    // With two tracks the first report is stored and the method returns; the second one settles
    // the run. Further reports from the finished track meanwhile just overwrite its value.
    lastOneBallProgress[numOfTrack] = progress;
    for (float p : lastOneBallProgress)
        if (p == -1.0f) return;
    SetGameState(GameState::Succeed);
    Data().GameStatusCallBackPara = 1;
    // Must come before the ribbons below, as it fills gsBehindPoints, and before the delayed call,
    // which shows the score, stars and gold it sets. That page opens after 1.8 s, just past the
    // closing ribbon's 1.6 s.
    CalculateScore();
    Invoke("Invoke_Success", 1.8f, [this] { Invoke_Success(); });
    if (gameFXManager)
        for (size_t i = 0; i < gsBehindPoints.size(); ++i)
            gameFXManager->EndCaiDaiEff(gsBehindPoints[i], static_cast<int>(i));
}

void GameManager::CalculateScore() {
    const int removalScore = totalScore;
    gsBehindPoints.clear();
    for (size_t i = 0; i < lastOneBallProgress.size(); ++i) {
        std::vector<Vec3> points;
        if (mapConfig[i]) points = mapConfig[i]->GameSuccessBehindPoints(lastOneBallProgress[i]);
        // Each point behind the last ball is worth 100: a removal score of 3000 with 8 and 4
        // points on two tracks ends at 4200. A list is pushed for a track without a map too, so
        // that list index and track number stay equal.
        totalScore += 100 * static_cast<int>(points.size());
        gsBehindPoints.push_back(std::move(points));
    }
    if (gameUiManager) gameUiManager->UpdateScoreProgress(totalScore);

    const std::array<int, 3> stars =
        CommandMethod::GetStarScore().value_or(std::array<int, 3>{0, 0, 0});
    starNum = 1;
    // Tries the highest mark first. With marks of 1000, 3000 and 5000, a score of 3200 stops at 2;
    // a score under the first mark keeps the 1 set above.
    for (int k = 3; k >= 1; --k) {
        if (totalScore >= stars[k - 1]) {
            starNum = k;
            break;
        }
    }

    const int base = CommandMethod::GetFirstPassGold().value_or(0);
    const int index = Data().LevelDataIns.m_ShowLevelID() - 1;
    const std::vector<int> pass = Data().GetPassLevelArr();
    const int oldStars = index >= 0 && index < static_cast<int>(pass.size()) ? pass[index] : 0;
    // With a base of 500, a first pass with 2 stars pays 500 + 800 = 1300; raising that to 3 later
    // pays 50 + 400 = 450; a repeat without gain pays 50. Stars are written in the first two cases
    // alone, so a weaker repeat does not lower them.
    int gold = 0;
    if (oldStars <= 0) {
        // Never passed: this pass sets the stars and opens the next level.
        Data().SetPassStarByLevel(index, starNum);
        Data().SetPassStarByLevel(index + 1, -1);
        gold = base + starNum * 400;
    } else if (oldStars < starNum) {
        Data().SetPassStarByLevel(index, starNum);
        gold = base / 10 + (starNum - oldStars) * 400;
    } else {
        gold = base / 10;
    }
    totalGold = gold;
    PlayerAssets::SetUserGlodCount(PlayerAssets::UserGlodCount() + gold);
    Log::Info("消除得分: " + std::to_string(removalScore));
    Log::Info("最终得分:" + std::to_string(totalScore) + "，星级分数，1：" +
              std::to_string(stars[0]) + ", 2:" + std::to_string(stars[1]) +
              ", 3:" + std::to_string(stars[2]));
    Log::Info("设置数据关卡 " + std::to_string(index + 1) + " 星级 " + std::to_string(starNum));
}

void GameManager::Invoke_Success() {
    if (gameUiManager) gameUiManager->GameUISucceed(totalScore, starNum, totalGold);
}

void GameManager::GameSucceedByEveryDay() {
    // The goal checks may call this again after the win, and some call it without testing the
    // mode; these two tests let it through once, in the daily mode.
    if (Data().gameModel != GameModel::EveryDay || _gameState == GameState::Succeed) return;
    SetGameState(GameState::Succeed);
    Data().GameStatusCallBackPara = 0;
    Data().SetChallengesNumber(-1);
    if (gameUiManager) gameUiManager->SuccessByEveryDay();
}

void GameManager::GameRevive() {
    Log::Info("复活...");
    SetGameState(GameState::Revive);
    // Refills to the plain starting lives, without Prop1's extra 3.
    m_LifeValue = StartingLives();
    if (gameUiManager) gameUiManager->InitHealthLeft();
    Invoke("GameStatePlaying", 1.0f, [this] { GameStatePlaying(); });
}

void GameManager::GameStatePlaying() {
    // If the state changed during the second of waiting, for instance through a pause, the revive
    // does not override it.
    if (_gameState == GameState::Revive) SetGameState(GameState::Playing);
}

void GameManager::GameFailed() {
    SetGameState(GameState::Failed);
    Data().GameStatusCallBackPara = -1;
    Data().SetPassStarByLevel(m_Level - 1, -1);
}

bool GameManager::IsGenerateComplete() const {
    for (int i = 0; i < m_NumberOfTrack && i < 2; ++i) {
        const GameLogicManager* logic = LogicManagers[i];
        if (logic && logic->factoryManager && logic->factoryManager->IsGenerateComplete())
            return false;
    }
    return true;
}

void GameManager::ShowHideEndCaveat(bool isShow, int index) {
    if (!gameFXManager) return;
    if (isShow)
        gameFXManager->ShowEndCaveat(index);
    else
        gameFXManager->HideEndCaveat(index);
}

void GameManager::HourGlassTaken() {
    if (gameFXManager) gameFXManager->DestroyHourGlass();
}

Transform* GameManager::PickupParent() {
    return transform;
}

void GameManager::UpdateGameProgress(int ballCount) {
    if (gameUiManager) gameUiManager->UpdateGameUIProgress(ballCount);
}

std::string GameManager::InitTitleByEveryDay() const {
    return Data().GetTitleByEveryDay();
}

void GameManager::UpdateTitleDisplay(const std::string& context) {
    if (gameUiManager) gameUiManager->UpdateTitleDisplay(context);
}

void GameManager::PlayVibration() {
    if (SoundManager* sound = SoundManager::Ins()) sound->PlayVibration();
}

void GameManager::ShowPlaqueAd() {
    // The interstitial itself is the host's; the game only keeps its frequency.
    PlaqueInterval::Pass(PlayerKey::GamePlaqueTime, PlaqueInterval::kGameDefault);
}

// --- Scoring, combos, lives, difficulty ----------------------------------------------------

void GameManager::UpdateGetScore(int score) {
    totalScore += score;
    if (gameUiManager) gameUiManager->UpdateScoreProgress(totalScore);
    if (Data().gameModel == GameModel::EndLess) DifficultUpgrade(totalScore);
    if (Data().gameModel == GameModel::EveryDay && EveryDayByModel == 3 && totalScore > 4999)
        GameSucceedByEveryDay();
}

void GameManager::ContinuouslyEliminate() {
    // The count goes up on each call, so a shot's first removal has 1 and falls to the combo
    // branch. A count of 4 gives 3 steps, 300 points; from 6 on it stays at 500. From 5 on, each
    // call also asks for an endless life.
    const int c = ++_chainNumber;
    int n = 0;
    int step = 0;
    if (c >= 2) {
        // A chain reaction after the shot's first removal.
        n = std::min(c - 1, 5);
        if (c >= 5) AddHealthByEndLess();
        step = kChainStep;
    } else {
        // The combo count is read here, not raised: 5 gives 4 steps of 20, so 80 points, and from
        // 11 on it stays at 200. Daily goal 0 is met past 10. The endless life is tied to exactly
        // 11, so a longer combo does not earn it again.
        const int k = _comboNumber;
        if (k < 2) return;
        if (k <= 10) {
            n = k - 1;
        } else {
            PlayVibration();
            if (EveryDayByModel == 0) GameSucceedByEveryDay();
            if (k == 11) AddHealthByEndLess();
            n = 10;
        }
        step = kComboStep;
    }
    UpdateGetScore(n * step);
    if (gameFXManager) gameFXManager->ContinuouslyEliminate(n, step);
}

void GameManager::SingleEliminateCount(int count) {
    // A count of 10 or more meets goal 1. The mode is not tested here because
    // GameSucceedByEveryDay does it.
    if (count > 9 && EveryDayByModel == 1) GameSucceedByEveryDay();
}

void GameManager::UpdateDailyCountTitle(int count) {
    UpdateTitleDisplay(InitTitleByEveryDay() + " 已消除：" + std::to_string(count) + "个");
}

void GameManager::UpdateEliminateCount(int count) {
    if (Data().gameModel != GameModel::EveryDay || EveryDayByModel != 2) return;
    // Adds up over calls: 297 plus 4 shows 301 in the title and then wins, as the goal is 300 or
    // more.
    eliminateCount += count;
    UpdateDailyCountTitle(eliminateCount);
    if (eliminateCount >= 300) GameSucceedByEveryDay();
}

void GameManager::SingleColorCount(int count) {
    if (Data().gameModel != GameModel::EveryDay || EveryDayByModel != 4) return;
    eliminateColorCount += count;
    UpdateDailyCountTitle(eliminateColorCount);
    if (eliminateColorCount >= 100) GameSucceedByEveryDay();
}

void GameManager::ReducedHealth() {
    m_LifeValue -= 1;
    Log::Info("----- 生命值-1 -----：" + std::to_string(m_LifeValue));
    PlayVibration();
    // One game over per run: a second ball in the same step finds the game stopped already.
    if (m_LifeValue <= 0 && _gameState == GameState::Playing) {
        SetGameState(GameState::Stop);
        if (gameUiManager) {
            switch (Data().gameModel) {
                case GameModel::EndLess:
                    // An endless run that reached no tier gets the failed page; from tier 1 on it
                    // gets the result page with its score instead.
                    if (CommandMethod::GetDifficultyByScore(totalScore) < 1)
                        gameUiManager->FailByModel(false);
                    else
                        gameUiManager->SuccessByEndLess(totalScore);
                    break;
                case GameModel::EveryDay:
                    gameUiManager->FailByModel(true);
                    break;
                case GameModel::CheckPoint:
                    gameUiManager->GameUIFailed();
                    break;
            }
        }
        Log::Info("------------ Game Over ------------");
    }
    if (gameUiManager) gameUiManager->ReducedHealth();
}

void GameManager::AddHealthByEndLess() {
    if (Data().gameModel != GameModel::EndLess) return;
    Log::Info("----- 生命值+1 -----：" + std::to_string(m_LifeValue));
    // Lives above the cap, from Prop1, are kept but not added to: with a cap of 5 and 8 lives,
    // four must be lost before a gain counts. The log line above shows the number before the gain,
    // and is written even when none follows.
    if (m_LifeValue < StartingLives()) {
        m_LifeValue += 1;
        if (gameUiManager) gameUiManager->AddHealth();
    }
}

void GameManager::DifficultUpgrade(int score) {
    const int tier = CommandMethod::GetDifficultyByScore(score);
    if (Data().gameModel != GameModel::EndLess) return;
    // Holds the highest tier already answered with a life, so a score that jumps two tiers at once
    // asks for one life, not two.
    if (Data().TenThousandEndLess < tier) {
        Data().TenThousandEndLess = tier;
        AddHealthByEndLess();
    }
    const int current = Data().DifficultyEndLess();
    // Moves one tier per call: when the score jumps from tier 1 to 3, the difficulty goes to 2 now
    // and to 3 with the next points. It stops rising at 5.
    if (current > 4 || current >= tier) return;
    Data().SetDifficultyEndLess(current + 1);
    const int now = Data().DifficultyEndLess();
    // The bar and the marks show the tier just reached, not the one before.
    if (gameUiManager) gameUiManager->UpdateScoreProgress(totalScore);
    // The speed and colour table ends at tier 4; tier 5 keeps tier 4's chains.
    if (now > 4) return;
    ApplySpeeds(CommandMethod::LoadLevelBallsSpeedByEndLess());
    for (int i = 0; i < m_NumberOfTrack && i < 2; ++i)
        if (LogicManagers[i]) LogicManagers[i]->LogicDifficultUpgrade();
}

// --- Skills and field-wide removals ----------------------------------------------------------

void GameManager::TriggerSkills(int index) {
    if (index == 0) {
        // Set to a fixed time, not added to as in SetMoveStatusTime, so a second trigger starts
        // the 3 s afresh.
        moveStatusTime[kSkillBackSlot] = 3.0f;
    } else if (index == 1) {
        // The timer runs even if the meteor's template cannot be loaded; the skill then works
        // without its picture.
        moveStatusTime[kSkillHuoSlot] = 2.0f;
        PoolManager* pool = PoolManager::Ins();
        if (!pool || !pool->LoadPrefab(transform, kMeteorTemplate))
            Log::Warning(std::string("模板不存在: ") + kMeteorTemplate);
    }
}

void GameManager::CheckSkill_YunShi(Vec3 point) {
    for (int i = 0; i < m_NumberOfTrack && i < 2; ++i)
        if (LogicManagers[i]) LogicManagers[i]->DesSkillYunShi(point);
}

void GameManager::BombEliminate(Vec3 point, int index) {
    Log::Info(std::string("气泡球消除 BombEliminate...") +
              (m_NumberOfTrack == 2 ? "两条轨道" : "一条轨道"));
    PlayVibration();
    if (LogicManagers[0]) LogicManagers[0]->DesBubbleList(point, index);
    if (m_NumberOfTrack == 2 && LogicManagers[1]) LogicManagers[1]->DesBubbleList(point, index);
}

void GameManager::DesSameColor(BallColor bc, int index) {
    Log::Info("消除同色球 场上几条轨道：" + std::to_string(m_NumberOfTrack) + "  触发轨道ID：" +
              std::to_string(index) + "消除颜色是：" + std::to_string(static_cast<int>(bc)));
    if (LogicManagers[0]) LogicManagers[0]->DesSameColor(bc, index);
    if (m_NumberOfTrack == 2 && LogicManagers[1]) LogicManagers[1]->DesSameColor(bc, index);
}

void GameManager::GetAllBallsColor(std::vector<BallColor>& list) const {
    // Whatever the caller's list held is dropped. Track 0's colours are then taken as they come,
    // and track 1 adds just those not yet listed, so a colour on both tracks is not added again.
    list.clear();
    auto colorsOf = [this](int track) -> std::vector<BallColor> {
        const GameLogicManager* logic = LogicManagers[track];
        if (!logic || !logic->factoryManager) return {};
        return logic->factoryManager->GetAllBallsColor();
    };
    list = colorsOf(0);
    if (m_NumberOfTrack == 2)
        for (BallColor c : colorsOf(1))
            if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

}  // namespace lp
