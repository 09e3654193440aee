// Which pairs of colliders a physics step finds, checked against the plain pairwise test:
// turned boxes, offsets and scales, several colliders on one object, triggers meeting
// triggers, and a random field where every pair must agree with Collider::Overlaps; and the
// order of the events, which must not depend on how a step found its pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Collider.h"
#include "core/Engine.h"
#include "core/Physics.h"
#include "core/Random.h"

namespace lp {
namespace {

struct PairLog : Component {
    std::vector<std::string> events;
    void OnTriggerEnter(Collider* o) override { events.push_back("enter:" + o->gameObject->name); }
    void OnTriggerStay(Collider* o) override { events.push_back("stay:" + o->gameObject->name); }
    void OnTriggerExit(Collider* o) override { events.push_back("exit:" + o->gameObject->name); }
};

/// Writes every event of its object into one list shared by all objects.
struct SharedLog : Component {
    std::vector<std::string>* events = nullptr;
    void OnTriggerEnter(Collider* o) override {
        events->push_back(gameObject->name + " enter:" + o->gameObject->name);
    }
};

Collider* AddCollider(const std::string& name, Vec3 at, ColliderShape shape, bool trigger) {
    GameObject* go = GameObject::Create(name);
    go->transform.localPosition = at;
    auto* c = go->AddComponent<Collider>();
    c->shape = shape;
    c->isTrigger = trigger;
    return c;
}

TEST(PhysicsPairs, TurnedBoxesAreTestedInTheirOwnFrame) {
    struct Case {
        const char* what;
        float boxAngle;
        Vec3 ball;
        bool touches;
    };
    // a 2 x 0.4 box; a ball of radius 0.1
    std::vector<Case> cases = {
        {"along the long side", 0, {0.95f, 0, 0}, true},
        {"past the end", 0, {1.2f, 0, 0}, false},
        {"above, unturned", 0, {0, 0.9f, 0}, false},
        {"above, turned upright", 90, {0, 0.9f, 0}, true},
        {"right, turned upright", 90, {0.9f, 0, 0}, false},
        {"on the diagonal, turned 45", 45, {0.6f, 0.6f, 0}, true},
        {"across the diagonal, turned 45", 45, {0.6f, -0.6f, 0}, false},
    };
    for (const Case& c : cases) {
        Engine engine;
        Collider* box = AddCollider("box", {}, ColliderShape::Box, true);
        box->size = {2, 0.4f};
        box->transform->localEulerAngles = {0, 0, c.boxAngle};
        auto* log = box->gameObject->AddComponent<PairLog>();
        AddCollider("ball", c.ball, ColliderShape::Circle, false)->radius = 0.1f;
        engine.Tick(0.02f);
        EXPECT_EQ(!log->events.empty(), c.touches) << c.what;
    }
}

TEST(PhysicsPairs, OffsetsAndParentScaleMoveAndGrowTheShape) {
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    parent->transform.localScale = {2, 2, 1};
    parent->transform.localPosition = {10, 0, 0};
    GameObject* child = GameObject::Create("child", &parent->transform);
    auto* ring = child->AddComponent<Collider>();
    ring->isTrigger = true;
    ring->radius = 0.25f;   // 0.5 in the world
    ring->offset = {1, 0};  // 2 units right in the world: centred at x = 12
    auto* log = child->AddComponent<PairLog>();
    AddCollider("near", {12.55f, 0, 0}, ColliderShape::Circle, false)->radius = 0.1f;
    AddCollider("far", {12.65f, 0, 0}, ColliderShape::Circle, false)->radius = 0.1f;
    AddCollider("origin", {10, 0, 0}, ColliderShape::Circle, false)->radius = 0.1f;
    engine.Tick(0.02f);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter:near"}));
}

TEST(PhysicsPairs, OnePairPerTwoObjectsAndTriggersMeetOnce) {
    Engine engine;
    Collider* zone = AddCollider("zone", {}, ColliderShape::Circle, true);
    auto* zoneLog = zone->gameObject->AddComponent<PairLog>();
    // an object with two colliders inside the zone: one pair of objects, one enter
    Collider* twin = AddCollider("twin", {0.2f, 0, 0}, ColliderShape::Circle, false);
    twin->radius = 0.1f;
    twin->gameObject->AddComponent<Collider>()->radius = 0.2f;
    // another trigger overlapping the zone: both hear one enter
    Collider* other = AddCollider("other", {-0.6f, 0, 0}, ColliderShape::Circle, true);
    auto* otherLog = other->gameObject->AddComponent<PairLog>();
    // a trigger and a collider on one object never pair with each other
    zone->gameObject->AddComponent<Collider>()->radius = 0.3f;
    engine.Tick(0.02f);
    std::multiset<std::string> got(zoneLog->events.begin(), zoneLog->events.end());
    EXPECT_EQ(got, (std::multiset<std::string>{"enter:twin", "enter:other"}));
    EXPECT_EQ(otherLog->events, (std::vector<std::string>{"enter:zone"}));

    // leaving: one exit; a destroyed object leaves without one
    twin->transform->localPosition = {5, 0, 0};
    GameObject::Destroy(other->gameObject);
    zoneLog->events.clear();
    engine.Tick(0.02f);
    engine.Tick(0.02f);
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"exit:twin"}));
}

