/*
 * Builds the level's scenery and runs its timed effects on templates loaded under this object's
 * transform. FXInit comes first: it takes the level data and sizes the per-track slots that the
 * opening ribbon and warning calls check their index against. Ribbons and warnings are tweens with
 * completion callbacks, while the +100 run, the queued pop-ups and the camera shake are coroutines
 * that keep their progress across frames. Score pop-ups go back to the pool when done; ribbons and
 * hourglasses are destroyed.
 */
#include "game/GameFXManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "foundation/MapConfig.h"
#include "chain/BallsCannon.h"
#include "core/AudioSource.h"
#include "core/Camera.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"
#include "core/Tween.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "foundation/LevelData.h"
#include "foundation/PoolManager.h"
#include "game/ElimGetScores.h"
#include "game/GameManager.h"

namespace lp {

namespace {
/// How far a chain or combo pop-up rises while it shows.
constexpr float kPopUpRise = 1.0f;
}  // namespace

namespace {

constexpr const char* kEffectPrefix = "Prefabs/EffectPrefabs/";

/// A decimal of the ridge table; a bad one is logged and read as 0.
float ParseDecimal(const std::string& text) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // strtof stops at the first character it cannot read, so "1.5x" leaves end short of the text's
    // end and is refused. An empty text needs its own test, because there end already equals the
    // text's end.
    if (text.empty() || end != text.c_str() + text.size()) {
        Log::Warning("桥数据不是数字: " + text);
        return 0;
    }
    return v;
}

GameObject* Load(Transform* parent, const std::string& path) {
    PoolManager* pool = PoolManager::Ins();
    GameObject* go = pool ? pool->LoadPrefab(parent, path) : nullptr;
    if (!go) Log::Warning("特效模板缺失: " + path);
    return go;
}

}  // namespace

int GameFXManager::BGFXSetOfLevel(int level) {
    // An exact multiple of 15 belongs to the set before it: 15 / 15 gives 1, so 1 is taken off and
    // level 15 gets 0, while 16 gets 1. Level 0 comes out as -1 and is raised to 0.
    const int k = level % 15 == 0 ? level / 15 - 1 : level / 15;
    return k < 0 ? 0 : k;
}

bool GameFXManager::SoundEffectsOn() const {
    // The stored switch is inverted: 0 means sound on.
    return GameData::Ins()->SoundEffSwitch() == 0;
}

void GameFXManager::PlayOwnAudio(GameObject* go) const {
    if (!go || !SoundEffectsOn()) return;
    if (auto* audio = go->GetComponent<AudioSource>()) audio->Play();
}

void GameFXManager::FXInit() {
    _levelData = &GameData::Ins()->LevelDataIns;
    const int tracks = _levelData->m_NumberOfTrack();
    endCaveatObj.assign(tracks, nullptr);
    caveatHiding_.assign(tracks, false);
    effMap.assign(tracks, nullptr);
    effMpaIndex = tracks;
    InitRidge();
    InitHourGlass();
    InitBGFX();
}

void GameFXManager::InitRidge() {
    const int level = _levelData->m_Level;
    for (const auto& data : CommandMethod::GetLevelRidges()) {
        GameObject* go = Load(transform, kEffectPrefix + data[0]);
        if (!go) continue;
        go->transform.localPosition = {ParseDecimal(data[1]), ParseDecimal(data[2]),
                                       ParseDecimal(data[3])};
        go->transform.localEulerAngles = {0, 0, ParseDecimal(data[4])};
        if (level == 55) go->transform.localScale = {1, 1.25f, 1};
    }
}

void GameFXManager::InitHourGlass() {
    if (!_levelData->Prop2) return;
    const int tracks = _levelData->m_NumberOfTrack();
    hourGlass.assign(tracks, nullptr);
    for (int i = 0; i < tracks; ++i) {
        GameObject* go = Load(transform, kHourGlassPath);
        hourGlass[i] = go;
        if (!go) continue;
        // x and y are stored in hundredths, so 250 becomes 2.5; z is used as it is. A track
        // without an entry keeps the position it was loaded with.
        if (auto p = CommandMethod::GetHourGlassPosByLevel(i))
            go->transform.localPosition = {(*p)[0] * 0.01f, (*p)[1] * 0.01f,
                                           static_cast<float>((*p)[2])};
    }
}

void GameFXManager::InitBGFX() {
    Load(transform, kEffectPrefix + std::string("BG_FX_") +
                        std::to_string(BGFXSetOfLevel(_levelData->m_Level)));
}

