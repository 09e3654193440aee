#include "game/AutoPlayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "chain/Ball.h"
#include "chain/BallsCannon.h"
#include "core/Camera.h"
#include "core/Engine.h"
#include "core/EventSystem.h"
#include "core/GameObject.h"
#include "core/Image.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Text.h"
#include "core/Time.h"
#include "core/UiAutomation.h"
#include "foundation/GameData.h"
#include "foundation/GameModelName.h"
#include "game/GameManager.h"
#include "game/GameUIManager.h"

namespace lp {

namespace {

/// After a shot has landed, the insertion and the match test take a few frames.
constexpr double kSettleSeconds = 0.1;
/// A pull-back in progress is waited for this long at most.
constexpr double kPullBackWait = 0.6;
constexpr float kPullBackSpeed = -12.0f;
/// Swapping is worth it only for a clearly better ball.
constexpr float kSwapMargin = 0.75f;
constexpr double kSwapPause = 0.3;
/// A skill is used once a chain's front has come this far (of its track).
constexpr float kSkillDanger = 0.85f;
/// Both skills hold the chains for a few seconds: no second skill meanwhile.
constexpr double kSkillPause = 3.5;
/// The result panels slide in for 0.2 s: buttons are tapped once they are in place.
constexpr double kPanelSettle = 0.4;
/// A game over whose panel never shows (no panel template) ends the run after this long.
constexpr double kNoPanelGrace = 4.0;
/// Presses stay this far from the cannon's centre (its hit area swaps the balls).
constexpr float kClearOfCannon = 0.7f;
constexpr float kPressStep = 0.25f;
/// The endless mode counts a game over above this score as a finished run.
constexpr int kEndlessSuccessScore = 3000;

bool IsSelfOrDescendant(const GameObject* hit, const GameObject* of) {
    for (const Transform* t = hit ? &hit->transform : nullptr; t; t = t->parent())
        if (t->gameObject == of) return true;
    return false;
}

GameObject* ChildNamed(Transform* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i)
        if (Transform* c = parent->GetChild(i); c && c->gameObject->name == name)
            return c->gameObject;
    return nullptr;
}

/// The count shown on a skill button.
int ShownCount(GameObject* button) {
    std::vector<Text*> texts;
    button->GetComponentsInChildren<Text>(texts, true);
    if (texts.empty()) return 0;
    const std::string& s = texts[0]->text;
    int n = 0;
    std::from_chars(s.data(), s.data() + s.size(), n);
    return n;
}

}  // namespace

AutoPlayer* AutoPlayer::Attach(AutoPlayRecord* record) {
    GameObject* go = GameObject::Create("AutoPlayer");
    auto* player = go->AddComponent<AutoPlayer>();
    player->record = record ? record : &player->ownRecord_;
    return player;
}

void AutoPlayer::Start() {
    if (!record) record = &ownRecord_;
    startTime_ = Time::time();
    const GameData& data = *GameData::Ins();
    record->mode = GameModelName(data.gameModel);
    record->level = data.LevelDataIns.m_Level;
    Log::Info("自动玩家开始: " + record->mode + " " + std::to_string(record->level));
}

void AutoPlayer::Update() {
    if (!record || record->finished) return;
    if (!view_.Look(Time::time())) return;
    Count();
    if (CheckEnd()) return;
    if (view_.state != GameState::Playing) return;
    if (busyFrames_ > 0) {
        --busyFrames_;
        return;
    }
    if (TryUseSkill()) return;
    if (ReadyToShoot()) PlanAndAct();
}

void AutoPlayer::Count() {
    const GameManager* gm = GameManager::Ins();
    record->score = gm->totalScore;
    if (lastLives_ >= 0 && gm->m_LifeValue < lastLives_)
        record->lost += lastLives_ - gm->m_LifeValue;
    lastLives_ = gm->m_LifeValue;
    record->lives = gm->m_LifeValue;
    record->maxChain = std::max(record->maxChain, gm->ChainNumber());
    record->maxCombo = std::max(record->maxCombo, gm->ComboNumber());
    record->gameSeconds = Time::time() - startTime_;
    // Removals happen only in play; the frame the game ends in still counts.
    const bool playing = view_.state == GameState::Playing || lastState_ == GameState::Playing;
    lastState_ = view_.state;
    if (!playing) return;
    for (const BoardView::Vanished& v : view_.vanished)
        if (v.progress < v.endPoint - 0.5f && v.progress >= Ball::kExitStartHoleProgress)
            record->removed += 1;  // neither into the end hole nor back into the start hole
}

