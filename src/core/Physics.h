#pragma once
// Trigger and contact detection, once per physics step: the overlapping pairs are diffed
// against the last step's and enter/stay/exit (or contact) events go to both objects.
// A plain loop: tens of triggers against hundreds of balls.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "core/Math.h"

namespace lp {

class Collider;

class Physics {
public:
    void Add(Collider* c);
    void Remove(Collider* c);
    void Step();
    /// The topmost active collider under a world point (last added wins), or null.
    Collider* OverlapPoint(Vec2 world) const;
    int ColliderCount() const { return static_cast<int>(colliders_.size()); }

private:
    static uint64_t Key(const Collider* a, const Collider* b);
    std::vector<Collider*> colliders_;
    struct Pair {
        Collider* a;
        Collider* b;
    };
    std::vector<Pair> touching_;
    std::unordered_set<uint64_t> touchingKeys_;
};

}  // namespace lp
