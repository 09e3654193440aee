#pragma once
// The controller of one game run: level set-up, the game state (only this class changes it),
// the five movement timers, scoring, combos, lives, endless tiers, daily goals, the skills'
// field-wide removals and the end of the run.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"
#include "chain/ChainHost.h"
#include "core/Singleton.h"
#include "foundation/GameEnums.h"

namespace lp {

class MeshRenderer;
class MapConfig;
class GameLogicManager;
class RunUi;
class RunFx;

class GameManager : public Singleton<GameManager>, public ChainHost {
public:
    GameManager();

    // The movement timer slots (kPauseSlot ...), the track assets and chain controllers, the
    // chain speeds, the daily goal and the combo and chain counters are ChainHost's.

    /// Background quad; its material's "_bg" texture gets the level background (scene-set).
    MeshRenderer* LevelBG = nullptr;
    /// The scene's HUD and effects, found when the run starts (null in chain tests).
    RunUi* gameUiManager = nullptr;
    RunFx* gameFXManager = nullptr;
    /// Seconds left on each movement timer; a slot runs while above 0.
    std::vector<float> moveStatusTime = std::vector<float>(5, 0.0f);
    /// Base durations of slots 0, 1, 2 (filled when the scene starts).
    std::vector<float> InitStatusTime;
    int m_LifeValue = 0;
    int m_Level = 0;
    int m_NumberOfTrack = 1;
    int totalScore = 0;
    int starNum = 1;
    int totalGold = 0;
    /// Progress of each track's last ball when the track was cleared; -1 not cleared yet.
    std::vector<float> lastOneBallProgress;
    /// Per cleared track, the points left behind its last ball (bonus and closing ribbon).
    std::vector<std::vector<Vec3>> gsBehindPoints;
    int ReviveDiamondCount = 30;
    int eliminateCount = 0;
    int eliminateColorCount = 0;

    // --- Properties ---
    void SetGameState(GameState state);

    void Start() override;

    // --- Level and state (game controller) ---
    void LevelInit();
    /// What the player reads when a level's tables or tracks are broken; the game then
    /// returns to the lobby without starting or awarding anything.
    static constexpr const char* kLevelCannotStartText = "关卡数据有误，暂时无法开始";
    /// False once LevelInit found the level cannot be set up.
    bool levelReady() const { return levelReady_; }
    void StartGame();
    void PauseGame();
    void GoOnGame();
    /// Track `numOfTrack` is cleared with its last ball at `progress`.
    void GameSucceed(int numOfTrack, float progress) override;
    void Invoke_Success();
    void CalculateScore();
    void GameFailed();
    void GameRevive();
    void GameStatePlaying();
    void GameSucceedByEveryDay() override;
    /// True when every track's factory has supplied all its balls (also with no tracks).
    bool IsGenerateComplete() const override;
    void ShowHideEndCaveat(bool isShow, int index) override;
    void UpdateGameProgress(int ballCount) override;
    std::string InitTitleByEveryDay() const;
    void UpdateTitleDisplay(const std::string& context);
    void PlayVibration();
    void HourGlassTaken() override;
    Transform* PickupParent() override;
    /// Interstitial gate: records the time of a let-through pause (no advert request here).
    void ShowPlaqueAd();

    // --- Movement timers ---
    MoveStatus GetMoveStatus() const override;
    /// Counts slot `index` down by one frame; only track 0's calls count.
    void ChangeMoveStatusTime(int trackID, int index) override;
    /// Adds base + `time` to slot 0..2; `time` 0 clears the slot.
    void SetMoveStatusTime(int index, float time) override;
    void InitMoveStatusTime() override;

    // --- Scoring, combos, lives, difficulty ---
    void UpdateGetScore(int score) override;
    /// One removed match group: counts the chain and pays the combo or chain bonus.
    void ContinuouslyEliminate() override;
    void SingleEliminateCount(int count);
    void UpdateEliminateCount(int count) override;
    void SingleColorCount(int count) override;
    void ReducedHealth() override;
    void AddHealthByEndLess();
    void DifficultUpgrade(int score);

    // --- Skills and field-wide removals ---
    /// 0 back skill, 1 meteor skill.
    void TriggerSkills(int index);
    void CheckSkill_YunShi(Vec3 point);
    void BombEliminate(Vec3 point, int index) override;
    void DesSameColor(BallColor bc, int index) override;
    /// Distinct colours on all tracks, track 0's first.
    void GetAllBallsColor(std::vector<BallColor>& list) const override;

private:
    void ApplySpeeds(const std::array<float, 2>& speeds);
    int StartingLives() const;
    void UpdateDailyCountTitle(int count);
    /// The numbered level's tables that are missing or broken (empty when it can start).
    std::vector<std::string> MissingLevelTables() const;
    void LevelCannotStart(const std::vector<std::string>& missing);

    bool levelReady_ = true;
};

}  // namespace lp