// --- The end of the run --------------------------------------------------------------------

bool AutoPlayer::CheckEnd() {
    const double now = Time::time();
    const GameUIManager* hud = GameUIManager::Ins();
    const std::string panel = hud ? hud->openedPanel : std::string();
    if (panel.empty()) {
        panelSince_ = -1;
    } else if (panelSince_ < 0) {
        panelSince_ = now;
    }
    if (panel == "succeed" || panel == "everyday" || panel == "endless") {
        Finish("win");
        return true;
    }
    if (panel == "failed" || panel == "fail_model") {
        Finish("loss");
        return true;
    }
    if (panel == "revive") {
        // Decline: the run ends at the first game over.
        if (declined_) {
            if (now - panelSince_ > 2 * kPanelSettle + 1.0) Finish("loss");
            return true;
        }
        if (now - panelSince_ < kPanelSettle) return true;
        GameObject* close = ChildNamed(hud->filedTrans, "close");
        if (close && TapWidget(close)) {
            declined_ = true;
            record->declinedRevive = true;
            return true;
        }
        Finish("loss");  // an offer without a button to decline it with
        return true;
    }
    // A game over or a won level whose panel does not show.
    const bool over = view_.state == GameState::Succeed || view_.state == GameState::Failed ||
                      (view_.state == GameState::Stop && view_.lives <= 0);
    if (!over) {
        overSince_ = -1;
    } else if (overSince_ < 0) {
        overSince_ = now;
    } else if (now - overSince_ > kNoPanelGrace) {
        Finish(view_.state == GameState::Succeed ? "win" : "loss");
        return true;
    }
    const double played = now - startTime_;
    const bool level = view_.mode == GameModel::CheckPoint;
    if (played >= (level ? levelCap : timeCap)) {
        const bool endlessDone =
            view_.mode == GameModel::EndLess && record->score > kEndlessSuccessScore;
        Finish(endlessDone ? "win" : "loss", true);
        return true;
    }
    return over;
}

void AutoPlayer::Finish(const char* outcome, bool capped) {
    record->finished = true;
    record->outcome = outcome;
    record->capped = capped;
    const GameManager* gm = GameManager::Ins();
    record->stars =
        record->outcome == "win" && view_.mode == GameModel::CheckPoint && gm ? gm->starNum : 0;
    Log::Info("自动玩家结束: " + record->outcome + " 得分 " + std::to_string(record->score));
}

// --- Playing -----------------------------------------------------------------------------------

bool AutoPlayer::ReadyToShoot() {
    const double now = Time::time();
    if (!view_.shots.empty()) {
        settleUntil_ = now + kSettleSeconds;
        return false;
    }
    if (now < settleUntil_ + thinkSeconds) return false;
    const BallsCannon* cannon = BallsCannon::Ins();
    const double delay = cannon ? cannon->ShootDelay : 0.4;
    if (now - lastFire_ < delay + Time::deltaTime()) return false;
    bool pulling = false;
    for (const BoardView::Track& t : view_.tracks)
        for (const BoardView::Segment& s : t.segments) pulling |= s.speed < kPullBackSpeed;
    if (!pulling) {
        waitingSince_ = -1;
        return true;
    }
    if (waitingSince_ < 0) waitingSince_ = now;
    return now - waitingSince_ >= kPullBackWait;
}

ShotPlanner::Settings AutoPlayer::PlannerSettings() const {
    ShotPlanner::Settings s;
    s.frameTime = Time::deltaTime() > 0 ? Time::deltaTime() : 1.0f / 60.0f;
    s.bombRadius = GameData::Ins()->GetBombRadius();
    return s;
}

void AutoPlayer::PlanAndAct() {
    const double now = Time::time();
    const ShotPlanner planner(view_, PlannerSettings());
    const ShotPlanner::Plan now0 = planner.Best(0);
    const BoardView::Slot& a = view_.slots[0];
    const BoardView::Slot& b = view_.slots[1];
    const bool differ = a.color != b.color || a.type != b.type;
    if (differ && now - lastSwap_ > kSwapPause) {
        const ShotPlanner::Plan next = planner.Best(1);
        if (next.kind != ShotPlanner::Kind::None && next.value > now0.value + kSwapMargin) {
            SwapBalls();
            return;
        }
    }
    ShotPlanner::Plan shot = now0;
    if (shot.kind == ShotPlanner::Kind::None || shot.value < ShotPlanner::kDumpValue) {
        const ShotPlanner::Plan dump = planner.Dump();
        if (dump.kind != ShotPlanner::Kind::None) shot = dump;
    }
    if (shot.kind == ShotPlanner::Kind::None) return;
    if (shot.kind != ShotPlanner::Kind::Dump) shot.target = Stray(shot.target);
    if (FireAt(shot.target) && shot.kind == ShotPlanner::Kind::Dump) record->dumps += 1;
}

