#include "chain/LevelRidge.h"

#include <algorithm>
#include <cmath>

#include "chain/Ball.h"
#include "chain/GameLogicManager.h"
#include "foundation/MapConfig.h"
#include "core/Collider.h"

namespace lp {

namespace {
constexpr int kRaise = 201;
constexpr int kRepairLower = 200;
constexpr int kRaisedFrom = 200;
}  // namespace

Ball* LevelRidge::TrackBallOf(Collider* other) {
    if (!other || !other->gameObject->CompareTag("Ball")) return nullptr;
    Ball* ball = other->gameObject->GetComponent<Ball>();
    return ball && !ball->IsShootBall ? ball : nullptr;
}

bool LevelRidge::HeadsAlong(float heading, float ridgeAngle) {
    float d = std::fmod(std::fabs(heading - ridgeAngle), 180.0f);
    if (d > 90.0f) d = 180.0f - d;
    return d < 45.0f;
}

int LevelRidge::GroundOrder(int order) {
    return order > kRaisedFrom ? order - kRaise : order;
}

float LevelRidge::HeadingOf(const Ball* ball) {
    // A ball on its track heads where the track runs at its progress. Its body may point
    // elsewhere for a while: an inserted ball turns from the shot's angle over several steps.
    const GameLogicManager* track = ball->LogicManager;
    if (ball->progress > 0 && track && track->mapConfig) {
        const Transform* parent = ball->transform->parent();
        return track->mapConfig->GetNextAngle(ball->progress) +
               (parent ? parent->eulerAngles().z : 0.0f);
    }
    return ball->transform->eulerAngles().z;
}

bool LevelRidge::IsRaised() const {
    return gameObject->CompareTag(kRidgeUpTag);
}

bool LevelRidge::Accepts(const Ball* ball) const {
    if (laneFilter == LaneFilter::Any) return true;
    const bool along = HeadsAlong(HeadingOf(ball), transform->eulerAngles().z);
    return laneFilter == LaneFilter::AlongRidge ? along : !along;
}

bool LevelRidge::IsMember(const Ball* ball) const {
    return std::any_of(members_.begin(), members_.end(), [ball](const Member& m) {
        return m.ball == ball && m.life == ball->lifeId();
    });
}

void LevelRidge::Forget(const Ball* ball) {
    std::erase_if(members_, [ball](const Member& m) { return m.ball == ball; });
}

void LevelRidge::ApplyEnter(Ball* ball) const {
    if (IsRaised()) {
        // Zones of stacked bridges overlap: the first raises the ball, the others hold it up.
        ++ball->raisedZones;
        if (ball->SortingOrder() < kRaisedFrom)
            ball->SetSortingOrder(ball->SortingOrder() + kRaise);
    } else {
        ball->IsCollision = false;
    }
}

void LevelRidge::ApplyStay(Ball* ball) const {
    // Repairs a ball whose order does not fit the zone (one that came in still raised).
    if (IsRaised()) {
        if (ball->SortingOrder() < kRaisedFrom)
            ball->SetSortingOrder(ball->SortingOrder() + kRaise);
    } else {
        ball->IsCollision = false;
        if (ball->SortingOrder() > kRaisedFrom)
            ball->SetSortingOrder(ball->SortingOrder() - kRepairLower);
    }
}

void LevelRidge::ApplyExit(Ball* ball) const {
    if (IsRaised()) {
        // The last raised zone to let go brings the ball down.
        if (ball->raisedZones > 0) --ball->raisedZones;
        if (ball->raisedZones == 0 && ball->SortingOrder() > kRaisedFrom)
            ball->SetSortingOrder(ball->SortingOrder() - kRaise);
    } else {
        ball->IsCollision = true;
    }
}

void LevelRidge::Join(Ball* ball) {
    // The partner lets go first, so its exit rule runs before this zone's entry rule.
    if (partner) partner->Release(ball);
    members_.push_back({ball, ball->lifeId()});
    ApplyEnter(ball);
}

void LevelRidge::Release(Ball* ball) {
    if (!IsMember(ball)) return;
    Forget(ball);
    ApplyExit(ball);
}

void LevelRidge::OnTriggerEnter(Collider* other) {
    Ball* ball = TrackBallOf(other);
    if (!ball) return;
    Forget(ball);
    if (Accepts(ball)) Join(ball);
}

void LevelRidge::OnTriggerStay(Collider* other) {
    Ball* ball = TrackBallOf(other);
    if (!ball) return;
    if (IsMember(ball)) {
        // A lane that turns inside a crossing moves over to the partner zone.
        if (partner && !Accepts(ball)) {
            Release(ball);
            return;
        }
        ApplyStay(ball);
        return;
    }
    // A ball that came in heading the other way (or in an earlier life) counts from now on.
    Forget(ball);
    if (!Accepts(ball)) return;
    Join(ball);
    ApplyStay(ball);
}

void LevelRidge::OnTriggerExit(Collider* other) {
    Ball* ball = TrackBallOf(other);
    if (!ball) return;
    const bool member = IsMember(ball);
    Forget(ball);
    if (member) ApplyExit(ball);
}

}  // namespace lp
