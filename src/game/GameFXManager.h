#pragma once
// The game scene's dressing and visual moments: ridges, hourglasses of the hourglass prop, the
// background set, the opening and closing ribbons with their +100 pop-ups, the queued chain and
// combo pop-ups and the end-hole warnings. Everything is made from templates under this
// object's transform through the pool.
#include <functional>
#include <queue>
#include <vector>

#include "core/Math.h"
#include "core/Routine.h"
#include "core/Singleton.h"
#include "core/WorldLocal.h"
#include "game/RunFx.h"

namespace lp {

class LevelData;

class GameFXManager : public Singleton<GameFXManager>, public RunFx {
public:
    static constexpr const char* kRibbonPath = "Prefabs/EffectPrefabs/ParticleMap";
    static constexpr const char* kHourGlassPath = "Prefabs/EffectPrefabs/HourGlass";
    static constexpr const char* kEndGetScoresPath = "Prefabs/EffectPrefabs/EndGetScores";
    static constexpr const char* kElimGetScoresPath = "Prefabs/EffectPrefabs/ElimGetScores";
    static constexpr const char* kEndCaveatPath = "Prefabs/EffectPrefabs/EndCaveat";
    static constexpr float kOpeningRibbonSeconds = 2.0f;
    static constexpr float kClosingRibbonSeconds = 1.6f;

    LevelData* _levelData = nullptr;
    /// One hourglass per track (only with the hourglass prop).
    std::vector<GameObject*> hourGlass;
    bool isScoreEnQueue = false;
    /// Step values waiting (100 chain, 20 combo), paired with scoreNumQueue.
    std::queue<int> scoreQueue;
    std::queue<int> scoreNumQueue;
    /// Opening ribbons, one per track.
    std::vector<GameObject*> effMap;
    /// End-hole warnings, one per track, made on first show.
    std::vector<GameObject*> endCaveatObj;
    /// Number of tracks of the current level.
    static inline WorldLocal<int> effMpaIndex{0};
    /// Closing ribbons, by track.
    std::vector<GameObject*> tempeffMap = std::vector<GameObject*>(300, nullptr);

    void FXInit() override;
    void InitRidge();
    void InitHourGlass();
    void InitBGFX();
    /// Opening ribbon along a track (2 s); `callBack` runs when it arrives.
    void StartCaiDaiEff(const std::vector<Vec3>& path, int index,
                        std::function<void()> callBack) override;
    void DestroyEffMap();
    /// Closing ribbon and +100 pop-ups along the points behind a cleared track's last ball.
    void EndCaiDaiEff(const std::vector<Vec3>& path, int index) override;
    Routine ShowScore100(std::vector<Vec3> path);
    void DestroyHourGlass() override;
    /// Queues a chain (score 100) or combo (score 20) pop-up showing `number`.
    void ContinuouslyEliminate(int number, int score) override;
    void DetailedScore();
    Routine ShowScoreCor();
    void ShowEndCaveat(int trackID) override;
    void HideEndCaveat(int trackID) override;

    /// Background set 0..4 of a level: 1-15 -> 0, 16-30 -> 1, ...
    static int BGFXSetOfLevel(int level);
    // What the pop-ups showed so far (the automation and tests read them).
    int shownScorePopUps = 0;
    int lastPopUpScore = 0;
    int lastPopUpNumber = 0;
    int shownScore100PopUps = 0;
    /// A chain of this many steps or more shakes the screen a little.
    static constexpr int kShakeFromChain = 2;
    /// Shakes the main camera for `seconds`, fading; a shake under way is only lengthened.
    void ShakeCamera(float amplitude, float seconds);
    bool shaking() const { return shakeLeft_ > 0; }
    /// Where chain and combo pop-ups rise: above the cannon, or below it when the cannon sits
    /// high, so they never hide it (world position).
    Vec3 PopUpPlace() const;

private:
    Routine Shake();
    bool SoundEffectsOn() const;
    void PlayOwnAudio(GameObject* go) const;
    void ShrinkAndDestroy(std::vector<GameObject*>& slots);

    /// A warning whose shrink is under way, per track.
    std::vector<bool> caveatHiding_;
    float shakeLeft_ = 0, shakeLength_ = 0, shakeAmplitude_ = 0;
    Vec3 shakeBase_;
};

}  // namespace lp
