/*
 * Drives the ball chain of one track. The chain is a list of segments ordered from the start hole
 * to the end; each entry is the segment's rearmost ball, and Next leads towards the end. Update
 * moves the segments by game state and then runs the match test, while FixedUpdate inserts shots,
 * joins segments, pulls matching ones back and checks for loss or a cleared track. The two meet in
 * searchDestroyList: insertions and arrivals queue balls there, and SearchDestroy marks the
 * matches for CheckEliminate to remove. Balls leave through DestroyBall, which clears this class's
 * references before the factory recycles the object.
 */
#include "chain/GameLogicManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chain/Ball.h"
#include "chain/BallFloat.h"
#include "chain/BallsCannon.h"
#include "chain/BallsFactory.h"
#include "chain/LevelRidge.h"
#include "foundation/MapConfig.h"
#include "core/AudioSource.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"
#include "core/Tween.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "foundation/PoolManager.h"
#include "foundation/SpecialBalls.h"
#include "chain/ChainHost.h"

namespace lp {

namespace {
constexpr float kSprintFirstStep = 3.5f;
constexpr float kSprintStepSeconds = 0.2f;
constexpr int kSprintSteps = 9;
constexpr float kLaterSprintSeconds = 1.0f;
constexpr float kCatchUpBalls = 6.0f;  ///< a last ball this close to the start hole sprints
constexpr int kInsertSteps = 5;
constexpr float kInsertShiftPerStep = 0.1f;  ///< of ballDistance, on each side
constexpr float kFloatPickupRadius = 1.0f;
constexpr float kBurstScale = 0.02f;
constexpr float kBurstLabelZ = 10.0f;
// The "+10" labels of one removal show a little after each other, every other one this much
// later (where they stop is ScoreLabelPlacer's).
constexpr float kLabelStagger = 0.05f;

bool Contains(const std::vector<Ball*>& list, const Ball* ball) {
    return std::find(list.begin(), list.end(), ball) != list.end();
}

float PlaneDistance(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Chain motion

void GameLogicManager::Start() {
    // True means that no sprint is running. StartSpeedUp clears it for the length of a sprint, and
    // ControlRate is left out meanwhile.
    isCheckEndCaveat = true;
    collisionAudio = GetComponent<AudioSource>();
}

void GameLogicManager::Init(int index, std::shared_ptr<MapConfig> track) {
    m_LogicManagerIndex = index;
    gameManager = ChainHost::Current();
    ballsCannon = BallsCannon::Ins();
    ballDistance = GameData::Ins()->ballDistance;
    mapConfig = std::move(track);
    if (!mapConfig) Log::Error("轨道 " + std::to_string(index) + " 没有轨道资源");
    if (mapConfig) mapConfig->InitMapConfig();
    if (factoryManager) {
        // CreateNewBall reads this link to place a new ball at the first track point and to set
        // the ball's controller.
        if (!factoryManager->gameLogicManager) factoryManager->gameLogicManager = this;
        factoryManager->Init();
    }
    if (ballsCannon) ballsCannon->CannonInit();
    if (gameManager) {
        normalSpeed = gameManager->normalSpeed;
        backSpeed = gameManager->backSpeed;
        slowSpeed = gameManager->slowSpeed;
    }
    isFirstSpeedUp = true;
    SingleEliCount = 0;
}

bool GameLogicManager::OutsideScreen(Transform* ballTrans) const {
    return CommandMethod::OutsideScreen(ballTrans->position());
}

bool GameLogicManager::SupplyLeft() const {
    return factoryManager && factoryManager->IsGenerateComplete();
}

// The stored switch is inverted: 0 means sound is on.
bool GameLogicManager::SoundOn() const {
    return GameData::Ins()->SoundEffSwitch() == 0;
}

// Only the playing state reaches the movement timers and the match test. A revive rolls the chain
// back, and a finished game runs it out at the end.
void GameLogicManager::Update() {
    if (!gameManager || !mapConfig || !factoryManager) return;
    switch (gameManager->gameState()) {
        case GameState::Revive:
            SegmentBack(backSpeed);
            return;
        case GameState::Failed:
        case GameState::Succeed:
            GoHome();
            return;
        case GameState::Playing:
            break;
        default:
            return;
    }
    // A shot being inserted into segment 0 holds it still: no motion, timers or match test.
    if (isInsertIng && insertSegmentIndex == 0) return;
    switch (gameManager->GetMoveStatus()) {
        case MoveStatus::Forward:
            FirstSegmentMove();
            break;
        case MoveStatus::Back:
            // Rolling back moves every segment, so an insertion anywhere holds it up, while
            // forward motion drives segment 0 alone. The timer is not counted down either, so the
            // pull-back loses no time.
            if (isInsertIng) return;
            SegmentBack(normalSpeed);
            gameManager->ChangeMoveStatusTime(m_LogicManagerIndex, ChainHost::kBackSlot);
            break;
        case MoveStatus::Pause:
            gameManager->ChangeMoveStatusTime(m_LogicManagerIndex, ChainHost::kPauseSlot);
            break;
        case MoveStatus::Slow:
            FirstSegmentMove();
            gameManager->ChangeMoveStatusTime(m_LogicManagerIndex, ChainHost::kSlowSlot);
            break;
        case MoveStatus::Skill_Huo:
            gameManager->ChangeMoveStatusTime(m_LogicManagerIndex, ChainHost::kSkillHuoSlot);
            break;
        case MoveStatus::Skill_Back:
            if (isInsertIng) return;
            SegmentBack(normalSpeed);
            gameManager->ChangeMoveStatusTime(m_LogicManagerIndex, ChainHost::kSkillBackSlot);
            break;
    }
    // Queued balls wait until the insertion has opened its gap; a removal before that would cut
    // the list while the balls are still being shifted.
    if (!isInsertIng) SearchDestroy();
}

void GameLogicManager::FixedUpdate() {
    if (!gameManager || !mapConfig || !factoryManager) return;
    if (gameManager->gameState() != GameState::Playing) return;
    // Shots go in first, so the joins, pull-backs and end check that follow already work on the
    // new links.
    ShootBallInsert();
    BallSegmentConnect();
    CheckFallbackBall();
    CheckGameFail();
    if (!ballSegmentList.empty()) {
        // Read after the end check, which may just have removed the foremost ball. The progress is
        // stored as well, because ReportCleared needs it once the ball is gone.
        lastOneBall = ballSegmentList.back()->Tail();
        lastOneBallProgress_ = lastOneBall->progress;
        // When even the foremost ball is hidden near the start hole and supply remains, the chain
        // sprints back into view instead of crawling.
        if (OutsideScreen(lastOneBall->transform) &&
            lastOneBall->progress < kCatchUpBalls * ballDistance && SupplyLeft()) {
            gameManager->InitMoveStatusTime();
            StartSprint();
        }
    } else if (!SupplyLeft() && GameData::Ins()->gameModel == GameModel::CheckPoint) {
        ReportCleared();
    }
}

// ForgetBall nulls lastOneBall when that ball leaves, so the stored progress stands in for it.
void GameLogicManager::ReportCleared() {
    const float progress = lastOneBall ? lastOneBall->progress : lastOneBallProgress_;
    gameManager->GameSucceed(m_LogicManagerIndex, progress);
}

void GameLogicManager::StartSprint() {
    // The catch-up test asks on every physics step; a running sprint would end the new routine
    // at once, so do not make one.
    if (!isCheckEndCaveat) return;
    StartRoutine(StartSpeedUp());
}

// The first sprint after Init slows down in steps, later ones hold full speed for one second.
// moveSpeed belongs to this routine until it sets isCheckEndCaveat again.
Routine GameLogicManager::StartSpeedUp() {
    if (!isCheckEndCaveat) co_return;  // a sprint is already running
    isCheckEndCaveat = false;
    moveSpeed = kSprintSpeed;
    if (!isFirstSpeedUp) {
        co_await WaitSeconds(kLaterSprintSeconds);
        moveSpeed = normalSpeed;
        isCheckEndCaveat = true;
        co_return;
    }
    isFirstSpeedUp = false;
    // One cut comes before the loop and nine inside it, so the speed falls by 10 × 3.5 = 35 in
    // all. The tenth wait ends the sprint at normal speed, about 2 seconds after it began.
    int counter = 0;
    moveSpeed -= kSprintFirstStep;
    // While the game is stopped the routine idles here without counting a step, so the sprint
    // resumes where it left off.
    for (;;) {
        while (gameManager && gameManager->gameState() == GameState::Stop) co_await NextFixedStep();
        co_await WaitSeconds(kSprintStepSeconds);
        if (++counter > kSprintSteps) {
            moveSpeed = normalSpeed;
            isCheckEndCaveat = true;
            co_return;
        }
        moveSpeed -= kSprintFirstStep;
    }
}

// Only segment 0 is driven. The segments ahead stand still until it catches up and
// BallSegmentConnect joins them.
void GameLogicManager::FirstSegmentMove() {
    if (ballSegmentList.empty()) {
        if (!SupplyLeft()) return;
        Ball* first = factoryManager->CreateNewBall();
        if (!first) return;
        ballSegmentList.push_back(first);
        gameManager->InitMoveStatusTime();
        StartSprint();
        lastOneBall = first;
        return;
    }
    Ball* h = ballSegmentList[0];
    // Once the head has cleared the start hole, one new ball goes in behind it and becomes the
    // head. From then on the new ball pushes the old head.
    if (h->progress >= Ball::kExitStartHoleProgress && SupplyLeft()) {
        if (Ball* n = factoryManager->CreateNewBall()) {
            n->Next = h;
            h->Pre = n;
            ballSegmentList[0] = n;
            h = n;
        }
    }
    h->progress += Time::deltaTime() * moveSpeed;
    PushFollowers(h);
    if (isCheckEndCaveat) ControlRate();
}

// Pushes and never pulls: with a spacing of 10 and the head at 25, a follower at 30 moves to 35,
// but the next one at 50 stays, being already past 45.
void GameLogicManager::PushFollowers(Ball* head) {
    for (Ball* b = head->Next; b; b = b->Next) {
        const float minProgress = b->Pre->progress + ballDistance;
        if (b->progress < minProgress) b->progress = minProgress;
    }
}

// Chooses between slow and normal speed: slow needs the foremost ball in the end zone and a chain
// in one piece. A sprint bypasses this method, as it sets the speed itself.
void GameLogicManager::ControlRate() {
    if (!lastOneBall) return;
    const bool nearEnd = lastOneBall->progress >= mapConfig->EndPoint - kEndZone;
    const size_t segments = ballSegmentList.size();
    // Comparing the floats for equality works because moveSpeed was assigned from slowSpeed
    // itself.
    if (nearEnd && moveSpeed == slowSpeed && segments > 1) {
        // A chain broken in the end zone: the rear part stays slow a little longer.
        slowTime += Time::deltaTime();
        // Until the time is up, both the speed and the end warning stay as they are.
        if (slowTime < slowSpeedTimer) return;
        slowTime = 0;
    }
    if (!nearEnd || segments != 1) {
        slowTime = 0;
        moveSpeed = normalSpeed;
    } else {
        moveSpeed = slowSpeed;
    }
    gameManager->ShowHideEndCaveat(nearEnd, m_LogicManagerIndex);
}

// Mirror image of the forward push: the tail of each segment steps back and presses the balls
// behind it towards the start hole. Balls that fall below progress 0 return to the factory's
// stack.
void GameLogicManager::SegmentBack(float speed) {
    const float step = Time::deltaTime() * speed;
    for (int k = static_cast<int>(ballSegmentList.size()) - 1; k >= 0; --k) {
        Ball* t = ballSegmentList[k]->Tail();
        t->progress -= step;
        if (t->progress < 0) {
            // The whole segment is back in the start hole (normally only this one ball).
            RemoveSegmentAt(k);
            for (Ball* b = t; b;) {
                Ball* prev = b->Pre;
                b->Pre = nullptr;
                b->Next = nullptr;
                ForgetBall(b);
                factoryManager->SetBackOrigin(b);
                b = prev;
            }
            return;
        }
        // With a spacing of 10 and the tail at 42, a ball at 35 is pressed back to 32, while one
        // at 20 has room and stays.
        for (Ball* b = t; Ball* p = b->Pre; b = p) {
            const float maxProgress = b->progress - ballDistance;
            if (p->progress > maxProgress) p->progress = maxProgress;
            if (p->progress >= 0) continue;
            // The ball in front of the first one below 0 becomes the head; that one and all behind
            // it go into the hole.
            ballSegmentList[k] = b;
            b->Pre = nullptr;
            for (Ball* q = p; q;) {
                // Read before the links are cleared, or the walk would end after one ball.
                Ball* prev = q->Pre;
                q->Pre = nullptr;
                q->Next = nullptr;
                ForgetBall(q);
                factoryManager->SetBackOrigin(q);
                q = prev;
            }
            break;
        }
    }
}

void GameLogicManager::GoHome() {
    const float step = Time::deltaTime() * backSpeed;
    for (int k = static_cast<int>(ballSegmentList.size()) - 1; k >= 0; --k) {
        // Going from the highest index down means an erased entry does not shift the segments
        // still to be visited.
        if (k >= static_cast<int>(ballSegmentList.size())) continue;
        Ball* h = ballSegmentList[k];
        if (!h || !h->gameObject->activeSelf()) {
            RemoveSegmentAt(k);
            continue;
        }
        h->progress += step;
        PushFollowers(h);
        Ball* t = h->Tail();
        // At most one ball per segment leaves in a frame, so the chain drains at the end rather
        // than vanishing at once.
        if (t->progress < mapConfig->EndPoint) continue;
        if (t == h) {
            RemoveSegmentAt(k);
        } else {
            t->Pre->Next = nullptr;
            t->Pre = nullptr;
        }
        // Through the factory, so its ball list and special count stay true. No life is lost.
        DestroyBall(t, false);
    }
}

// Joins neighbouring segments once their gap is no wider than the normal spacing. It works from
// the front backwards, so a join leaves the lower indices valid.
void GameLogicManager::BallSegmentConnect() {
    for (int i = static_cast<int>(ballSegmentList.size()) - 2; i >= 0; --i) {
        if (i + 1 >= static_cast<int>(ballSegmentList.size())) continue;
        Ball* a = ballSegmentList[i]->Tail();
        Ball* b = ballSegmentList[i + 1];
        // With a spacing of 10, a tail at 95 and a head at 104 join, since 95 is not below 94; the
        // head then moves to 105 and its followers are spaced out after it.
        if (a->progress < b->progress - ballDistance) continue;
        b->progress = a->progress + ballDistance;
        a->Next = b;
        b->Pre = a;
        UpdateBallProgress(ballSegmentList[i]);
        RemoveSegmentAt(i + 1);
        // The join changes the segment being inserted into and may outdate its index. Clearing the
        // flag makes ShiftBallToAni stop before it shifts balls of the merged segment.
        if (i + 1 == insertSegmentIndex || i == insertSegmentIndex) isInsertIng = false;
    }
}

// Sets exact spacing in both directions, where PushFollowers only moves balls forward.
void GameLogicManager::UpdateBallProgress(Ball* ball) {
    for (Ball* b = ball->Next; b; b = b->Next) b->progress = b->Pre->progress + ballDistance;
}

// Pulls each listed head, and its whole segment, back towards the same-coloured tail behind the
// gap. Handles at most one arrival per step, because the join it triggers changes the segment
// list.
void GameLogicManager::CheckFallbackBall() {
    const float step = Time::deltaTime() * backSpeed;
    for (int e = static_cast<int>(fallbackList.size()) - 1; e >= 0; --e) {
        Ball* f = fallbackList[e];
        f->progress -= step;
        UpdateBallProgress(f);
        // The segments ahead of a pulled-back segment come back with it.
        const int j = SegmentIndexOf(f);
        // The index is -1 once the ball has been joined and is no longer a head; then nothing
        // ahead is moved along.
        if (j >= 0) {
            for (int s = j + 1; s < static_cast<int>(ballSegmentList.size()); ++s) {
                ballSegmentList[s]->progress -= step;
                UpdateBallProgress(ballSegmentList[s]);
            }
        }
        // Already joined to the segment behind (whose tail may be a shot inserted after the
        // target): the gap is closed, so it has arrived. Waiting for the target instead would
        // never end on segment 0, whose forward push holds the joined ball in place.
        const bool joined = f->Pre != nullptr;
        if (!joined &&
            (!f->FallbackTarget || f->progress > f->FallbackTarget->progress + ballDistance))
            continue;
        if (f->Pre) UpdateBallProgress(f->Pre);
        BallSegmentConnect();
        // Queues the arrived ball for a match test. This is how one removal sets off the next: the
        // closed seam may now hold three of a colour.
        searchDestroyList.push_back(f);
        fallbackList.erase(fallbackList.begin() + e);
        return;
    }
}

// Only the foremost ball of the last segment can reach the end, and one is taken per step. It
// leaves without a burst, and is unlinked first so that the life is deducted with the chain
// already intact.
void GameLogicManager::CheckGameFail() {
    if (ballSegmentList.empty()) return;
    Ball* t = ballSegmentList.back()->Tail();
    if (!t->IsArriveFailHole()) return;
    if (t == ballSegmentList.back()) {
        ballSegmentList.pop_back();
    } else {
        t->Pre->Next = nullptr;
        t->Pre = nullptr;
    }
    DestroyBall(t, false);
    gameManager->ReducedHealth();
}

// Only the stored speeds change here; moveSpeed follows when ControlRate or the end of a sprint
// next assigns it.
void GameLogicManager::LogicDifficultUpgrade() {
    if (gameManager) {
        normalSpeed = gameManager->normalSpeed;
        backSpeed = gameManager->backSpeed;
        slowSpeed = gameManager->slowSpeed;
    }
    if (factoryManager) factoryManager->FactoryDifficultUpgrade();
}

void GameLogicManager::RemoveSegmentAt(int index) {
    ballSegmentList.erase(ballSegmentList.begin() + index);
}

int GameLogicManager::SegmentIndexOf(const Ball* head) const {
    auto it = std::find(ballSegmentList.begin(), ballSegmentList.end(), head);
    return it == ballSegmentList.end() ? -1 : static_cast<int>(it - ballSegmentList.begin());
}

// Has to run before the ball is recycled or put back in the start hole, since the object will be
// handed out again and an old pointer would then mean a different ball.
void GameLogicManager::ForgetBall(Ball* ball) {
    // Match-test entries stay in place as none: a pending bomb or eliminate hit still goes off
    // at the entry of the ball it hit, even when that ball left the track before the test.
    std::replace(searchDestroyList.begin(), searchDestroyList.end(), ball,
                 static_cast<Ball*>(nullptr));
    std::replace(searching_.begin(), searching_.end(), ball, static_cast<Ball*>(nullptr));
    // A pull-back of this ball or towards it has lost its seam; the seam test of the removal
    // pass (or of the next match test) starts a new one where colours still match.
    std::erase_if(fallbackList, [ball](Ball* f) { return f == ball || f->FallbackTarget == ball; });
    if (insertBall == ball) insertBall = nullptr;
    if (lastOneBall == ball) {
        // Saved while the ball still holds it; a cleared track is reported with this value.
        lastOneBallProgress_ = ball->progress;
        lastOneBall = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Shot insertion and matching

void GameLogicManager::ShootBallInsert() {
    if (!ballsCannon) return;
    std::vector<Ball*>& shots = ballsCannon->shootBallList;
    // Handling a shot can shorten the list, hence the backward walk and the bounds test.
    for (int si = static_cast<int>(shots.size()) - 1; si >= 0; --si) {
        if (si >= static_cast<int>(shots.size())) continue;
        Ball* s = shots[si];
        // A pickup takes precedence over the chain: the shot is used up by it and must not be
        // touched afterwards.
        if (CheckTriggerFloatBall(s)) continue;
        bool hit = false;
        for (int k = static_cast<int>(ballSegmentList.size()) - 1; k >= 0 && !hit; --k) {
            for (Ball* fb = ballSegmentList[k]; fb; fb = fb->Next) {
                if (!fb->IsCollision || !s->IsCross(fb->transform->position(), distance)) continue;
                if (SoundOn() && collisionAudio) collisionAudio->Play();
                insertSegmentIndex = k;
                // A new hit starts a new chain of reactions, so the chain number and the balls
                // counted for a single shot begin at zero.
                gameManager->SetChainNumber(0);
                SingleEliCount = 0;
                std::erase(shots, s);
                if (s->ballType == BallType::bomb || s->ballType == BallType::eliminate) {
                    // Colour and position are copied, because the struck ball may leave the track
                    // before the match test runs. The shot itself never joins the chain; the
                    // struck ball is queued only so that SearchDestroy has an entry to act on.
                    specialInsertBall =
                        SpecialHit{s->ballType, fb->ballColor, fb->transform->position()};
                    searchDestroyList.push_back(fb);
                    DestroyBall(s, false);
                } else {
                    insertBall = s;
                    BallInsert(s, fb, k);
                }
                hit = true;
                break;
            }
        }
    }
}

bool GameLogicManager::CheckTriggerFloatBall(Ball* shootBall) {
    std::vector<BallFloat*>& floats = factoryManager->FloatBallsList;
    for (int i = static_cast<int>(floats.size()) - 1; i >= 0; --i) {
        BallFloat* f = floats[i];
        // Pickups float at their own depth in front of the track (z -5.3): a shot collects one
        // it passes over, so the reach is measured at the shot's depth.
        Vec3 pickup = f->transform->position();
        pickup.z = shootBall->transform->position().z;
        if (!shootBall->IsCross(pickup, kFloatPickupRadius)) continue;
        const BallType type = f->ballType;
        ballsCannon->ChangeCannonBall(shootBall, type);
        PlaySpecialAudio(type);
        factoryManager->RemoveFloatBalls(f);
        return true;
    }
    return false;
}

// Links the shot in beside the ball it struck, half a spacing away, and lets ShiftBallToAni open
// the rest of the gap. The match test is queued here, but Update holds it back while isInsertIng
// is set.
void GameLogicManager::BallInsert(Ball* ins, Ball* fb, int index) {
    ins->IsShootBall = false;
    ins->LogicManager = this;
    ins->transform->SetParent(factoryManager->transform, true);
    // The neighbour's order off the bridge: a ridge zone the ball lies in raises it itself.
    ins->SetSortingOrder(LevelRidge::GroundOrder(fb->SortingOrder()) + 1);
    ins->ShootConvertBall();

    bool after = InsertDirection(ins->transform->position(), fb->progress);
    // Never in front of a hidden head at the start hole.
    if (!after && !ballSegmentList.empty() && fb == ballSegmentList[0] &&
        OutsideScreen(fb->transform))
        after = true;

    float offset;
    if (after) {
        ins->Next = fb->Next;
        if (fb->Next) fb->Next->Pre = ins;
        fb->Next = ins;
        ins->Pre = fb;
        offset = 0.5f;
    } else {
        // Inserted behind a head, the shot becomes the head, so the segment's entry has to follow.
        if (index < static_cast<int>(ballSegmentList.size()) && ballSegmentList[index] == fb)
            ballSegmentList[index] = ins;
        // A pull-back of fb closed a seam that the shot has just changed; the shot's match test
        // runs the seam test afresh (pulling the shot's segment back if the new seam matches).
        if (std::erase(fallbackList, fb) > 0) fb->FallbackTarget = nullptr;
        ins->Pre = fb->Pre;
        if (fb->Pre) fb->Pre->Next = ins;
        ins->Next = fb;
        fb->Pre = ins;
        offset = -0.5f;
    }
    // With a spacing of 10 and the struck ball at 100, the shot gets 105 in front of it or 95
    // behind it.
    ins->progress = fb->progress + ballDistance * offset;
    searchDestroyList.push_back(ins);
    // The factory did not make this ball from its supply, so it is listed here for the colour and
    // blast queries to find.
    factoryManager->BallsList.push_back(ins);
    StartRoutine(ShiftBallToAni(ins));
}

// Compares the shot's distance to the track one unit behind and one unit ahead of the struck ball:
// 0.4 from the point behind and 0.2 from the point ahead means it goes in front.
bool GameLogicManager::InsertDirection(Vec3 collisionV3, float progress) const {
    const Vec3 behind = mapConfig->GetPosition(progress - 1);
    const Vec3 ahead = mapConfig->GetPosition(progress + 1);
    return PlaneDistance(collisionV3, behind) > PlaneDistance(collisionV3, ahead);
}

Routine GameLogicManager::ShiftBallToAni(Ball* ball) {
    isInsertIng = true;
    // Ball objects are pooled, so the pointer alone cannot tell whether this is still the same
    // ball; the life id can.
    const uint32_t life = ball->lifeId();
    const Vec3 target = mapConfig->GetPosition(ball->progress);
    const Vec3 now = ball->transform->position();
    // Takes the track's depth at once, so the slide runs within the play plane.
    const Vec3 start{now.x, now.y, target.z};
    const Vec3 startAngles = transform->localEulerAngles;
    const Vec3 endAngles{0, 0, 180};
    ball->transform->SetPosition(start);
    // Five steps of a tenth add up to half a spacing on each side. With a spacing of 10,
    // neighbours at 100 and 110 around a shot at 105 end at 95 and 115, a full spacing from it.
    const float shift = kInsertShiftPerStep * ballDistance;
    float passed = 0;
    for (int step = 0; step < kInsertSteps; ++step) {
        if (!isInsertIng) co_return;  // a segment join ended the insertion
        if (ball->lifeId() != life) {
            // The ball was removed meanwhile (a blast or meteor): nothing left to open a gap for.
            isInsertIng = false;
            co_return;
        }
        // At a fixed step of 0.02 seconds this adds 0.2 per pass, so the fifth pass reaches the
        // target.
        passed += Time::deltaTime() * 10.0f;
        const float t = std::min(passed, 1.0f);
        ball->transform->SetPosition(Vec3::Lerp(start, target, t));
        ball->transform->localEulerAngles = Vec3::Lerp(startAngles, endAngles, t);
        for (Ball* p = ball->Pre; p; p = p->Pre) p->progress -= shift;
        for (Ball* n = ball->Next; n; n = n->Next) n->progress += shift;
        co_await NextFixedStep();
    }
    if (ball->lifeId() == life) ball->transform->SetPosition(target);
    isInsertIng = false;
}

// Tests each queued ball. A run of three or more is marked and removed, a special hit takes its
// own path, and a failed test still looks for seams to close.
void GameLogicManager::SearchDestroy() {
    if (searchDestroyList.empty()) return;
    // Walk a swapped-in copy: removals during the walk drop their balls from it (ForgetBall).
    searching_.swap(searchDestroyList);
    searchDestroyList.clear();
    for (int e = static_cast<int>(searching_.size()) - 1; e >= 0; --e) {
        if (e >= static_cast<int>(searching_.size())) continue;
        Ball* b = searching_[e];
        // Comes before the null test on the entry, so that a bomb or eliminate hit still takes
        // effect when the struck ball is already gone.
        if (specialInsertBall) {
            const SpecialHit hit = *specialInsertBall;
            specialInsertBall.reset();
            if (hit.type == BallType::eliminate)
                gameManager->DesSameColor(hit.color, m_LogicManagerIndex);
            else
                gameManager->BombEliminate(hit.position, m_LogicManagerIndex);
            deleteBallsList.clear();
            CheckEliminate();
            continue;
        }
        if (!b) continue;  // left the track meanwhile
        const int n = factoryManager->SameColorCount(b, deleteBallsList);
        // A wild ball goes off whatever its run length, even alone.
        if (n >= 3 || b->ballType == BallType::colours) {
            for (size_t i = 0; i < deleteBallsList.size(); ++i) DesSpecialBall(deleteBallsList[i]);
            // Only a match made by the shot itself raises the combo; matches from closing seams do
            // not. Each fifth combo in a row (5, 10, 15) brings a floating pickup.
            if (b == insertBall) {
                gameManager->SetComboNumber(gameManager->ComboNumber() + 1);
                if (gameManager->ComboNumber() % 5 == 0)
                    factoryManager->CreateFloatBall(b->progress);
            }
            gameManager->ContinuouslyEliminate();
            // Adds up over the shot and the reactions it causes: groups of 4, 3 and 3 reach the
            // daily goal of 10.
            SingleEliCount += n;
            if (SingleEliCount >= 10 && gameManager->EveryDayByModel == 1)
                gameManager->GameSucceedByEveryDay();
            deleteBallsList.clear();
            CheckEliminate();
        } else {
            // A shot that matches nothing ends the combo, while a seam that closes without a match
            // leaves it alone.
            if (b == insertBall) gameManager->SetComboNumber(0);
            deleteBallsList.clear();
            CheckAdjacentSameColor();
        }
    }
    searching_.clear();
    searchDestroyList.clear();
}

// Compares the two balls that face each other across every gap and starts a pull-back where the
// colours agree. The list test matters because a head listed twice would be moved back twice per
// step.
void GameLogicManager::CheckAdjacentSameColor() {
    for (size_t i = 0; i + 1 < ballSegmentList.size(); ++i) {
        Ball* t = ballSegmentList[i]->Tail();
        Ball* h = ballSegmentList[i + 1];
        if (h->ballColor != t->ballColor || Contains(fallbackList, h)) continue;
        h->FallbackTarget = t;
        fallbackList.push_back(h);
    }
}

// ---------------------------------------------------------------------------------------------
// Removal and special-ball effects

void GameLogicManager::DesSpecialBall(Ball* ball) {
    if (ball->DeleteFlag) {
        // Already marked in this removal (overlapping blasts): scored and set off once only.
        if (ball->ballType == BallType::bubble) PlaySpecialAudio(BallType::bubble);
        return;
    }
    // Marks the ball but leaves it linked until RemoveMarkedBalls. The mark is set before the
    // effect starts, so a nested blast that reaches this ball again stops at the test above.
    ball->DeleteFlag = true;
    gameManager->UpdateGetScore(10);
    // An ordinary ball scores its 10 points and ends here, as it has no effect to set off.
    const SpecialBall* kind = SpecialBalls::Find(ball->ballType);
    if (!kind || kind->effect == SpecialEffect::Shot) return;
    PlaySpecialAudio(ball->ballType);
    switch (kind->effect) {
        case SpecialEffect::ArmEliminate:
            if (ballsCannon) ballsCannon->ChangeCannonBall(BallType::eliminate);
            break;
        case SpecialEffect::PauseChain:
            gameManager->SetMoveStatusTime(ChainHost::kPauseSlot, kind->seconds);
            break;
        case SpecialEffect::BackChain:
            gameManager->SetMoveStatusTime(ChainHost::kBackSlot, kind->seconds);
            break;
        case SpecialEffect::SlowChain:
            gameManager->SetMoveStatusTime(ChainHost::kSlowSlot, kind->seconds);
            break;
        case SpecialEffect::Blast:
            if (!Contains(bubbleBallsList, ball)) {
                bubbleBallsList.push_back(ball);
                gameManager->BombEliminate(ball->transform->position(), m_LogicManagerIndex);
            }
            break;
        case SpecialEffect::Shot:
            break;
    }
}

// Removes the marked balls of all segments, front to back. Pieces split off are inserted after the
// current index, so the segments still to come keep their places.
void GameLogicManager::CheckEliminate() {
    for (int k = static_cast<int>(ballSegmentList.size()) - 1; k >= 0; --k) {
        if (k >= static_cast<int>(ballSegmentList.size())) continue;
        const auto [removed, removedOfColour] = RemoveMarkedBalls(k);
        bubbleBallsList.clear();
        CheckAdjacentSameColor();
        // With nothing more to come, a cannon colour that has just vanished from the board could
        // not be matched, so the slots are refreshed.
        if (gameManager->IsGenerateComplete() && ballsCannon) ballsCannon->UpdateNextBall();
        gameManager->UpdateEliminateCount(removed);
        gameManager->SingleColorCount(removedOfColour);
    }
}

// Cuts the marked balls out of segment k and splits the rest at the gaps. For red, red, blue,
// blue, blue, red with the blues marked, it removes 3, the first pair keeps entry k and the last
// red becomes entry k + 1. Returns the removed count and how many had the daily colour.
std::pair<int, int> GameLogicManager::RemoveMarkedBalls(int k) {
    const int dailyColour = GameData::Ins()->EveryDayByColor();
    Ball* b = ballSegmentList[k];
    Ball* h = b;
    int pos = k;
    bool anyRemoved = false, allRemoved = true;
    int removed = 0, removedOfColour = 0;
    while (b) {
        // Read before the ball is destroyed, since recycling clears its links.
        Ball* next = b->Next;
        // A hidden head at the start hole is never removed while balls are still to come.
        const bool isProtected = k == 0 && b == h && OutsideScreen(b->transform) && SupplyLeft();
        if (b->DeleteFlag && !isProtected) {
            if (b->Pre) b->Pre->Next = nullptr;
            if (b->Next) b->Next->Pre = nullptr;
            if (b == h) h = nullptr;
            ++removed;
            if (static_cast<int>(b->ballColor) == dailyColour) ++removedOfColour;
            DestroyBall(b, true);
            anyRemoved = true;
        } else {
            // A protected head may carry a mark; clearing it keeps the ball from being removed by
            // some later, unrelated pass.
            b->DeleteFlag = false;
            allRemoved = false;
            if (anyRemoved) {
                // The old head is gone, so the first survivor takes over entry k instead of adding
                // a new one.
                if (!h) {
                    ballSegmentList[k] = b;
                    h = b;
                } else if (!b->Pre && ballSegmentList[pos] != b) {
                    // A piece after a gap becomes a segment of its own, right after its
                    // predecessor in track order.
                    ++pos;
                    ballSegmentList.insert(ballSegmentList.begin() + pos, b);
                }
            }
        }
        b = next;
    }
    if (allRemoved) RemoveSegmentAt(k);
    return {removed, removedOfColour};
}

void GameLogicManager::DestroyBall(Ball* ball, bool isEff) {
    // Position and colour are copied first, because the ball goes back to the pool before the
    // burst is set up.
    const Vec3 worldPos = ball->transform->position();
    const BallColor colour = ball->ballColor;
    ForgetBall(ball);
    factoryManager->RecycleBall(ball);
    if (!isEff || colour == BallColor::normal || !PoolManager::Ins()) return;
    GameObject* go = PoolManager::Ins()->LoadPrefab(
        factoryManager->transform, kBurstTemplatePrefix + std::to_string(static_cast<int>(colour)));
    if (!go) return;
    go->transform.localScale = Vec3{kBurstScale, kBurstScale, kBurstScale};
    go->transform.localPosition = worldPos;
    // One pop a removal (its balls go in the same frame), pitched by the combo and chain.
    const bool firstOfRemoval = popFrame_ != Time::frameCount();
    popFrame_ = Time::frameCount();
    // Numbers the bursts of one frame 0, 1, 2 and so on; the routine below uses the parity to
    // stagger the labels.
    labelsThisRemoval_ = firstOfRemoval ? 0 : labelsThisRemoval_ + 1;
    const Vec2 labelRise = labelPlacer_.Place({worldPos.x, worldPos.y}, Time::time());
    if (SoundOn() && firstOfRemoval)
        if (auto* audio = go->GetComponent<AudioSource>()) {
            if (!PopAudioClips.empty()) audio->clip = PopAudioClips[PopStep() - 1];
            audio->Play();
        }
    go->SetActive(true);
    StartRoutine(DestroyBallFXCoroutine(go, labelsThisRemoval_, labelRise));
}

// Turns combo plus chain into a clip number from 1 to the number of clips: 3 + 2 plays the fifth,
// and higher sums stay at the last. The clip list must not be empty, which the caller checks.
int GameLogicManager::PopStep() const {
    const int rise = gameManager ? gameManager->ComboNumber() + gameManager->ChainNumber() : 0;
    return std::clamp(rise, 1, static_cast<int>(PopAudioClips.size()));
}

Routine GameLogicManager::DestroyBallFXCoroutine(GameObject* go, int order, Vec2 labelRise) {
    Transform* label = go->transform.childCount() > 2 ? go->transform.GetChild(2) : nullptr;
    if (label) {
        // The burst object comes from the pool, so the label is reset to hidden and centred in
        // case its last use left it elsewhere.
        label->gameObject->SetActive(false);
        label->localPosition = Vec3::Zero();
    }
    // Neighbours' labels show a little after each other and rise to places apart, so the
    // "+10"s of one removal stand apart instead of running into one blur.
    const float stagger = kLabelStagger * static_cast<float>(order % 2);
    co_await WaitSeconds(0.2f + stagger);
    if (label) {
        label->gameObject->SetActive(true);
        // The label sits under a parent scaled to 0.02, so a rise of 0.5 units has to be written
        // as 25 in local terms.
        Tweens::LocalMove(
            label, Vec3{labelRise.x / kBurstScale, labelRise.y / kBurstScale, kBurstLabelZ}, 0.35f)
            .SetEase(Ease::OutCubic);
    }
    co_await WaitSeconds(0.45f);
    if (label) label->gameObject->SetActive(false);
    // Taking the stagger off again gives every burst the same life of 1.1 seconds before it
    // returns to the pool.
    co_await WaitSeconds(0.45f - stagger);
    if (PoolManager::Ins()) PoolManager::Ins()->Dispose(go);
}

void GameLogicManager::DesSameColor(BallColor ballColor, int index) {
    factoryManager->AllSameColorCount(ballColor, deleteBallsList);
    for (size_t i = 0; i < deleteBallsList.size(); ++i) DesSpecialBall(deleteBallsList[i]);
    // For a hit on this same track the list stays filled and SearchDestroy does the removal;
    // another track has nobody to do that, so it goes on by itself.
    if (index == m_LogicManagerIndex) return;
    Log::Info(" --------- 其他轨道 消除球 触发 消除，分段，回缩 --------- ");
    CheckEliminate();
    // The group is gone; a stale list would shield reused ball objects from later blasts.
    deleteBallsList.clear();
}

void GameLogicManager::DesBubbleList(Vec3 ballPos, int index) {
    // Local: a bubble inside the blast sets off a nested blast on this same track.
    std::vector<Ball*> inRange;
    factoryManager->BombEliminate(ballPos, inRange);
    // Balls of the match being processed are skipped, because SearchDestroy is already marking
    // them one by one.
    for (Ball* b : inRange)
        if (!Contains(deleteBallsList, b)) DesSpecialBall(b);
    if (index == m_LogicManagerIndex) return;
    Log::Info(" --------- 其他轨道 气泡球 触发 消除，分段，回缩 +++++++++ ");
    CheckEliminate();
}

// Marks and removes in one go, since a meteor comes from outside the match test and no later step
// would collect its marks.
void GameLogicManager::DesSkillYunShi(Vec3 pos) {
    std::vector<Ball*> hit;
    factoryManager->YunShiEliminate(pos, hit);
    for (Ball* b : hit) DesSpecialBall(b);
    CheckEliminate();
}

void GameLogicManager::PlaySpecialAudio(BallType type) {
    if (!SoundOn() || !SpecialAudioSource) return;
    // A type without a clip of its own leaves the source's current clip in place.
    const int index = SpecialBalls::IndexOf(type);
    if (index >= 0 && index < static_cast<int>(SpecialBallAudioClips.size()))
        SpecialAudioSource->clip = SpecialBallAudioClips[index];
    SpecialAudioSource->Play();
}

}  // namespace lp
