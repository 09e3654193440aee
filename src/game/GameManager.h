#pragma once
// The controller of one game run: level set-up, the game state (only this class changes it),
// the five movement timers, scoring, combos, lives, endless tiers, daily goals, the skills'
// field-wide removals and the end of the run.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Singleton.h"
#include "foundation/GameEnums.h"

namespace lp {

class MeshRenderer;
class MapConfig;
class GameLogicManager;
class GameUIManager;
class GameFXManager;

class GameManager : public Singleton<GameManager> {
public:
    GameManager();

    // Movement timer slots (indices into moveStatusTime).
    static constexpr int kPauseSlot = 0;
    static constexpr int kBackSlot = 1;
    static constexpr int kSlowSlot = 2;
    static constexpr int kSkillBackSlot = 3;
    static constexpr int kSkillHuoSlot = 4;

    // --- Fields, in the order of the design ---
    /// Background quad; its material's "_bg" texture gets the level background (scene-set).
    MeshRenderer* LevelBG = nullptr;
    /// Track assets of track 0 and 1; slot 1 is null on one-track levels.
    std::array<std::shared_ptr<MapConfig>, 2> mapConfig;
    /// Chain controllers of track 0 and 1 (scene-set).
    std::array<GameLogicManager*, 2> LogicManagers{};
    GameUIManager* gameUiManager = nullptr;
    GameFXManager* gameFXManager = nullptr;
    /// Seconds left on each movement timer; a slot runs while above 0.
    std::vector<float> moveStatusTime = std::vector<float>(5, 0.0f);
    /// Base durations of slots 0, 1, 2 (filled when the scene starts).
    std::vector<float> InitStatusTime;
    float normalSpeed = 0;
    float backSpeed = 50;
    float slowSpeed = 0;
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
    int _comboNumber = 0;
    int _chainNumber = 0;
    /// Today's daily goal 0..4.
    int EveryDayByModel = -1;
    int eliminateCount = 0;
    int eliminateColorCount = 0;

    // --- Properties ---
    GameState gameState() const { return _gameState; }
    void SetGameState(GameState state);
    int ComboNumber() const { return _comboNumber; }
    void SetComboNumber(int value) { _comboNumber = value; }
    int ChainNumber() const { return _chainNumber; }
    void SetChainNumber(int value) { _chainNumber = value; }

    void Start() override;

    // --- Level and state (game controller) ---
    void LevelInit();
    void StartGame();
    void PauseGame();
    void GoOnGame();
    /// Track `numOfTrack` is cleared with its last ball at `progress`.
    void GameSucceed(int numOfTrack, float progress);
    void Invoke_Success();
    void CalculateScore();
    void GameFailed();
    void GameRevive();
    void GameStatePlaying();
    void GameSucceedByEveryDay();
    /// True when every track's factory has supplied all its balls (also with no tracks).
    bool IsGenerateComplete() const;
    void ShowHideEndCaveat(bool isShow, int index);
    void UpdateGameProgress(int ballCount);
    std::string InitTitleByEveryDay() const;
    void UpdateTitleDisplay(const std::string& context);
    void PlayVibration();
    /// Interstitial gate: records the time of a let-through pause (no advert request here).
    void ShowPlaqueAd();

    // --- Movement timers ---
    MoveStatus GetMoveStatus() const;
    /// Counts slot `index` down by one frame; only track 0's calls count.
    void ChangeMoveStatusTime(int trackID, int index);
    /// Adds base + `time` to slot 0..2; `time` 0 clears the slot.
    void SetMoveStatusTime(int index, float time);
    void InitMoveStatusTime();

    // --- Scoring, combos, lives, difficulty ---
    void UpdateGetScore(int score);
    /// One removed match group: counts the chain and pays the combo or chain bonus.
    void ContinuouslyEliminate();
    void SingleEliminateCount(int count);
    void UpdateEliminateCount(int count);
    void SingleColorCount(int count);
    void ReducedHealth();
    void AddHealthByEndLess();
    void DifficultUpgrade(int score);

    // --- Skills and field-wide removals ---
    /// 0 back skill, 1 meteor skill.
    void TriggerSkills(int index);
    void CheckSkill_YunShi(Vec3 point);
    void BombEliminate(Vec3 point, int index);
    void DesSameColor(BallColor bc, int index);
    /// Distinct colours on all tracks, track 0's first.
    void GetAllBallsColor(std::vector<BallColor>& list) const;

private:
    void ApplySpeeds(const std::array<float, 2>& speeds);
    int StartingLives() const;
    void UpdateDailyCountTitle(int count);

    GameState _gameState = GameState::Default;
};

}  // namespace lp
