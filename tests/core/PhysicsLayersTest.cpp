// Collision layers: a pair of colliders is looked at only when the layer matrix lets their
// layers meet, in both directions, for triggers and for bodies alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Collider.h"
#include "core/Engine.h"
#include "core/Physics.h"

namespace lp {
namespace {

// Places two overlapping circles on chosen layers, switches some layer pairs off, runs one physics
// step and checks whether both sides heard of each other. The layer matrix is reached through
// static calls and outlives each engine, so the fixture resets it after every test.
struct HitLog : Component {
    std::vector<std::string> events;
    void OnTriggerEnter(Collider* o) override { events.push_back("enter:" + o->gameObject->name); }
    void OnContact(Collider* o) override { events.push_back("contact:" + o->gameObject->name); }
};

HitLog* Add(const std::string& name, float x, int layer, bool trigger, bool body = false) {
    GameObject* go = GameObject::Create(name);
    go->transform.localPosition = {x, 0, 0};
    auto* c = go->AddComponent<Collider>();
    c->radius = 0.3f;
    c->isTrigger = trigger;
    c->isBody = body;
    c->layer = layer;
    return go->AddComponent<HitLog>();
}

class PhysicsLayers : public ::testing::Test {
protected:
    void TearDown() override { Physics::ResetLayerCollisions(); }
};

TEST_F(PhysicsLayers, OnlyLayersThatMeetPair) {
    struct Case {
        const char* what;
        int layerA, layerB;
        bool triggerB, bodyB;
        std::vector<std::pair<int, int>> off;
        bool pairs;
    };
    const Case cases[] = {
        {"default layers meet", 0, 0, true, false, {}, true},
        {"two triggers on a layer kept apart from itself", 3, 3, true, false, {{3, 3}}, false},
        {"a trigger against a solid on a layer it does not meet",
         3,
         0,
         false,
         false,
         {{0, 3}},
         false},
        {"the matrix works both ways", 0, 3, false, false, {{3, 0}}, false},
        {"a trigger and a body on layers apart", 3, 5, false, true, {{3, 5}}, false},
        {"other layers still meet", 3, 0, true, false, {{3, 3}}, true},
        {"layers outside 0..31 always meet", 40, 40, true, false, {{40, 40}}, true},
    };
    for (const Case& c : cases) {
        Engine engine;
        for (auto [a, b] : c.off) Physics::SetLayersCollide(a, b, false);
        HitLog* a = Add("a", 0, c.layerA, true);
        // Circles of radius 0.3 placed 0.4 apart overlap, so silence can only come from the
        // layers. The first is a trigger in every case.
        HitLog* b = Add("b", 0.4f, c.layerB, c.triggerB, c.bodyB);
        engine.Tick(0.02f);
        EXPECT_EQ(!a->events.empty(), c.pairs) << c.what;
        EXPECT_EQ(!b->events.empty(), c.pairs) << c.what;
        // Without this reset, pairs switched off would leak into later cases: 0 and 3, turned off
        // in the third, would break the one where 3 and 0 must still meet.
        Physics::ResetLayerCollisions();
    }
}

TEST_F(PhysicsLayers, TurningALayerPairBackOnAndResetting) {
    Physics::SetLayersCollide(2, 7, false);
    EXPECT_FALSE(Physics::LayersCollide(7, 2));
    // Parting 2 from 7 must leave each layer meeting itself.
    EXPECT_TRUE(Physics::LayersCollide(2, 2));
    EXPECT_TRUE(Physics::LayersCollide(7, 7));
    Physics::SetLayersCollide(7, 2, true);
    EXPECT_TRUE(Physics::LayersCollide(2, 7));
    Physics::SetLayersCollide(4, 4, false);
    Physics::SetLayersCollide(-1, 4, false);  // ignored
    // Still off from the call before last: the one with layer -1 changes nothing, and layer 4
    // keeps meeting layer 0.
    EXPECT_FALSE(Physics::LayersCollide(4, 4));
    EXPECT_TRUE(Physics::LayersCollide(4, 0));
    Physics::ResetLayerCollisions();
    EXPECT_TRUE(Physics::LayersCollide(4, 4));
}

}  // namespace
}  // namespace lp