bool AutoPlayer::TryUseSkill() {
    const double now = Time::time();
    if (now - lastSkill_ < kSkillPause) return false;
    float danger = 0;
    for (int t = 0; t < static_cast<int>(view_.tracks.size()); ++t)
        danger = std::max(danger, view_.FrontFraction(t));
    if (danger < kSkillDanger) return false;
    GameUIManager* hud = GameUIManager::Ins();
    if (!hud) return false;
    for (int i = 0; i < 2; ++i) {
        GameObject* button = hud->PropBtns[i];
        if (!button || !button->activeInHierarchy() || ShownCount(button) < 1) continue;
        // The cooldown mask covers the button until the skill is ready again.
        Transform* maskT =
            button->transform.childCount() > 0 ? button->transform.GetChild(0) : nullptr;
        const Image* mask = maskT ? maskT->gameObject->GetComponent<Image>() : nullptr;
        const float covered = mask ? mask->fillAmount : hud->propMaskFill[i];
        if (covered > 0.001f || !TapWidget(button)) continue;
        lastSkill_ = now;
        record->skills += 1;
        return true;
    }
    return false;
}

// --- Touching the screen -----------------------------------------------------------------------

void AutoPlayer::Tap(Vec2 screen) {
    Input::PointerMove(screen);
    Input::PointerDown(screen);
    Input::PointerUp(screen);
    busyFrames_ = 2;
}

bool AutoPlayer::TapWidget(GameObject* go) {
    float x = 0, y = 0;
    if (!go || !go->activeInHierarchy() || !UiAutomation::Locate(go, x, y)) return false;
    // Only where the widget itself takes the touch (nothing lies over it).
    if (!IsSelfOrDescendant(Engine::Ins().events().RaycastWidget({x, y}), go)) return false;
    Tap({x, y});
    return true;
}

bool AutoPlayer::FireAt(Vec3 target) {
    const Camera* cam = Camera::main();
    if (!cam) return false;
    const Vec3 c = view_.cannon;
    Vec3 dir{target.x - c.x, target.y - c.y, 0};
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (len < 1e-3f) return false;
    dir = dir * (1.0f / len);
    // Anywhere on the line aims the same way: from the target back towards the cannon, the
    // first point on screen that no widget covers.
    const float far = std::max(len, kClearOfCannon);
    for (float r = far; r >= kClearOfCannon; r -= kPressStep) {
        const Vec2 s = cam->WorldToScreenPoint(c + dir * r);
        if (s.x < 0 || s.y < 0 || s.x >= static_cast<float>(Screen::width()) ||
            s.y >= static_cast<float>(Screen::height()))
            continue;
        if (Engine::Ins().events().RaycastWidget(s)) continue;
        Tap(s);
        lastFire_ = Time::time();
        record->shots += 1;
        return true;
    }
    return false;
}

Vec3 AutoPlayer::Stray(Vec3 target) {
    if (aimErrorDegrees <= 0) return target;
    // A normal draw (Box-Muller), seeded from the game's seed: a seeded run repeats.
    const float u1 = std::max(aimNoise_.Value(), 1e-6f);
    const float u2 = aimNoise_.Value();
    const float z = std::sqrt(-2.0f * std::log(u1)) * std::cos(2.0f * kPi * u2);
    const float a = z * aimErrorDegrees * kDegToRad;
    const Vec3 c = view_.cannon;
    const float dx = target.x - c.x, dy = target.y - c.y;
    return {c.x + dx * std::cos(a) - dy * std::sin(a), c.y + dx * std::sin(a) + dy * std::cos(a),
            target.z};
}

void AutoPlayer::SwapBalls() {
    const Camera* cam = Camera::main();
    if (!cam) return;
    const Vec2 s = cam->WorldToScreenPoint(view_.cannon);
    if (Engine::Ins().events().RaycastWidget(s)) return;
    Tap(s);
    lastSwap_ = Time::time();
    record->swaps += 1;
}

}  // namespace lp
