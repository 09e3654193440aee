/*
 * Rebuilds the autoplayer's picture of the game on each look and works out what no single look
 * shows: how fast chains roll and which balls have gone. Look walks the tracks, comparing every
 * ball with its entry in seen_ from the look before and noting it in seenNow_. That list is then
 * sorted, checked against seen_ for missing balls, and swapped in as the memory for the next look.
 * A speed needs two looks at different times, so a segment of new balls reports 0.
 */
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
#include "core/WorldPose.h"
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

// Returns before changing a member when there is no live game, so the view then still shows the
// last good look.
bool BoardView::Look(double now) {
    GameManager* gm = GameManager::Ins();
    if (!gm || !gm->gameObject || gm->gameObject->isDestroyed()) return false;
    // MeasureSpeed reads this member, so it must be set before the tracks are looked at.
    time = now;
    state = gm->gameState();
    mode = GameData::Ins()->gameModel;
    lives = gm->m_LifeValue;
    const GameUIManager* hud = GameUIManager::Ins();
    supplyLeft = mode != GameModel::CheckPoint || !hud || hud->gameProgressFill < 0.999f;

    const int trackCount = std::clamp(gm->m_NumberOfTrack, 0, 2);
    tracks.resize(static_cast<size_t>(trackCount));
    pickups.clear();
    seenNow_.clear();
    for (int i = 0; i < trackCount; ++i) LookAtTrack(i);
    SortSeenNow();
    vanished.clear();
    // Both lists are sorted by ball here, as lower_bound needs. A ball at the same address with
    // another life id counts as vanished too.
    for (const auto& [ball, seen] : seen_) {
        auto still = std::lower_bound(seenNow_.begin(), seenNow_.end(), ball,
                                      [](const SeenBall& e, const Ball* b) { return e.first < b; });
        if (still == seenNow_.end() || still->first != ball || still->second.life != seen.life)
            vanished.push_back({seen.progress, seen.endPoint});
    }
    // The swap must come last: MeasureSpeed and the search for vanished balls both read the old
    // list.
    seen_.swap(seenNow_);
    LookAtCannon();
    return true;
}

void BoardView::SortSeenNow() {
    std::stable_sort(seenNow_.begin(), seenNow_.end(),
                     [](const SeenBall& a, const SeenBall& b) { return a.first < b.first; });
    // a ball listed twice (a broken link walked twice) keeps what was noted last
    auto last =
        std::unique(seenNow_.rbegin(), seenNow_.rend(),
                    [](const SeenBall& a, const SeenBall& b) { return a.first == b.first; });
    // unique ran from the back, so the kept entries sit at the tail and last.base() is the first
    // of them: of A1, A2, B it keeps A2 and B.
    seenNow_.erase(seenNow_.begin(), last.base());
}

const BoardView::Seen* BoardView::LastSeen(const Ball* ball) const {
    auto it = std::lower_bound(seen_.begin(), seen_.end(), ball,
                               [](const SeenBall& e, const Ball* b) { return e.first < b; });
    return it != seen_.end() && it->first == ball ? &it->second : nullptr;
}

void BoardView::LookAtTrack(int index) {
    const GameLogicManager* logic = GameManager::Ins()->LogicManagers[index];
    Track& track = tracks[static_cast<size_t>(index)];
    track.map = nullptr;
    track.endPoint = 0;
    // The track keeps its place with no segments, so indexes into tracks still match
    // LogicManagers.
    if (!logic || !logic->mapConfig) {
        track.segments.clear();
        return;
    }
    track.map = logic->mapConfig.get();
    track.endPoint = logic->mapConfig->EndPoint;
    // the balls of a track share a parent: its world pose is walked once a look
    const Transform* parent = nullptr;
    WorldPose parentPose;
    track.segments.resize(logic->ballSegmentList.size());
    size_t segIndex = 0;
    for (const Ball* head : logic->ballSegmentList) {
        Segment& seg = track.segments[segIndex++];
        seg.balls.clear();
        seg.speed = 0;
        int guard = 0;
        for (const Ball* b = head; b && guard < kMaxSegmentBalls; b = b->Next, ++guard) {
            TrackBall& tb = seg.balls.emplace_back();
            tb.ball = b;
            tb.life = b->lifeId();
            tb.type = b->ballType;
            tb.progress = b->progress;
            const Transform* up = b->transform->parent();
            if (up && up != parent) {
                parent = up;
                parentPose = WorldPose::Of(*up);
            }
            tb.position = up ? parentPose.Child(*b->transform).position : b->transform->position();
            tb.visible = !CommandMethod::OutsideScreen(tb.position);
            tb.hittable = b->IsCollision;
            tb.color = tb.visible ? static_cast<int>(b->ballColor) : kUnknownColor;
        }
        // The segment rolls as one: the median of its balls' speeds ignores the odd ball that
        // has just been pushed into place.
        speeds_.clear();
        for (const TrackBall& tb : seg.balls) {
            const float s = MeasureSpeed(tb, track.endPoint);
            if (s == s) speeds_.push_back(s);  // NaN: no earlier look at this ball
        }
        if (!speeds_.empty()) {
            // Speeds 2, 2 and 9 give 2, where a mean would give about 4.3. An even count takes the
            // upper of the two middle values.
            auto mid = speeds_.begin() + static_cast<long>(speeds_.size() / 2);
            std::nth_element(speeds_.begin(), mid, speeds_.end());
            seg.speed = *mid;
        }
    }
    if (const BallsFactory* factory = logic->factoryManager)
        for (const BallFloat* f : factory->FloatBallsList)
            if (f && f->gameObject->activeInHierarchy())
                pickups.push_back({index, f->ballType, f->transform->position()});
}

// Gives NaN for a new ball, a new life or when no time has passed. The entry then stays fresh, so
// the next measurement is taken whole instead of being blended with 0.
float BoardView::MeasureSpeed(const TrackBall& b, float endPoint) {
    Seen now{b.life, b.progress, time, 0.0f, true, endPoint};
    float result = std::numeric_limits<float>::quiet_NaN();
    const Seen* last = LastSeen(b.ball);
    if (last && last->life == b.life && time > last->time) {
        const float measured =
            static_cast<float>((b.progress - last->progress) / (time - last->time));
        // Rolling from 10.0 to 10.1 in 0.02 s measures 5. With a remembered speed of 3 the result
        // is 3 + 0.5 * (5 - 3) = 4; after a fresh entry it is 5.
        now.speed =
            last->fresh ? measured : last->speed + kSpeedSmoothing * (measured - last->speed);
        now.fresh = false;
        result = now.speed;
    }
    seenNow_.emplace_back(b.ball, now);
    return result;
}

void BoardView::LookAtCannon() {
    shots.clear();
    const BallsCannon* gun = BallsCannon::Ins();
    // Without a cannon the shots are empty, while cannon and slots keep their values from the last
    // look.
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

// The front ball is the last one of the last segment, since both lists run towards the end hole.
// Progress 30 of 120 gives 0.25; an unknown index, no balls or an end point of 0 gives 0.
float BoardView::FrontFraction(int index) const {
    if (index < 0 || index >= static_cast<int>(tracks.size())) return 0;
    const Track& t = tracks[index];
    if (t.segments.empty() || t.segments.back().balls.empty() || t.endPoint <= 0) return 0;
    return std::clamp(t.segments.back().balls.back().progress / t.endPoint, 0.0f, 1.0f);
}

}  // namespace lp
