#include "core/Physics.h"

#include <algorithm>

#include "core/Collider.h"

namespace lp {

void Physics::Add(Collider* c) { colliders_.push_back(c); }

void Physics::Remove(Collider* c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    // A removed collider leaves without an exit event: its object is gone.
    std::vector<Pair> kept;
    for (auto& p : touching_)
        if (p.a != c && p.b != c) kept.push_back(p);
        else touchingKeys_.erase(Key(p.a, p.b));
    touching_ = std::move(kept);
}

uint64_t Physics::Key(const Collider* a, const Collider* b) {
    uint64_t x = a->gameObject->id(), y = b->gameObject->id();
    if (x > y) std::swap(x, y);
    // object ids are unique and never reused; two colliders on one object never pair
    return (x << 32) | y;
}

namespace {
bool Live(const Collider* c) { return c->enabled && c->gameObject->activeInHierarchy() && !c->gameObject->isDestroyed(); }
bool Watched(const Collider* a, const Collider* b) {
    if (a->gameObject == b->gameObject) return false;
    if (a->isTrigger || b->isTrigger) return true;
    return a->isBody || b->isBody;
}
void Send(Collider* a, Collider* b, int kind) {
    for (Collider* self : {a, b}) {
        Collider* other = self == a ? b : a;
        const auto& comps = self->gameObject->components();
        std::vector<Component*> list;
        for (auto& c : comps) list.push_back(c.get());
        for (Component* c : list) {
            if (!c->isActiveAndEnabled()) continue;
            bool trigger = a->isTrigger || b->isTrigger;
            if (!trigger) {
                if (kind == 0) c->OnContact(other);
                continue;
            }
            if (kind == 0) c->OnTriggerEnter(other);
            else if (kind == 1) c->OnTriggerStay(other);
            else c->OnTriggerExit(other);
        }
    }
}
}  // namespace

void Physics::Step() {
    std::vector<Collider*> live;
    live.reserve(colliders_.size());
    for (Collider* c : colliders_)
        if (Live(c)) live.push_back(c);
    std::vector<Collider*> triggers;
    for (Collider* c : live)
        if (c->isTrigger || c->isBody) triggers.push_back(c);

    std::vector<Pair> now;
    std::unordered_set<uint64_t> nowKeys;
    for (Collider* t : triggers) {
        for (Collider* o : live) {
            if (o == t || !Watched(t, o)) continue;
            // each pair once: when both are watchers, only from the lower pointer
            if ((o->isTrigger || o->isBody) && o < t) continue;
            if (!t->Overlaps(*o)) continue;
            uint64_t k = Key(t, o);
            if (nowKeys.insert(k).second) now.push_back({t, o});
        }
    }
    auto before = touching_;
    auto beforeKeys = touchingKeys_;
    touching_ = now;
    touchingKeys_ = nowKeys;
    for (auto& p : before)
        if (!nowKeys.count(Key(p.a, p.b)) && Live(p.a) && Live(p.b)) Send(p.a, p.b, 2);
    for (auto& p : now) Send(p.a, p.b, beforeKeys.count(Key(p.a, p.b)) ? 1 : 0);
}

Collider* Physics::OverlapPoint(Vec2 world) const {
    for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it)
        if (Live(*it) && (*it)->ContainsPoint(world)) return *it;
    return nullptr;
}

}  // namespace lp
