// Scenes by name: loading at once and in the background, survivors across loads, and the
// transform hierarchy the panels rely on.
#include <gtest/gtest.h>

#include "core/Component.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/SceneManager.h"

namespace lp {
namespace {

// Checks scene switching and object lookup against a fresh engine per test. Two scenes are
// registered by name, each with a builder that creates a single object, so finding FromA or FromB
// tells which builder has run. A test requests a load, ticks the engine so that a deferred switch
// can happen, then looks objects up by path. The later tests load no scene and work on objects and
// components directly.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register("Test/A", [] { GameObject::Create("FromA"); });
        SceneManager::Register("Test/B", [] { GameObject::Create("FromB"); });
    }
    Engine engine;
};

TEST_F(SceneTest, LoadingReplacesTheObjectsButKeepsSurvivors) {
    engine.scenes().LoadSceneNow("Test/A");
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject::Create("child", &keeper->transform);
    GameObject::DontDestroyOnLoad(keeper);
    // LoadScene only records the request, so FromA is still found until the tick below completes
    // the switch.
    engine.scenes().LoadScene("Test/B");
    EXPECT_NE(engine.Find("FromA"), nullptr) << "the switch waits for the end of the frame";
    engine.Tick(0.016f);
    EXPECT_EQ(engine.Find("FromA"), nullptr);
    EXPECT_NE(engine.Find("FromB"), nullptr);
    // The child was never marked itself; it survives because the root above it was.
    EXPECT_NE(engine.Find("Keeper/child"), nullptr);
    EXPECT_EQ(engine.scenes().activeScene(), "Test/B");
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    engine.scenes().LoadSceneNow("Test/A");
    auto load = engine.scenes().LoadSceneAsync("Test/B");
    // This has to be set before the first tick, or the load could finish and switch scenes during
    // the run below.
    load->allowSceneActivation = false;
    engine.Run(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_NE(engine.Find("FromA"), nullptr);
    load->allowSceneActivation = true;
    engine.Tick(0.016f);
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_NE(engine.Find("FromB"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndNothingChanges) {
    engine.scenes().LoadSceneNow("Test/A");
    engine.scenes().LoadScene("Test/Nope");
    engine.Tick(0.016f);
    EXPECT_EQ(engine.scenes().activeScene(), "Test/A");
}

TEST_F(SceneTest, HierarchyPathsSiblingOrderAndWorldTransforms) {
    GameObject* root = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", &root->transform);
    GameObject* a = GameObject::Create("a", &panel->transform);
    GameObject* b = GameObject::Create("b", &panel->transform);
    b->transform.SetAsFirstSibling();
    EXPECT_EQ(panel->transform.GetChild(0), &b->transform);
    EXPECT_EQ(a->transform.GetSiblingIndex(), 1);
    EXPECT_EQ(engine.Find("Canvas/Panel/a"), a);
    EXPECT_EQ(a->transform.Path(), "Canvas/Panel/a");

    // The root is left untransformed. The local point (1,0,0) is scaled by 2 to (2,0,0), turned 90
    // degrees about z to (0,2,0), then moved by the panel's (1,0,0), giving (1,2,0).
    panel->transform.localPosition = {1, 0, 0};
    panel->transform.localEulerAngles = {0, 0, 90};
    panel->transform.localScale = {2, 2, 1};
    a->transform.localPosition = {1, 0, 0};
    Vec3 w = a->transform.position();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    // Passing true keeps the world position, so the local values must be recomputed for the new
    // parent, which has neither the panel's scale nor its turn.
    a->transform.SetParent(&root->transform, true);
    EXPECT_NEAR(Vec3::Distance(a->transform.position(), w), 0, 1e-5) << "world position stays";
    EXPECT_FALSE(panel->transform.Find("a"));

    panel->SetActive(false);
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_TRUE(b->activeSelf());
}

struct Shape : Component {};
struct Round : Shape {};
struct Marker final : Component {
    int n = 0;
};

// A type nothing derives from is found by its exact type without a cast; any other by a cast,
// so that asking for a base finds the first component derived from it. Both give the first
// match in the order the components were added.
TEST_F(SceneTest, GetComponentFindsTheFirstOfATypeOrOfItsBase) {
    GameObject* go = GameObject::Create("thing");
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
    go->AddComponent<Round>();
    auto* first = go->AddComponent<Marker>();
    first->n = 1;
    go->AddComponent<Marker>()->n = 2;
    EXPECT_EQ(go->GetComponent<Marker>(), first);
    // Round was added before either Marker and derives from Shape, so both lookups must return the
    // same component.
    EXPECT_EQ(go->GetComponent<Shape>(), go->GetComponent<Round>());
    EXPECT_NE(go->GetComponent<Shape>(), nullptr);
    EXPECT_EQ(GameObject::Create("other")->GetComponent<Marker>(), nullptr);
}

}  // namespace
}  // namespace lp
