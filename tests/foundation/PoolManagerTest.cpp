// The object pool: reuse by name, bulk return with its size bound, stretched UI panels.
#include <gtest/gtest.h>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/RectTransform.h"
#include "core/Resources.h"
#include "foundation/PoolManager.h"
#include "helpers/FoundationTestEnv.h"

namespace lp {
namespace {

// Each test starts with a running engine, an empty pool component and a separate parent object.
// The engine is a member, so it is built before SetUp creates objects in it and is still there
// through TearDown. The raw pointers are only borrowed: nothing here deletes what they point to.
class Pool : public test::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        pool = GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        parent = GameObject::Create("Parent");
    }
    void TearDown() override { FoundationTest::TearDown(); }
    // The builder runs later, inside a load, so it holds its own copy of the tag. Loading
    // overwrites the name "built", which leaves the tag as the only trace of which template an
    // object came from.
    static void RegisterTagged(const std::string& path, const std::string& tag) {
        Resources::RegisterTemplate(path, [tag] {
            GameObject* go = GameObject::Create("built");
            go->tag = tag;
            return go;
        });
    }

    Engine engine;
    PoolManager* pool = nullptr;
    GameObject* parent = nullptr;
};

TEST_F(Pool, ReuseMatchesTheLastPathSegmentAcrossFolders) {
    RegisterTagged("FoundationTest/Balls/Ball", "fromBalls");
    RegisterTagged("FoundationTest/Shots/Ball", "fromShots");
    GameObject* first = pool->LoadPrefab(&parent->transform, "FoundationTest/Balls/Ball");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Ball");
    pool->Dispose(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform.parent(), pool->transform);

    GameObject* again = pool->LoadPrefab(&parent->transform, "FoundationTest/Shots/Ball");
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->tag, "fromBalls");  // a copy of the other folder's template
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform.parent(), &parent->transform);
    // Taking an object out also removes its entry, so a further load can't hand out the same one.
    EXPECT_TRUE(pool->objectPool.empty());
}

TEST_F(Pool, NamesAndMissingTemplates) {
    RegisterTagged("FoundationTestPlain", "plain");
    GameObject* plain = pool->LoadPrefab(&parent->transform, "FoundationTestPlain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name, "FoundationTestPlain");  // no "/": the whole path

    pool->Dispose(plain);
    // The second argument is the name searched for in the pool. This test registers no template
    // under the path given first, so the result can only be the pooled object.
    GameObject* byName = pool->LoadPrefab("FoundationTest/Other", "FoundationTestPlain");
    EXPECT_EQ(byName, plain);
    EXPECT_FALSE(byName->activeSelf());  // this form neither reparents nor activates

    EXPECT_EQ(pool->LoadPrefab(&parent->transform, "FoundationTest/Nothing/Here"), nullptr);
    EXPECT_FALSE(pool->LoadPrefab("FoundationTest/Nothing/Here"));
    EXPECT_TRUE(pool->LoadPrefab("FoundationTestPlain"));
}

TEST_F(Pool, ReturningAHundredChildrenKeepsTheNewestEighty) {
    for (int i = 0; i < 100; ++i) GameObject::Create("c" + std::to_string(i), &parent->transform);
    // Counted after the hundred children exist, so the later difference shows only what the bulk
    // return destroyed.
    const int objectsBefore = engine.ObjectCount();
    pool->Dispose(&parent->transform);

    // The bound is 80 and the children go in as c0 to c99, so the oldest 20, c0 to c19, are
    // dropped and c20 moves to the front.
    ASSERT_EQ(pool->objectPool.size(), 80u);
    EXPECT_EQ(pool->objectPool.front()->name, "c20");
    EXPECT_EQ(pool->objectPool.back()->name, "c99");
    EXPECT_EQ(parent->transform.childCount(), 0);
    for (GameObject* go : pool->objectPool) EXPECT_FALSE(go->activeSelf());
    // Destroyed objects leave the engine's count during a tick, so the count is read only after
    // one.
    engine.Tick(1.0f / 60);
    EXPECT_EQ(engine.ObjectCount(), objectsBefore - 20);
    EXPECT_EQ(pool->transform->childCount(), 80);
}

TEST_F(Pool, SingleReturnsAreNotTrimmedAndNeverDoubled) {
    // The bound is set below the four returns that follow: if a single return trimmed the list,
    // two entries would be left instead of four.
    pool->maxSize = 2;
    std::vector<GameObject*> made;
    for (int i = 0; i < 4; ++i) made.push_back(GameObject::Create("x", &parent->transform));
    for (GameObject* go : made) pool->Dispose(go);
    // This object is already pooled. A second entry would make the size 5 and let two callers
    // receive the same object.
    pool->Dispose(made[0]);
    EXPECT_EQ(pool->objectPool.size(), 4u);

    pool->ClearPool();
    EXPECT_TRUE(pool->objectPool.empty());
    // The list is empty by now, but the four objects still count until the tick removes them.
    const int objects = engine.ObjectCount();
    engine.Tick(1.0f / 60);
    EXPECT_EQ(engine.ObjectCount(), objects - 4);
}

TEST_F(Pool, PooledPanelIsStretchedOverItsNewParent) {
    Resources::RegisterTemplate("FoundationTest/Pop/Panel", [] {
        GameObject* go = GameObject::Create("Panel");
        auto* rect = go->AddComponent<RectTransform>();
        // Anchors on opposite corners tie the panel's size to its parent's, which is why zero
        // offsets must give the full parent size below.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        return go;
    });
    auto makeUiParent = [](const char* name, Vec2 size) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>()->sizeDelta = size;
        return go;
    };
    GameObject* layerA = makeUiParent("LayerA", {720, 1280});
    GameObject* layerB = makeUiParent("LayerB", {500, 400});

    GameObject* panel = pool->LoadPrefab(&layerA->transform, "FoundationTest/Pop/Panel");
    RectTransform* rect = panel->transform.rect();
    // Position, depth, offset and scale are all disturbed before the return, so each reset checked
    // after reuse has something to undo.
    rect->SetAnchoredPosition3D({40, -60, 3});
    rect->SetOffsetMin({10, 20});
    panel->transform.localScale = {0.2f, 0.2f, 0.2f};  // as a closing scale animation leaves it
    pool->Dispose(panel);

    // The second layer differs in size from the first, so a panel still carrying 720 by 1280 would
    // fail the check for 500 by 400.
    GameObject* reused = pool->LoadPrefab(&layerB->transform, "FoundationTest/Pop/Panel");
    ASSERT_EQ(reused, panel);
    EXPECT_EQ(rect->anchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(panel->transform.localPosition.z, 0.0f);
    EXPECT_EQ(rect->offsetMin(), Vec2(0, 0));
    EXPECT_EQ(rect->offsetMax(), Vec2(0, 0));
    EXPECT_EQ(rect->size(), Vec2(500, 400));
    EXPECT_EQ(panel->transform.localScale, Vec3::One());
}

}  // namespace
}  // namespace lp
