#include "game/ShotPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/MapConfig.h"
#include "foundation/CommandMethod.h"
#include "foundation/SpecialBalls.h"

namespace lp {

namespace {

constexpr int kUnknown = BoardView::kUnknownColor;
/// Flight speed of a shot and its head start out of the barrel (world units).
constexpr float kShotSpeed = 12.0f;
constexpr float kMuzzle = 1.0f;
/// A shot hits a track ball within this distance, a pickup within 1.
constexpr float kHitRadius = 0.46f;
constexpr float kPickupRadius = 1.0f;
/// Shots are dropped once they leave |x| <= 4, |y| <= 5.8.
constexpr float kFieldX = 4.0f;
constexpr float kFieldY = 5.8f;
/// World length of one progress unit: touching balls are 0.46 apart and 4.27 units.
constexpr float kWorldPerProgress = 0.46f / 4.27f;
constexpr float kBallSpacing = 4.27f;
/// A segment rolling back faster than this is being pulled back: too quick to aim at.
constexpr float kPullBackSpeed = -12.0f;
/// How many places per ball are aimed at before the planner settles for a lesser one.
constexpr int kMaxAims = 24;

// Ratings (about one per ball removed).
constexpr float kDangerWeight = 3.0f;   ///< extra worth of a ball at the end hole
constexpr float kReactionBonus = 0.8f;  ///< per removal step after the first
constexpr float kSpecialBonus = 1.5f;   ///< pause, retreat, slow-down, eliminate ball
constexpr float kBubbleBonus = 1.0f;    ///< bubble ball (its blast is not rated)
constexpr float kPairValue = -0.55f;    ///< a ball that joins one of its colour
constexpr float kPairDanger = -1.5f;
constexpr float kLoneValue = -1.2f;  ///< a ball that joins nothing
constexpr float kLoneDanger = -2.0f;
constexpr float kWildPickupValue = 3.0f;  ///< both slots become colour-wild balls
constexpr float kBombPickupValue = 2.0f;

bool IsWild(BallType t) {
    return t == BallType::colours;
}

float PlaneDistance(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

/// Distance in the play plane from p to the segment a-b.
float DistanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
    const float abx = b.x - a.x, aby = b.y - a.y;
    const float len2 = abx * abx + aby * aby;
    float t = len2 > 0 ? ((p.x - a.x) * abx + (p.y - a.y) * aby) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float dx = a.x + abx * t - p.x, dy = a.y + aby * t - p.y;
    return std::sqrt(dx * dx + dy * dy);
}

/// A ball counts for a run of `color`: its own colour, or any colour-wild ball.
template <class C>
bool JoinsRun(const C& cell, int color) {
    return IsWild(cell.type) || (color != kUnknown && cell.color == color);
}

/// The run a ball belongs to, as the match test counts it (colour-wild balls join the runs on
/// both sides); hidden balls end a run, as their colour is not known.
template <class C>
std::pair<int, int> RunAround(const std::vector<C>& cells, int idx) {
    const C& b = cells[idx];
    int l = idx, r = idx;
    if (b.color == kUnknown && !IsWild(b.type)) return {l, r};
    if (idx > 0) {
        const int c = IsWild(b.type) ? cells[idx - 1].color : b.color;
        for (int p = idx - 1; p >= 0 && JoinsRun(cells[p], c); --p) l = p;
    }
    const int last = static_cast<int>(cells.size()) - 1;
    if (idx < last) {
        const int c = IsWild(b.type) ? cells[idx + 1].color : b.color;
        for (int p = idx + 1; p <= last && JoinsRun(cells[p], c); ++p) r = p;
    }
    return {l, r};
}

/// What setting off a special ball of the chain is worth: a blast most, any other chain effect
/// a bonus, a cannon kind (which does nothing when removed) nothing.
float SpecialWorth(BallType t) {
    const SpecialBall* kind = SpecialBalls::Find(t);
    if (!kind || kind->effect == SpecialEffect::Shot) return 0;
    return kind->effect == SpecialEffect::Blast ? kBubbleBonus : kSpecialBonus;
}

}  // namespace

ShotPlanner::ShotPlanner(const BoardView& view, const Settings& settings)
    : view_(view), settings_(settings) {
    chains_.resize(view.tracks.size());
    for (size_t t = 0; t < view.tracks.size(); ++t)
        for (const BoardView::Segment& seg : view.tracks[t].segments) {
            auto& cells = chains_[t].emplace_back();
            for (const BoardView::TrackBall& b : seg.balls)
                cells.push_back({b.color, b.type, b.progress});
        }
}

float ShotPlanner::Weight(int track, float progress) const {
    const float end = view_.tracks[track].endPoint;
    const float f = end > 0 ? std::clamp(progress / end, 0.0f, 1.0f) : 0.0f;
    return 1.0f + kDangerWeight * f * f;
}

ShotPlanner::Plan ShotPlanner::Best(int slot) const {
    const BoardView::Slot& s = view_.slots[slot];
    Plan plan;
    switch (s.type) {
        case BallType::normal:
            plan = BestInsert(s.color, BallType::normal);
            break;
        case BallType::colours:
            plan = BestInsert(static_cast<int>(BallColor::normal), BallType::colours);
            break;
        case BallType::bomb:
            plan = BestBomb();
            break;
        case BallType::eliminate:
            plan = BestEliminate();
            break;
        default:
            break;
    }
    // A plain ball is worth giving up for a pickup that loads a special one.
    if (s.type == BallType::normal) {
        Plan pickup = BestPickup();
        if (pickup.value > plan.value) plan = pickup;
    }
    return plan;
}

// --- Chains ----------------------------------------------------------------------------------

ShotPlanner::Outcome ShotPlanner::SimulateInsert(int track, int segment, int gap, Cell cell) const {
    // a copy to play the insertion out on, into storage kept from the last one
    scratch_ = chains_[track];
    Chain& chain = scratch_;
    auto& cells = chain[segment];
    cell.progress = gap < static_cast<int>(cells.size())
                        ? cells[gap].progress - kBallSpacing * 0.5f
                        : cells.back().progress + kBallSpacing * 0.5f;
    cells.insert(cells.begin() + gap, cell);
    Outcome out;
    RunReactions(chain, segment, gap, view_.tracks[track].endPoint, out);
    return out;
}

void ShotPlanner::RunReactions(Chain& chain, int seg, int idx, float endPoint, Outcome& out) {
    for (int guard = 0; guard < 64; ++guard) {
        std::vector<Cell>& cells = chain[seg];
        const auto [l, r] = RunAround(cells, idx);
        const int n = r - l + 1;
        if (n < 3 && !IsWild(cells[idx].type)) {
            if (guard == 0) out.pair = n == 2;
            return;
        }
        out.groups += 1;
        for (int i = l; i <= r; ++i) {
            const float f =
                endPoint > 0 ? std::clamp(cells[i].progress / endPoint, 0.0f, 1.0f) : 0.0f;
            out.removed += 1;
            out.weight += 1.0f + kDangerWeight * f * f;
            out.specials += SpecialWorth(cells[i].type);
        }
        std::vector<Cell> left(cells.begin(), cells.begin() + l);
        std::vector<Cell> right(cells.begin() + r + 1, cells.end());
        chain.erase(chain.begin() + seg);
        int at = seg, leftIdx = -1, rightIdx = -1;
        if (!left.empty()) {
            chain.insert(chain.begin() + at, std::move(left));
            leftIdx = at++;
        }
        if (!right.empty()) {
            chain.insert(chain.begin() + at, std::move(right));
            rightIdx = at;
        }
        // The segments on both sides of the hole: matching colours there pull back and meet.
        const int behind = leftIdx >= 0 ? leftIdx : seg - 1;
        const int ahead = rightIdx >= 0 ? rightIdx : behind + 1;
        if (behind < 0 || ahead >= static_cast<int>(chain.size())) return;
        const Cell& t = chain[behind].back();
        const Cell& h = chain[ahead].front();
        if (t.color != h.color || t.color == kUnknown) return;
        out.joined = true;
        idx = static_cast<int>(chain[behind].size());
        chain[behind].insert(chain[behind].end(), chain[ahead].begin(), chain[ahead].end());
        chain.erase(chain.begin() + ahead);
        seg = behind;
    }
}

float ShotPlanner::Rate(const Outcome& o, int track, float progress) const {
    if (o.groups > 0)
        return o.weight + kReactionBonus * static_cast<float>(o.groups - 1) + o.specials;
    const float end = view_.tracks[track].endPoint;
    const float f = end > 0 ? std::clamp(progress / end, 0.0f, 1.0f) : 0.0f;
    return o.pair ? kPairValue + kPairDanger * f * f : kLoneValue + kLoneDanger * f * f;
}

ShotPlanner::Plan ShotPlanner::BestInsert(int color, BallType type) const {
    std::vector<Candidate> candidates;
    for (int t = 0; t < static_cast<int>(view_.tracks.size()); ++t) {
        const auto& segs = view_.tracks[t].segments;
        for (int s = 0; s < static_cast<int>(segs.size()); ++s) {
            if (segs[s].speed < kPullBackSpeed) continue;
            const auto& balls = segs[s].balls;
            const int n = static_cast<int>(balls.size());
            for (int g = 0; g <= n; ++g) {
                const BoardView::TrackBall* a = g > 0 ? &balls[g - 1] : nullptr;
                const BoardView::TrackBall* b = g < n ? &balls[g] : nullptr;
                const bool aimA = a && a->visible && a->hittable;
                const bool aimB = b && b->visible && b->hittable;
                if (!aimA && !aimB) continue;
                const bool near =
                    IsWild(type) || (a && a->color == color) || (b && b->color == color);
                Outcome o;
                if (near) o = SimulateInsert(t, s, g, {color, type, 0});
                const float p = b ? b->progress : a->progress;
                candidates.push_back({t, s, g, Rate(o, t, p), o.removed});
            }
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& x, const Candidate& y) { return x.value > y.value; });
    Plan plan;
    int tried = 0;
    for (const Candidate& c : candidates) {
        if (tried++ >= kMaxAims) break;
        if (AimAtGap(c, plan)) return plan;
    }
    return Plan{};
}

// --- Aiming -----------------------------------------------------------------------------------

bool ShotPlanner::AimAtGap(const Candidate& c, Plan& plan) const {
    const BoardView::Segment& seg = SegmentAt(c.track, c.segment);
    const int n = static_cast<int>(seg.balls.size());
    const BoardView::TrackBall* a = c.gap > 0 ? &seg.balls[c.gap - 1] : nullptr;
    const BoardView::TrackBall* b = c.gap < n ? &seg.balls[c.gap] : nullptr;
    float base;
    std::array<float, 3> offsets;
    if (a && b) {
        base = (a->progress + b->progress) * 0.5f;
        offsets = {0.0f, -0.9f, 0.9f};
    } else if (a) {
        base = a->progress;
        offsets = {1.6f, 2.6f, 0.8f};
    } else {
        base = b->progress;
        offsets = {-1.6f, -2.6f, -0.8f};
    }
    for (float off : offsets) {
        const Vec3 target = Lead(c.track, base + off, seg.speed);
        const Hit hit = Trace(target);
        if (hit.what != Hit::What::Ball || hit.track != c.track || hit.segment != c.segment)
            continue;
        if (!seg.balls[hit.index].visible) continue;
        const int landed = hit.after ? hit.index + 1 : hit.index;
        if (landed != c.gap) continue;
        plan = {Kind::Insert, target, c.value, c.removes};
        return true;
    }
    return false;
}

Vec3 ShotPlanner::Lead(int track, float progress, float speed) const {
    const MapConfig* map = view_.tracks[track].map;
    const float launch = static_cast<float>(settings_.launchFrames) * settings_.frameTime;
    float t = launch;
    Vec3 p = map->GetPosition(progress + speed * t);
    for (int i = 0; i < 3; ++i) {
        // The shot touches the ball a little before its centre gets there.
        const float flight =
            std::max(0.0f, PlaneDistance(view_.cannon, p) - kMuzzle - kHitRadius * 0.7f) /
            kShotSpeed;
        t = launch + flight;
        p = map->GetPosition(progress + speed * t);
    }
    return p;
}

ShotPlanner::Hit ShotPlanner::Trace(Vec3 target) const {
    Hit hit;
    Vec3 dir{target.x - view_.cannon.x, target.y - view_.cannon.y, 0};
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (len < 1e-3f) return hit;
    dir = dir * (1.0f / len);
    const Vec3 start = view_.cannon + dir * kMuzzle;
    const float step = kShotSpeed * settings_.frameTime;
    // The farthest the shot can get before it leaves the field.
    const float reach = 2.0f * (kFieldX + kFieldY);
    const Vec3 end = start + dir * reach;
    const float launch = static_cast<float>(settings_.launchFrames) * settings_.frameTime;
    const float longest = launch + reach / kShotSpeed;

    std::vector<Near>& near = near_;
    std::vector<const BoardView::Pickup*>& nearPickups = nearPickups_;
    near.clear();
    nearPickups.clear();
    for (int t = 0; t < static_cast<int>(view_.tracks.size()); ++t) {
        const auto& segs = view_.tracks[t].segments;
        // Shots meet the segments from the end-hole side, each from its start-hole end.
        for (int s = static_cast<int>(segs.size()) - 1; s >= 0; --s) {
            const float drift = std::abs(segs[s].speed) * kWorldPerProgress * longest;
            for (int i = 0; i < static_cast<int>(segs[s].balls.size()); ++i) {
                const BoardView::TrackBall& b = segs[s].balls[i];
                if (b.hittable && DistanceToSegment(b.position, start, end) <= kHitRadius + drift)
                    near.push_back({t, s, i});
            }
        }
    }
    for (const BoardView::Pickup& p : view_.pickups)
        if (DistanceToSegment(p.position, start, end) <= kPickupRadius) nearPickups.push_back(&p);

    for (int k = 0;; ++k) {
        const Vec3 shot = start + dir * (step * static_cast<float>(k));
        if (k > 0 && (std::abs(shot.x) > kFieldX || std::abs(shot.y) > kFieldY)) return hit;
        if (k > 1000) return hit;
        const float when = launch + settings_.frameTime * static_cast<float>(k);
        size_t n = 0;
        for (int t = 0; t < static_cast<int>(view_.tracks.size()); ++t) {
            for (auto it = nearPickups.rbegin(); it != nearPickups.rend(); ++it) {
                if ((*it)->track != t || Vec3::Distance(shot, (*it)->position) > kPickupRadius)
                    continue;
                hit.what = Hit::What::Pickup;
                hit.pickup = (*it)->type;
                return hit;
            }
            const MapConfig* map = view_.tracks[t].map;
            for (; n < near.size() && near[n].track == t; ++n) {
                const BoardView::Segment& seg = SegmentAt(t, near[n].segment);
                const BoardView::TrackBall& b = seg.balls[near[n].index];
                const float p = b.progress + seg.speed * when;
                Vec3 pos = map->GetPosition(p);
                pos.z = b.position.z;
                if (Vec3::Distance(shot, pos) > kHitRadius) continue;
                hit.what = Hit::What::Ball;
                hit.track = t;
                hit.segment = near[n].segment;
                hit.index = near[n].index;
                hit.ballPosition = pos;
                // The side of the ball the shot is nearer to, as the insertion decides it.
                hit.after = PlaneDistance(shot, map->GetPosition(p - 1)) >
                            PlaneDistance(shot, map->GetPosition(p + 1));
                return hit;
            }
        }
    }
}

// --- Special balls ---------------------------------------------------------------------------

ShotPlanner::Plan ShotPlanner::BestBomb() const {
    Plan best;
    for (int t = 0; t < static_cast<int>(view_.tracks.size()); ++t) {
        const auto& segs = view_.tracks[t].segments;
        for (int s = 0; s < static_cast<int>(segs.size()); ++s) {
            if (segs[s].speed < kPullBackSpeed) continue;
            for (const BoardView::TrackBall& b : segs[s].balls) {
                if (!b.visible || !b.hittable) continue;
                const Vec3 target = Lead(t, b.progress, segs[s].speed);
                const Hit hit = Trace(target);
                if (hit.what != Hit::What::Ball) continue;
                if (!SegmentAt(hit.track, hit.segment).balls[hit.index].visible) continue;
                float value = 0;
                int removes = 0;
                for (int t2 = 0; t2 < static_cast<int>(view_.tracks.size()); ++t2)
                    for (const BoardView::Segment& seg2 : view_.tracks[t2].segments)
                        for (const BoardView::TrackBall& o : seg2.balls) {
                            if (Vec3::Distance(o.position, hit.ballPosition) > settings_.bombRadius)
                                continue;
                            value += Weight(t2, o.progress) + SpecialWorth(o.type);
                            removes += 1;
                        }
                if (value > best.value) best = {Kind::Bomb, target, value, removes};
            }
        }
    }
    return best;
}

ShotPlanner::Plan ShotPlanner::BestEliminate() const {
    // Every ball of the colour hit goes, on every track: rate the colours first.
    std::array<float, 6> worth{};
    std::array<int, 6> count{};
    for (int t = 0; t < static_cast<int>(view_.tracks.size()); ++t)
        for (const BoardView::Segment& seg : view_.tracks[t].segments)
            for (const BoardView::TrackBall& b : seg.balls)
                if (b.color >= 0 && b.color < 6) {
                    worth[b.color] += Weight(t, b.progress) + SpecialWorth(b.type);
                    count[b.color] += 1;
                }
    Plan best;
    for (int t = 0; t < static_cast<int>(view_.tracks.size()); ++t) {
        const auto& segs = view_.tracks[t].segments;
        for (int s = 0; s < static_cast<int>(segs.size()); ++s) {
            if (segs[s].speed < kPullBackSpeed) continue;
            for (const BoardView::TrackBall& b : segs[s].balls) {
                if (!b.visible || !b.hittable || b.color < 0 || b.color >= 6) continue;
                if (worth[b.color] <= best.value) continue;
                const Vec3 target = Lead(t, b.progress, segs[s].speed);
                const Hit hit = Trace(target);
                if (hit.what != Hit::What::Ball) continue;
                const BoardView::TrackBall& h = SegmentAt(hit.track, hit.segment).balls[hit.index];
                if (!h.visible || h.color < 0 || h.color >= 6) continue;
                if (worth[h.color] > best.value)
                    best = {Kind::Eliminate, target, worth[h.color], count[h.color]};
            }
        }
    }
    return best;
}

ShotPlanner::Plan ShotPlanner::BestPickup() const {
    Plan best;
    for (const BoardView::Pickup& p : view_.pickups) {
        const Hit hit = Trace(p.position);
        if (hit.what != Hit::What::Pickup) continue;
        const float value = hit.pickup == BallType::colours ? kWildPickupValue : kBombPickupValue;
        if (value > best.value) best = {Kind::Pickup, p.position, value, 0};
    }
    return best;
}

ShotPlanner::Plan ShotPlanner::Dump() const {
    // Straight down first: the skill bar is there and chains rarely are.
    constexpr int kDirections = 32;
    for (int i = 0; i < kDirections; ++i) {
        const int k = (i % 2 == 0 ? 1 : -1) * ((i + 1) / 2);
        const float a = -kPi * 0.5f + 2.0f * kPi * static_cast<float>(k) / kDirections;
        const Vec3 target = view_.cannon + Vec3{std::cos(a), std::sin(a), 0} * 3.0f;
        if (Trace(target).what == Hit::What::None) return {Kind::Dump, target, kDumpValue, 0};
    }
    return Plan{};
}

}  // namespace lp
