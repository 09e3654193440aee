#include "core/Physics.h"

#include <algorithm>
#include <cmath>

#include "core/Collider.h"
#include "core/Transform.h"

namespace lp {

namespace {
constexpr uint32_t kAllLayers = ~uint32_t{0};
}

std::array<uint32_t, Physics::kLayerCount> Physics::layerMasks_ = [] {
    std::array<uint32_t, kLayerCount> masks;
    masks.fill(kAllLayers);
    return masks;
}();

void Physics::SetLayersCollide(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    if (collide) {
        layerMasks_[a] |= uint32_t{1} << b;
        layerMasks_[b] |= uint32_t{1} << a;
    } else {
        layerMasks_[a] &= ~(uint32_t{1} << b);
        layerMasks_[b] &= ~(uint32_t{1} << a);
    }
}

bool Physics::LayersCollide(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return true;
    return (layerMasks_[a] >> b) & 1u;
}

void Physics::ResetLayerCollisions() {
    layerMasks_.fill(kAllLayers);
}

void Physics::Add(Collider* c) {
    colliders_.push_back(c);
}

void Physics::Remove(Collider* c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    // A removed collider leaves without an exit event: its object is gone.
    std::erase_if(touching_, [&](const Pair& p) {
        if (p.a != c && p.b != c) return false;
        auto it = std::lower_bound(touchingKeys_.begin(), touchingKeys_.end(), p.key);
        if (it != touchingKeys_.end() && *it == p.key) touchingKeys_.erase(it);
        return true;
    });
}

uint64_t Physics::Key(const Collider* a, const Collider* b) {
    uint64_t x = a->gameObject->id(), y = b->gameObject->id();
    if (x > y) std::swap(x, y);
    // object ids are unique and never reused; two colliders on one object never pair
    return (x << 32) | y;
}

namespace {
bool Live(const Collider* c) {
    return c->enabled && c->gameObject->activeInHierarchy() && !c->gameObject->isDestroyed();
}
void Send(Collider* a, Collider* b, int kind) {
    for (Collider* self : {a, b}) {
        Collider* other = self == a ? b : a;
        // a copy, as handlers may add components; reused, as events come by the hundred
        thread_local std::vector<Component*> list;
        list.clear();
        for (auto& c : self->gameObject->components())
            if (c->hooks() & ComponentHooks::kPhysicsEvents) list.push_back(c.get());
        for (Component* c : list) {
            if (!c->isActiveAndEnabled()) continue;
            bool trigger = a->isTrigger || b->isTrigger;
            if (!trigger) {
                if (kind == 0) c->OnContact(other);
                continue;
            }
            if (kind == 0)
                c->OnTriggerEnter(other);
            else if (kind == 1)
                c->OnTriggerStay(other);
            else
                c->OnTriggerExit(other);
        }
    }
}
bool Contains(const std::vector<uint64_t>& sorted, uint64_t key) {
    return std::binary_search(sorted.begin(), sorted.end(), key);
}

/// Marks in `out` the entries whose bounding circle may touch the one at (x, y) of radius r.
/// False only when two circles are clearly apart (a little slack for rounding), so the exact
/// test still decides every pair that might touch. Runs in blocks of four (the arrays are
/// padded) so the compiler can turn each block into vector instructions.
constexpr size_t kBlock = 4;
void NearOnes(float x, float y, float r, const float* xs, const float* ys, const float* rs,
              size_t paddedCount, int32_t* out) {
    for (size_t i = 0; i < paddedCount; i += kBlock) {
        for (size_t k = 0; k < kBlock; ++k) {
            float dx = x - xs[i + k], dy = y - ys[i + k];
            float reach = (r + rs[i + k]) * 1.0001f + 1e-5f;
            out[i + k] = dx * dx + dy * dy <= reach * reach ? 1 : 0;
        }
    }
}

bool Near(float x, float y, float r, float ox, float oy, float orad) {
    // the test of NearOnes for one entry, to the bit
    float dx = x - ox, dy = y - oy;
    float reach = (r + orad) * 1.0001f + 1e-5f;
    return dx * dx + dy * dy <= reach * reach;
}

/// Side of a cell of the broad-phase grid: about a ball across.
constexpr float kCell = 0.5f;
/// An entry reaching over more cells than this along an axis (or not finite, or far out) is
/// "wide": every watcher looks at it, and a wide watcher looks at everyone.
constexpr int kMaxSpan = 6;
constexpr float kFarOut = 1e6f;

}  // namespace

bool Physics::CellsOf(float x, float y, float r, Cells& out) {
    // more than the near test's reach, so two entries that are near share a cell
    float reach = r * 1.001f + 1e-3f;
    if (!(std::abs(x) < kFarOut && std::abs(y) < kFarOut && reach < kFarOut)) return false;
    out.x0 = static_cast<int>(std::floor((x - reach) / kCell));
    out.x1 = static_cast<int>(std::floor((x + reach) / kCell));
    out.y0 = static_cast<int>(std::floor((y - reach) / kCell));
    out.y1 = static_cast<int>(std::floor((y + reach) / kCell));
    return out.x1 - out.x0 < kMaxSpan && out.y1 - out.y0 < kMaxSpan;
}

size_t Physics::Bucket(int cx, int cy) const {
    auto h = (static_cast<uint32_t>(cx) * 73856093u) ^ (static_cast<uint32_t>(cy) * 19349663u);
    return (h * 0x9E3779B1u >> 7) & (bucketStart_.size() - 2);
}

void Physics::BuildGrid() {
    const size_t n = live_.size();
    cells_.resize(n);
    wide_.clear();
    size_t inserts = 0;
    for (size_t i = 0; i < n; ++i) {
        const Collider::WorldShape& w = live_[i].shape;
        cells_[i].wide = !CellsOf(w.center.x, w.center.y, w.bound, cells_[i]);
        if (cells_[i].wide) {
            wide_.push_back(static_cast<int32_t>(i));
            continue;
        }
        inserts += static_cast<size_t>((cells_[i].x1 - cells_[i].x0 + 1) *
                                       (cells_[i].y1 - cells_[i].y0 + 1));
    }
    size_t buckets = 64;
    while (buckets < inserts * 2) buckets *= 2;
    // one more slot than buckets: the end of the last one
    bucketStart_.assign(buckets + 1, 0);
    auto eachCell = [&](const Cells& c, auto&& fn) {
        for (int cy = c.y0; cy <= c.y1; ++cy)
            for (int cx = c.x0; cx <= c.x1; ++cx) fn(Bucket(cx, cy));
    };
    for (size_t i = 0; i < n; ++i)
        if (!cells_[i].wide) eachCell(cells_[i], [&](size_t b) { ++bucketStart_[b + 1]; });
    for (size_t b = 1; b <= buckets; ++b) bucketStart_[b] += bucketStart_[b - 1];
    bucketFill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    bucketItems_.resize(inserts);
    for (size_t i = 0; i < n; ++i)
        if (!cells_[i].wide)
            eachCell(cells_[i],
                     [&](size_t b) { bucketItems_[bucketFill_[b]++] = static_cast<int32_t>(i); });
    seen_.assign(n, 0);
}

void Physics::Candidates(size_t watcher, std::vector<int32_t>& out) {
    out.clear();
    const uint32_t mark = static_cast<uint32_t>(watcher) + 1;
    const Cells& c = cells_[watcher];
    for (int cy = c.y0; cy <= c.y1; ++cy)
        for (int cx = c.x0; cx <= c.x1; ++cx) {
            const size_t b = Bucket(cx, cy);
            for (uint32_t k = bucketStart_[b]; k < bucketStart_[b + 1]; ++k) {
                const int32_t i = bucketItems_[k];
                if (seen_[i] == mark) continue;
                seen_[i] = mark;
                out.push_back(i);
            }
        }
    out.insert(out.end(), wide_.begin(), wide_.end());
    // the pairs are found in the order of the live list, as a scan over all of it finds them
    std::sort(out.begin(), out.end());
}

void Physics::CollectLive() {
    live_.clear();
    boundX_.clear(), boundY_.clear(), boundR_.clear();
    for (auto& list : byLayer_) list.clear();
    parentPoses_.clear();
    for (Collider* c : colliders_) {
        if (!Live(c)) continue;
        const int32_t index = static_cast<int32_t>(live_.size());
        live_.push_back({c, c->gameObject, c->isTrigger || c->isBody, c->layer, ShapeOf(*c)});
        const Collider::WorldShape& w = live_.back().shape;
        boundX_.push_back(w.center.x), boundY_.push_back(w.center.y), boundR_.push_back(w.bound);
        byLayer_[ValidLayer(c->layer) ? c->layer : kLayerCount].push_back(index);
    }
    // padding far outside any play field and of no size: never near anything real
    while (boundX_.size() % kBlock)
        boundX_.push_back(1e30f), boundY_.push_back(1e30f), boundR_.push_back(0);
    near_.resize(boundX_.size());
    meeting_.fill(-1);
    meetingListed_.fill(false);
}

Collider::WorldShape Physics::ShapeOf(const Collider& c) {
    // Colliders are mostly balls, siblings under the few parents of their tracks: each parent
    // is walked once a step (nothing moves while the live list is built).
    const Transform* parent = c.transform->parent();
    if (!parent) return c.worldShape(WorldPose::Of(*c.transform));
    for (const auto& [known, pose] : parentPoses_)
        if (known == parent) return c.worldShape(pose.Child(*c.transform));
    if (parentPoses_.size() == kParentPoses) parentPoses_.erase(parentPoses_.begin());
    parentPoses_.push_back({parent, WorldPose::Of(*parent)});
    return c.worldShape(parentPoses_.back().second.Child(*c.transform));
}

int Physics::MeetingCount(int layer) {
    const size_t slot = ValidLayer(layer) ? static_cast<size_t>(layer) : kLayerCount;
    if (meeting_[slot] >= 0) return meeting_[slot];
    int count = static_cast<int>(live_.size());
    if (slot < kLayerCount) {
        count = static_cast<int>(byLayer_[kLayerCount].size());
        for (int b = 0; b < kLayerCount; ++b)
            if ((layerMasks_[slot] >> b) & 1u) count += static_cast<int>(byLayer_[b].size());
    }
    meeting_[slot] = count;
    return count;
}

const std::vector<int32_t>& Physics::MeetingOnes(int layer) {
    const size_t slot = ValidLayer(layer) ? static_cast<size_t>(layer) : kLayerCount;
    std::vector<int32_t>& out = meetingLists_[slot];
    if (meetingListed_[slot]) return out;
    meetingListed_[slot] = true;
    out.clear();
    for (int b = 0; b <= kLayerCount; ++b)
        if (b == kLayerCount || LayersCollide(layer, b))
            out.insert(out.end(), byLayer_[b].begin(), byLayer_[b].end());
    std::sort(out.begin(), out.end());
    return out;
}

void Physics::Step() {
    CollectLive();

    // Every watcher against every live collider near it. With a watcher on one side a pair is
    // watched whenever the two sit on different objects; two watchers pair once, from the
    // lower one. A watcher whose layer meets only a few colliders (a ball, which meets no
    // other ball) tests just those; the others scan everyone, or, when there are many of
    // them, look through a grid of cells. Every way finds the same pairs in the same order:
    // by watcher, then by place in the live list.
    now_.clear();
    int scanners = 0;
    for (const Entry& t : live_)
        if (t.watcher && MeetingCount(t.layer) > kFewCandidates) ++scanners;
    const bool grid = scanners > kGridScanners;
    if (grid) BuildGrid();
    auto consider = [&](const Entry& t, size_t i) {
        const Entry& o = live_[i];
        if (o.object == t.object) return;
        if (!LayersCollide(t.layer, o.layer)) return;
        if (o.watcher && o.collider < t.collider) return;
        if (!Collider::Overlaps(t.shape, o.shape)) return;
        now_.push_back({t.collider, o.collider, Key(t.collider, o.collider)});
    };
    for (size_t w = 0; w < live_.size(); ++w) {
        const Entry& t = live_[w];
        if (!t.watcher) continue;
        const float x = t.shape.center.x, y = t.shape.center.y, r = t.shape.bound;
        const bool few = MeetingCount(t.layer) <= kFewCandidates;
        if (few || (grid && !cells_[w].wide)) {
            if (!few) Candidates(w, candidates_);
            for (int32_t i : few ? MeetingOnes(t.layer) : candidates_)
                if (Near(x, y, r, boundX_[i], boundY_[i], boundR_[i])) consider(t, i);
            continue;
        }
        NearOnes(x, y, r, boundX_.data(), boundY_.data(), boundR_.data(), boundX_.size(),
                 near_.data());
        const int32_t* nearFlags = near_.data();
        for (size_t i = 0; i < live_.size(); ++i) {
            // most blocks hold nothing near: skip them whole
            if (i % kBlock == 0 &&
                (nearFlags[i] | nearFlags[i + 1] | nearFlags[i + 2] | nearFlags[i + 3]) == 0) {
                i += kBlock - 1;
                continue;
            }
            if (nearFlags[i]) consider(t, i);
        }
    }
    // one pair per pair of objects (objects may carry several colliders): the first found
    order_.resize(now_.size());
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::sort(order_.begin(), order_.end(), [&](size_t x, size_t y) {
        return now_[x].key != now_[y].key ? now_[x].key < now_[y].key : x < y;
    });
    nowKeys_.clear();
    for (size_t i = 0; i < order_.size(); ++i) {
        if (i > 0 && now_[order_[i]].key == now_[order_[i - 1]].key) {
            now_[order_[i]].a = nullptr;  // a later duplicate
            continue;
        }
        nowKeys_.push_back(now_[order_[i]].key);
    }
    std::erase_if(now_, [](const Pair& p) { return p.a == nullptr; });

    // the callbacks below may add or remove colliders: work from this step's own lists
    before_.swap(touching_);
    beforeKeys_.swap(touchingKeys_);
    touching_ = now_;
    touchingKeys_ = nowKeys_;
    for (auto& p : before_)
        if (!Contains(nowKeys_, p.key) && Live(p.a) && Live(p.b)) Send(p.a, p.b, 2);
    for (auto& p : now_) Send(p.a, p.b, Contains(beforeKeys_, p.key) ? 1 : 0);
}

Collider* Physics::OverlapPoint(Vec2 world) const {
    for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it)
        if (Live(*it) && (*it)->ContainsPoint(world)) return *it;
    return nullptr;
}

}  // namespace lp
