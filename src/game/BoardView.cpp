#include "game/BoardView.h"

#include <algorithm>
#include <limits>

#include "chain/Ball.h"
#include "chain/BallFloat.h"
#include "chain/BallsCannon.h"
#include "chain/BallsFactory.h"
#include "chain/GameLogicManager.h"
#include "foundation/MapConfig.h"
#include "core/GameObject.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "game/GameManager.h"
#include "game/GameUIManager.h"

namespace lp {

namespace {
/// Weight of the newest measurement in a ball's smoothed speed.
constexpr float kSpeedSmoothing = 0.5f;
/// A chain is longer than this only when a link is broken: stop walking.
constexpr int kMaxSegmentBalls = 4096;
}  // namespace

bool BoardView::Look(double now) {
    GameManager* gm = GameManager::Ins();
    if (!gm || !gm->gameObject || gm->gameObject->isDestroyed()) return false;
    time = now;
    state = gm->gameState();
    mode = GameData::Ins()->gameModel;
    lives = gm->m_LifeValue;
    const GameUIManager* hud = GameUIManager::Ins();
    supplyLeft = mode != GameModel::CheckPoint || !hud || hud->gameProgressFill < 0.999f;

    tracks.clear();
    pickups.clear();
    seenNow_.clear();
    for (int i = 0; i < gm->m_NumberOfTrack && i < 2; ++i) LookAtTrack(i);
    vanished.clear();
    for (const auto& [ball, seen] : seen_) {
        auto still = seenNow_.find(ball);
        if (still == seenNow_.end() || still->second.life != seen.life)
            vanished.push_back({seen.progress, seen.endPoint});
    }
    seen_.swap(seenNow_);
    LookAtCannon();
    return true;
}

void BoardView::LookAtTrack(int index) {
    const GameLogicManager* logic = GameManager::Ins()->LogicManagers[index];
    Track& track = tracks.emplace_back();
    if (!logic || !logic->mapConfig) return;
    track.map = logic->mapConfig.get();
    track.endPoint = logic->mapConfig->EndPoint;
    for (const Ball* head : logic->ballSegmentList) {
        Segment& seg = track.segments.emplace_back();
        int guard = 0;
        for (const Ball* b = head; b && guard < kMaxSegmentBalls; b = b->Next, ++guard) {
            TrackBall& tb = seg.balls.emplace_back();
            tb.ball = b;
            tb.life = b->lifeId();
            tb.type = b->ballType;
            tb.progress = b->progress;
            tb.position = b->transform->position();
            tb.visible = !CommandMethod::OutsideScreen(tb.position);
            tb.hittable = b->IsCollision;
            tb.color = tb.visible ? static_cast<int>(b->ballColor) : kUnknownColor;
        }
        // The segment rolls as one: the median of its balls' speeds ignores the odd ball that
        // has just been pushed into place.
        std::vector<float> speeds;
        speeds.reserve(seg.balls.size());
        for (const TrackBall& tb : seg.balls) {
            const float s = MeasureSpeed(tb, track.endPoint);
            if (s == s) speeds.push_back(s);  // NaN: no earlier look at this ball
        }
        if (!speeds.empty()) {
            auto mid = speeds.begin() + static_cast<long>(speeds.size() / 2);
            std::nth_element(speeds.begin(), mid, speeds.end());
            seg.speed = *mid;
        }
    }
    if (const BallsFactory* factory = logic->factoryManager)
        for (const BallFloat* f : factory->FloatBallsList)
            if (f && f->gameObject->activeInHierarchy())
                pickups.push_back({index, f->ballType, f->transform->position()});
}

float BoardView::MeasureSpeed(const TrackBall& b, float endPoint) {
    Seen now{b.life, b.progress, time, 0.0f, true, endPoint};
    float result = std::numeric_limits<float>::quiet_NaN();
    auto it = seen_.find(b.ball);
    if (it != seen_.end() && it->second.life == b.life && time > it->second.time) {
        const float measured =
            static_cast<float>((b.progress - it->second.progress) / (time - it->second.time));
        now.speed = it->second.fresh
                        ? measured
                        : it->second.speed + kSpeedSmoothing * (measured - it->second.speed);
        now.fresh = false;
        result = now.speed;
    }
    seenNow_[b.ball] = now;
    return result;
}

void BoardView::LookAtCannon() {
    shots.clear();
    const BallsCannon* gun = BallsCannon::Ins();
    if (!gun || !gun->gameObject || gun->gameObject->isDestroyed()) return;
    cannon = gun->transform->position();
    for (size_t i = 0; i < slots.size(); ++i) {
        const bool has = i < gun->shootColor.size() && i < gun->shootType.size();
        slots[i].color = has ? static_cast<int>(gun->shootColor[i]) : kUnknownColor;
        slots[i].type = has ? gun->shootType[i] : BallType::normal;
    }
    for (const Ball* s : gun->shootBallList)
        if (s && !s->gameObject->isDestroyed()) shots.push_back(s->transform->position());
}

int BoardView::BallCount() const {
    int n = 0;
    for (const Track& t : tracks)
        for (const Segment& s : t.segments) n += static_cast<int>(s.balls.size());
    return n;
}

float BoardView::FrontFraction(int index) const {
    if (index < 0 || index >= static_cast<int>(tracks.size())) return 0;
    const Track& t = tracks[index];
    if (t.segments.empty() || t.segments.back().balls.empty() || t.endPoint <= 0) return 0;
    return std::clamp(t.segments.back().balls.back().progress / t.endPoint, 0.0f, 1.0f);
}

}  // namespace lp