TEST(PhysicsPairs, StepAgreesWithThePairwiseTestOnARandomField) {
    Engine engine;
    Random::Seed(99);
    std::vector<Collider*> all;
    std::map<const GameObject*, PairLog*> logs;
    for (int i = 0; i < 160; ++i) {
        bool box = Random::Range(0, 3) == 0;
        bool trigger = i < 25;
        Collider* c = AddCollider("c" + std::to_string(i),
                                  {Random::Range(-3.0f, 3.0f), Random::Range(-5.0f, 5.0f), 0},
                                  box ? ColliderShape::Box : ColliderShape::Circle, trigger);
        c->radius = Random::Range(0.05f, 0.6f);
        c->size = {Random::Range(0.1f, 1.5f), Random::Range(0.1f, 1.5f)};
        c->offset = {Random::Range(-0.2f, 0.2f), Random::Range(-0.2f, 0.2f)};
        c->transform->localEulerAngles = {0, 0, Random::Range(-180.0f, 180.0f)};
        float s = Random::Range(0.5f, 2.0f);
        c->transform->localScale = {s, s * Random::Range(0.7f, 1.3f), 1};
        logs[c->gameObject] = c->gameObject->AddComponent<PairLog>();
        all.push_back(c);
    }
    engine.Tick(0.02f);
    for (Collider* a : all) {
        std::set<std::string> expected;
        for (Collider* b : all)
            if (a != b && (a->isTrigger || b->isTrigger) && a->Overlaps(*b))
                expected.insert("enter:" + b->gameObject->name);
        const auto& ev = logs[a->gameObject]->events;
        EXPECT_EQ(std::set<std::string>(ev.begin(), ev.end()), expected) << a->gameObject->name;
        EXPECT_EQ(ev.size(), expected.size()) << "one event per pair: " << a->gameObject->name;
    }
}

// A step finds pairs in one of three ways (the few colliders a watcher's layer meets, a scan of
// everyone, a grid when many watchers scan) and events go out in the order pairs are found:
// by watcher in the order colliders were added, then by the other's place in that order.
// The fixed-seed games replay the same only if every way keeps that order, so each case is
// held against the plain loop over all pairs.
TEST(PhysicsPairs, EventsComeInTheOrderOfThePlainLoopWhicheverWayPairsAreFound) {
    struct Case {
        const char* what;
        int triggers;         ///< on layer 0
        int layeredTriggers;  ///< on layer 8, which meets neither itself nor layer 0
        int others;           ///< plain colliders on layers 0, 9 and 40 (outside the matrix)
    };
    const Case cases[] = {
        {"a few watchers scan everyone", 10, 0, 60},
        {"many watchers look through the grid", 60, 0, 40},
        {"watchers meeting few others test just those", 2, 120, 30},
        {"the few and the grid in one step", 40, 60, 30},
    };
    for (const Case& tc : cases) {
        Engine engine;
        Physics::SetLayersCollide(8, 8, false);
        Physics::SetLayersCollide(8, 0, false);
        Random::Seed(7);
        std::vector<Collider*> all;
        std::vector<std::string> events;  // every object's, in the order they were sent
        const int total = tc.triggers + tc.layeredTriggers + tc.others;
        for (int i = 0; i < total; ++i) {
            Collider* c = AddCollider(
                "c" + std::to_string(i),
                {Random::Range(-3.0f, 3.0f), Random::Range(-5.0f, 5.0f), 0},
                Random::Range(0, 4) == 0 ? ColliderShape::Box : ColliderShape::Circle, false);
            c->radius = Random::Range(0.1f, 0.5f);
            c->size = {Random::Range(0.2f, 1.2f), Random::Range(0.2f, 1.2f)};
            c->gameObject->AddComponent<SharedLog>()->events = &events;
            all.push_back(c);
        }
        // roles shuffled over the field so that every kind sits among the others
        enum Role { Trigger, Layered, Other };
        std::vector<Role> roles(static_cast<size_t>(tc.triggers), Trigger);
        roles.insert(roles.end(), static_cast<size_t>(tc.layeredTriggers), Layered);
        roles.insert(roles.end(), static_cast<size_t>(tc.others), Other);
        for (int i = total - 1; i > 0; --i) std::swap(roles[i], roles[Random::Range(0, i + 1)]);
        constexpr int kOtherLayers[] = {0, 9, 40};  // 40: outside the matrix, meets everyone
        for (size_t i = 0; i < all.size(); ++i) {
            all[i]->isTrigger = roles[i] != Other;
            all[i]->layer = roles[i] == Layered ? 8 : roles[i] == Trigger ? 0 : kOtherLayers[i % 3];
        }
        engine.Tick(0.02f);

        std::vector<std::string> expected;
        std::set<std::pair<const GameObject*, const GameObject*>> paired;
        for (Collider* w : all) {
            if (!w->isTrigger) continue;
            for (Collider* o : all) {
                if (o->gameObject == w->gameObject || !Physics::LayersCollide(w->layer, o->layer))
                    continue;
                if (o->isTrigger && o < w) continue;
                if (!w->Overlaps(*o)) continue;
                auto key = std::minmax(w->gameObject, o->gameObject);
                if (!paired.insert({key.first, key.second}).second) continue;
                expected.push_back(w->gameObject->name + " enter:" + o->gameObject->name);
                expected.push_back(o->gameObject->name + " enter:" + w->gameObject->name);
            }
        }
        EXPECT_GT(expected.size(), 20u) << tc.what;
        EXPECT_EQ(events, expected) << tc.what;
        Physics::ResetLayerCollisions();
    }
}

}  // namespace
}  // namespace lp
