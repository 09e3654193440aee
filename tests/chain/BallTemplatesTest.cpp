// The ball templates carry the structure the chain code relies on, with or without art.
#include <gtest/gtest.h>

#include <string>

#include "chain/Ball.h"
#include "chain/BallFloat.h"
#include "core/AudioSource.h"
#include "core/Collider.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/MeshRenderer.h"
#include "core/ParticleSystem.h"
#include "core/Physics.h"
#include "core/Resources.h"
#include "core/SortingGroup.h"
#include "core/SpriteRenderer.h"
#include "scenes/BallTemplates.h"

namespace lp {
namespace {

// Checks the layout that other code reaches by child index: child 0 carries the mesh, child 1 the
// icon sprite, and a shot has a further sprite as child 2. Reordering a template's children breaks
// that code even if every component is still there.
TEST(BallTemplates, BallsHaveGroupMeshIconTagAndTrigger) {
    Engine engine;
    RegisterBallTemplates();
    // Balls are looked for by ridge and hourglass volumes only, never by each other.
    EXPECT_FALSE(Physics::LayersCollide(Ball::kLayer, Ball::kLayer));
    // Switching off ball against ball must not switch off the ball layer altogether, or volumes on
    // layer 0 could no longer find balls.
    EXPECT_TRUE(Physics::LayersCollide(Ball::kLayer, 0));
    struct Case {
        const char* name;
        bool shot;
    };
    const Case cases[] = {
        {"Ball", false}, {"ShootBall", true}, {"ShootBall_2", true}, {"ShootBall_10", true}};
    for (const Case& c : cases) {
        GameObject* go = Resources::Instantiate(std::string("Prefabs/BallPrefabs/") + c.name);
        ASSERT_NE(go, nullptr) << c.name;
        EXPECT_EQ(go->tag, "Ball") << c.name;
        EXPECT_NE(go->GetComponent<SortingGroup>(), nullptr) << c.name;
        ASSERT_NE(go->GetComponent<Ball>(), nullptr) << c.name;
        EXPECT_EQ(go->GetComponent<Ball>()->IsShootBall, c.shot) << c.name;
        auto* trigger = go->GetComponent<Collider>();
        ASSERT_NE(trigger, nullptr) << c.name;
        EXPECT_TRUE(trigger->isTrigger);
        EXPECT_FLOAT_EQ(trigger->radius, 0.23f);
        EXPECT_EQ(trigger->layer, Ball::kLayer) << c.name;
        // An ASSERT, because the GetChild calls below index into these children. A chain ball
        // needs two, a shot three.
        ASSERT_GE(go->transform.childCount(), c.shot ? 3 : 2) << c.name;
        EXPECT_NE(go->transform.GetChild(0)->gameObject->GetComponent<MeshRenderer>(), nullptr);
        EXPECT_NE(go->transform.GetChild(1)->gameObject->GetComponent<SpriteRenderer>(), nullptr);
        if (c.shot) {
            EXPECT_NE(go->transform.GetChild(2)->gameObject->GetComponent<SpriteRenderer>(),
                      nullptr)
                << c.name;
        }
    }
}

// Covers the templates that are not chain balls: the floating pickup, the start effect and the
// bursts, each with the parts its users look up.
TEST(BallTemplates, PickupStartEffectAndBursts) {
    Engine engine;
    RegisterBallTemplates();
    GameObject* pickup = Resources::Instantiate("Prefabs/BallPrefabs/BallFloat");
    ASSERT_NE(pickup, nullptr);
    auto* f = pickup->GetComponent<BallFloat>();
    ASSERT_NE(f, nullptr);
    // The reference must be wired to the pickup's own renderer, not merely be set.
    EXPECT_EQ(f->SelfRederer, pickup->GetComponent<MeshRenderer>());
    EXPECT_GE(pickup->transform.childCount(), 2);

    GameObject* start = Resources::Instantiate("Prefabs/BallPrefabs/BallSpecialProp");
    ASSERT_NE(start, nullptr);
    // The particle system sits on the first child, not on the root.
    EXPECT_NE(start->transform.GetChild(0)->gameObject->GetComponent<ParticleSystem>(), nullptr);

    // One burst per colour number, BallDes_0 to BallDes_5; a gap in the names would leave a null
    // here.
    for (int colour = 0; colour < 6; ++colour) {
        GameObject* burst =
            Resources::Instantiate("Prefabs/BallPrefabs/BallDes_" + std::to_string(colour));
        ASSERT_NE(burst, nullptr) << colour;
        EXPECT_NE(burst->GetComponent<AudioSource>(), nullptr);
        ASSERT_GE(burst->transform.childCount(), 3) << "child 2 is the score label";
    }
}

}  // namespace
}  // namespace lp