void GameFXManager::StartCaiDaiEff(const std::vector<Vec3>& path, int index,
                                   std::function<void()> callBack) {
    // An index outside effMap returns without running callBack, so FXInit must have sized the
    // slots first or the run would not be moved on to Playing.
    if (index < 0 || index >= static_cast<int>(effMap.size())) return;
    auto arrived = [this, callBack] {
        if (callBack) callBack();
        Invoke("DestroyEffMap", 0.25f, [this] { DestroyEffMap(); });
    };
    GameObject* go = Load(transform, kRibbonPath);
    effMap[index] = go;
    if (!go || path.empty()) {
        // Without the ribbon the game still starts when it would have arrived.
        Invoke("CaiDaiArrived_" + std::to_string(index), kOpeningRibbonSeconds, arrived);
        return;
    }
    PlayOwnAudio(go);
    go->transform.SetPosition(path.front());
    Tweens::Path(&go->transform, path, kOpeningRibbonSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(arrived);
}

// The slot is emptied before the shrink starts, so a second call during that half second finds
// nothing and a ribbon is destroyed once. The closing ribbons rely on this: the arrival of each
// one asks for the whole list to go.
void GameFXManager::ShrinkAndDestroy(std::vector<GameObject*>& slots) {
    for (GameObject*& slot : slots) {
        if (!slot) continue;
        GameObject* go = slot;
        slot = nullptr;
        Tweens::Scale(&go->transform, 0, 0.5f).OnComplete([go] { GameObject::Destroy(go); });
    }
}

void GameFXManager::DestroyEffMap() {
    ShrinkAndDestroy(effMap);
}

void GameFXManager::EndCaiDaiEff(const std::vector<Vec3>& path, int index) {
    // An empty path stops here because ShowScore100 divides by the number of points.
    if (path.empty() || index < 0 || index >= static_cast<int>(tempeffMap.size())) return;
    GameObject* go = Load(transform, kRibbonPath);
    tempeffMap[index] = go;
    if (go) {
        PlayOwnAudio(go);
        go->transform.SetPosition(path.front());
        Tweens::Path(&go->transform, path, kClosingRibbonSeconds)
            .SetEase(Ease::Linear)
            .OnComplete([this] { ShrinkAndDestroy(tempeffMap); });
    }
    StartRoutine(ShowScore100(path));
}

// The path is taken by value: the coroutine outlives the call, and a reference could dangle once
// the caller's points are cleared.
Routine GameFXManager::ShowScore100(std::vector<Vec3> path) {
    // Spreads the pop-ups over the ribbon's flight: 8 points come 0.2 s apart, while 160 come 0.01
    // s apart, less than a frame at 60 per second, so some share a frame.
    const double step = kClosingRibbonSeconds / static_cast<double>(path.size());
    const double start = Time::time();
    int shown = 0;
    for (const Vec3& point : path) {
        if (GameObject* go = Load(transform, kEndGetScoresPath)) {
            Transform* t = &go->transform;
            t->localPosition = point;
            t->localScale = Vec3::One() * 0.25f;
            // Every other one chimes: the run of +100s rings without piling up.
            if (shown % 2 == 0) PlayOwnAudio(go);
            Tweens::LocalMoveY(t, point.y + 0.2f, 0.3f).OnComplete([go] {
                if (PoolManager* pool = PoolManager::Ins()) pool->Dispose(go);
            });
        }
        ++shownScore100PopUps;
        // Kept in step with the ribbon: a pop-up that falls due within a frame comes at once.
        const double due = start + step * ++shown;
        if (due > Time::time()) co_await WaitSeconds(static_cast<float>(due - Time::time()));
    }
}

void GameFXManager::DestroyHourGlass() {
    for (GameObject*& go : hourGlass) {
        if (go) GameObject::Destroy(go);
        go = nullptr;
    }
}

void GameFXManager::ShakeCamera(float amplitude, float seconds) {
    Camera* cam = Camera::main();
    if (!cam) return;
    // Overlapping shakes merge, the stronger amplitude and the longer time winning. With 0.1 s
    // left, a request for 0.3 s sets 0.3; with 0.25 s left, one for 0.1 s keeps 0.25. The
    // amplitude of a finished shake is ignored.
    shakeAmplitude_ = std::max(amplitude, shaking() ? shakeAmplitude_ : 0.0f);
    shakeLength_ = std::max(seconds, shakeLeft_);
    if (shaking()) {
        shakeLeft_ = shakeLength_;
        return;
    }
    shakeLeft_ = shakeLength_;
    // The rest position is read just when no shake is running; taken during one, it would be a
    // wobbled place and the camera would end up off its spot.
    shakeBase_ = cam->transform->position();
    StartRoutine(Shake());
}

Routine GameFXManager::Shake() {
    // A fixed wobble, not the game's random stream: the shake must not change play.
    for (float t = 0; shakeLeft_ > 0; t += Time::deltaTime()) {
        Camera* cam = Camera::main();
        if (!cam) break;
        const float fade = shakeLeft_ / shakeLength_;
        const Vec3 wobble{std::sin(t * 71.0f) * shakeAmplitude_ * fade,
                          std::cos(t * 53.0f) * shakeAmplitude_ * fade, 0};
        cam->transform->SetPosition(shakeBase_ + wobble);
        shakeLeft_ -= Time::deltaTime();
        co_await NextFrame();
    }
    // Also reached when the camera is gone, so shaking() turns false and a later call can start a
    // new routine.
    shakeLeft_ = 0;
    if (Camera* cam = Camera::main()) cam->transform->SetPosition(shakeBase_);
}

Vec3 GameFXManager::PopUpPlace() const {
    constexpr float kClear = 1.5f;  // from the cannon's centre to the pop-up's
    const BallsCannon* cannon = BallsCannon::Ins();
    const Vec3 c = cannon ? cannon->transform->position() : Vec3::Zero();
    // A cannon at y -3 puts the pop-up at -1.5, rising to -0.5. One at y 2 puts it at -0.5: the
    // rise is taken off as well, so it ends at 0.5, still 1.5 below the cannon.
    const float y = c.y < 1.0f ? c.y + kClear : c.y - kClear - kPopUpRise;
    return {c.x, y, -5.2f};
}

void GameFXManager::ContinuouslyEliminate(int number, int score) {
    if (score == 100 && number >= kShakeFromChain) ShakeCamera(0.05f + 0.015f * number, 0.3f);
    scoreQueue.push(score);
    scoreNumQueue.push(number);
    DetailedScore();
}

void GameFXManager::DetailedScore() {
    if (scoreQueue.empty() || isScoreEnQueue) return;
    // One routine shows the whole queue: raised before its first wait, so pop-ups that come
    // in meanwhile queue up behind it instead of showing all at once.
    isScoreEnQueue = true;
    StartRoutine(ShowScoreCor());
}

Routine GameFXManager::ShowScoreCor() {
    co_await WaitSeconds(0.2f);
    while (!scoreQueue.empty()) {
        const int score = scoreQueue.front();
        scoreQueue.pop();
        const int number = scoreNumQueue.empty() ? 0 : scoreNumQueue.front();
        if (!scoreNumQueue.empty()) scoreNumQueue.pop();
        GameObject* go = Load(transform, kElimGetScoresPath);
        if (go) {
            const Vec3 at = PopUpPlace();
            go->transform.SetPosition(at);
            if (auto* popUp = go->GetComponent<ElimGetScores>()) popUp->InitScore(score, number);
            Tweens::LocalMoveY(&go->transform, go->transform.localPosition.y + kPopUpRise, 0.3f);
            PlayOwnAudio(go);
        }
        lastPopUpScore = score;
        lastPopUpNumber = number;
        ++shownScorePopUps;
        co_await WaitSeconds(0.5f);
        if (go && PoolManager::Ins()) PoolManager::Ins()->Dispose(go);
    }
    // No wait lies between finding the queue empty and lowering the flag, so a pop-up added during
    // the last 0.5 s is still taken by the loop.
    isScoreEnQueue = false;
}

void GameFXManager::ShowEndCaveat(int trackID) {
    if (trackID < 0 || trackID >= static_cast<int>(endCaveatObj.size())) return;
    GameObject*& go = endCaveatObj[trackID];
    if (!go) {
        GameManager* gm = GameManager::Ins();
        if (!gm || !gm->mapConfig[trackID]) return;
        go = Load(transform, kEndCaveatPath);
        if (!go) return;
        go->transform.SetPosition(gm->mapConfig[trackID]->GetEndCaveatPos());
        go->transform.localScale = Vec3::One() * 0.5f;
        return;
    }
    // The first show appears at half size at once; later ones grow back from the 0 a hide left.
    // During a hide's shrink the object is still active, so a show changes nothing until it is
    // called after the shrink has ended.
    if (!go->activeSelf()) {
        go->SetActive(true);
        caveatHiding_[trackID] = false;
        Tweens::Scale(&go->transform, 0.5f, 0.2f);
    }
}

void GameFXManager::HideEndCaveat(int trackID) {
    if (trackID < 0 || trackID >= static_cast<int>(endCaveatObj.size())) return;
    GameObject* go = endCaveatObj[trackID];
    // Asked on every forward frame: a warning already going keeps its one shrink.
    if (!go || !go->activeSelf() || caveatHiding_[trackID]) return;
    caveatHiding_[trackID] = true;
    Tweens::Scale(&go->transform, 0, 0.2f).OnComplete([this, go, trackID] {
        go->SetActive(false);
        // FXInit may have resized the list for another level while the shrink ran, so the index is
        // tested again.
        if (trackID < static_cast<int>(caveatHiding_.size())) caveatHiding_[trackID] = false;
    });
}

}  // namespace lp
