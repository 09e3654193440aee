#pragma once
// What the chain asks of the game run it plays in: the run's state and chain speeds, the
// movement timers, and the events that only the run decides on (score, lives, the special
// balls' field-wide removals, a cleared track). The run controller (GameManager) implements it
// and registers itself while it lives, so the chain never includes the game layer.
#include <array>
#include <memory>
#include <vector>

#include "core/Math.h"
#include "foundation/GameEnums.h"

namespace lp {

class GameLogicManager;
class MapConfig;
class Transform;

class ChainHost {
public:
    // Movement timer slots (indices into the run's timer list).
    static constexpr int kPauseSlot = 0;
    static constexpr int kBackSlot = 1;
    static constexpr int kSlowSlot = 2;
    static constexpr int kSkillBackSlot = 3;
    static constexpr int kSkillHuoSlot = 4;

    /// The run the chain plays in, or null outside a game (cleared when the run ends).
    static ChainHost* Current() { return current_; }

    /// Track assets of track 0 and 1; slot 1 is null on one-track levels.
    std::array<std::shared_ptr<MapConfig>, 2> mapConfig;
    /// Chain controllers of track 0 and 1 (scene-set).
    std::array<GameLogicManager*, 2> LogicManagers{};
    /// The level's chain speeds, progress units per second.
    float normalSpeed = 0;
    float backSpeed = 50;
    float slowSpeed = 0;
    /// Today's daily goal 0..4 (-1 outside the daily challenge).
    int EveryDayByModel = -1;
    int _comboNumber = 0;
    int _chainNumber = 0;

    GameState gameState() const { return _gameState; }
    int ComboNumber() const { return _comboNumber; }
    void SetComboNumber(int value) { _comboNumber = value; }
    int ChainNumber() const { return _chainNumber; }
    void SetChainNumber(int value) { _chainNumber = value; }

    // --- Movement timers ---
    virtual MoveStatus GetMoveStatus() const = 0;
    /// Counts slot `index` down by one frame; only track 0's calls count.
    virtual void ChangeMoveStatusTime(int trackID, int index) = 0;
    /// Adds base + `time` to slot 0..2; `time` 0 clears the slot.
    virtual void SetMoveStatusTime(int index, float time) = 0;
    virtual void InitMoveStatusTime() = 0;

    // --- What the chain reports ---
    /// Track `numOfTrack` is cleared with its last ball at `progress`.
    virtual void GameSucceed(int numOfTrack, float progress) = 0;
    virtual void GameSucceedByEveryDay() = 0;
    virtual void ReducedHealth() = 0;
    virtual void ShowHideEndCaveat(bool isShow, int index) = 0;
    virtual void UpdateGetScore(int score) = 0;
    /// One removed match group: counts the chain and pays the combo or chain bonus.
    virtual void ContinuouslyEliminate() = 0;
    virtual void UpdateEliminateCount(int count) = 0;
    virtual void SingleColorCount(int count) = 0;
    virtual void BombEliminate(Vec3 point, int index) = 0;
    virtual void DesSameColor(BallColor bc, int index) = 0;
    /// Track 0's factory has supplied `ballCount` balls (the level's progress bar).
    virtual void UpdateGameProgress(int ballCount) = 0;
    /// The hourglass pickup was taken.
    virtual void HourGlassTaken() = 0;

    // --- What the chain reads ---
    /// True when every track's factory has supplied all its balls (also with no tracks).
    virtual bool IsGenerateComplete() const = 0;
    /// Distinct colours on all tracks, track 0's first.
    virtual void GetAllBallsColor(std::vector<BallColor>& list) const = 0;
    /// Parent of the run's floating pickups.
    virtual Transform* PickupParent() = 0;

protected:
    ChainHost() { current_ = this; }
    virtual ~ChainHost() {
        if (current_ == this) current_ = nullptr;
    }
    ChainHost(const ChainHost&) = delete;
    ChainHost& operator=(const ChainHost&) = delete;

    GameState _gameState = GameState::Default;

private:
    static inline ChainHost* current_ = nullptr;
};

}  // namespace lp
