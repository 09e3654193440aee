// The engine tick: phase order, physics steps per frame, Awake/Start/Update order and
// end-of-frame destruction, seen through a probe component.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Collider.h"
#include "core/Component.h"
#include "core/Engine.h"
#include "core/Resources.h"
#include "core/Time.h"

namespace lp {
namespace {

// Drives an engine frame by frame with small components that record or count the calls they
// receive, then compares the record with the expected sequence. Objects are made through static
// calls and belong to the engine alive at that moment, so each test constructs its Engine before
// creating any. A frame length of 0.02 gives exactly one physics step and 0 gives none, which is
// how the tests choose whether fixed-step calls and trigger events can occur. The later tests use
// the same method for cached activity, trigger events and contacts.
struct Probe : Component {
    std::vector<std::string>* log;
    explicit Probe(std::vector<std::string>* l) : log(l) {}
    void Awake() override { log->push_back("awake"); }
    void Start() override { log->push_back("start"); }
    void Update() override { log->push_back("update"); }
    void FixedUpdate() override { log->push_back("fixed"); }
    void OnDestroy() override { log->push_back("destroy"); }
    void OnEnable() override { log->push_back("enable"); }
    void OnDisable() override { log->push_back("disable"); }
};

TEST(EngineTick, PhasesRunInTheDocumentedOrder) {
    Engine engine;
    std::vector<std::string> phases;
    engine.phaseProbe = [&](const char* p) { phases.push_back(p); };
    engine.Tick(0.02f);
    // The start phase is expected on both sides of the fixed phase, and destruction comes after
    // rendering and the end-of-frame phase, so an object destroyed during update still exists
    // while those run.
    std::vector<std::string> expected = {"input",  "start",      "fixed",   "start",  "events",
                                         "update", "routines",   "invokes", "tweens", "web",
                                         "render", "endofframe", "destroy", "scene"};
    EXPECT_EQ(phases, expected);
}

TEST(EngineTick, FixedStepsPerFrameFollowTheAccumulatedTime) {
    Engine engine;
    struct Case {
        float dt;
        int steps;
    };
    // 0.01 + 0.01 makes one step on the second frame; 0.05 makes two and keeps 0.01.
    std::vector<Case> cases = {{0.01f, 0}, {0.01f, 1}, {0.05f, 2},
                               {0.01f, 1}, {0.0f, 0},  {0.1f, 5}};
    // One engine serves all the cases, so time left over carries from row to row and their order
    // matters. With a step of 0.02, the fourth frame's 0.01 joins the 0.01 kept from the third to
    // make one step, the zero frame adds none, and 0.1 makes five.
    for (const auto& c : cases) {
        engine.Tick(c.dt);
        EXPECT_EQ(engine.lastFixedSteps(), c.steps) << "dt " << c.dt;
    }
    EXPECT_NEAR(Time::time(), 0.18, 1e-6);
}

TEST(EngineTick, ComponentLifecycleAndDeferredDestruction) {
    std::vector<std::string> log;  // outlives the engine, which reports destruction into it
    Engine engine;
    GameObject* go = GameObject::Create("probe");
    go->AddComponent<Probe>(&log);
    // Awake and OnEnable run inside AddComponent, before any tick; Start waits for the first
    // frame.
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable"}));
    engine.Tick(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "fixed", "update"}));
    log.clear();
    GameObject::Destroy(go);
    EXPECT_TRUE(go->isDestroyed());
    EXPECT_EQ(engine.ObjectCount(), 1) << "kept until the end of the frame";
    // A zero-length frame still runs the destroy phase but takes no physics step. The log holds
    // only "destroy", so OnDisable is not called on the way out either.
    engine.Tick(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"destroy"})) << "a marked object gets no more updates";
    EXPECT_EQ(engine.ObjectCount(), 0);
}

TEST(EngineTick, AwakeWaitsForTheBuilderAndInactiveObjectsDoNotUpdate) {
    std::vector<std::string> log;  // outlives the engine, which reports destruction into it
    Engine engine;
    Resources::RegisterTemplate("Test/Probe", [&] {
        GameObject* go = GameObject::Create("Probe");
        go->AddComponent<Probe>(&log);
        log.push_back("built");
        return go;
    });
    GameObject* go = Resources::Instantiate("Test/Probe");
    // Here "built" comes before "awake", unlike a plain AddComponent, which wakes the component at
    // once: Instantiate holds Awake back until the builder has returned, so a builder can finish
    // setting up its object first.
    EXPECT_EQ(log, (std::vector<std::string>{"built", "awake", "enable"}));
    log.clear();
    // The object is switched off before its first frame, so its Start is still owed. Switching it
    // back on logs "enable" at once, and the next frame delivers "start" and then "update";
    // "fixed" is absent because that frame has zero length.
    go->SetActive(false);
    engine.Tick(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"disable"}));
    go->SetActive(true);
    engine.Tick(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"disable", "enable", "start", "update"}));
}

// Components of inactive objects wait for their start without being looked at while nothing
// comes alive: whatever makes one able to start, it must start in the next frame.
TEST(EngineTick, AWaitingComponentStartsTheFrameAfterItCan) {
    struct Starts : Component {
        int starts = 0;
        void Start() override { ++starts; }
    };
    struct Case {
        const char* what;
        // The first function makes the component unable to start before any frame has run; the
        // second lifts that one obstacle.
        std::function<void(GameObject*parent, GameObject*go, Starts*c)> asleep, wake;
    };
    auto off = [](GameObject*, GameObject* go, Starts*) { go->SetActive(false); };
    const Case cases[] = {
        {"its object turned on", off,
         [](GameObject*, GameObject* go, Starts*) { go->SetActive(true); }},
        {"its parent turned on", [](GameObject* p, GameObject*, Starts*) { p->SetActive(false); },
         [](GameObject* p, GameObject*, Starts*) { p->SetActive(true); }},
        {"moved out from under an inactive parent",
         [](GameObject* p, GameObject*, Starts*) { p->SetActive(false); },
         [](GameObject*, GameObject* go, Starts*) { go->transform.SetParent(nullptr); }},
        {"enabled on a live object",
         [](GameObject*, GameObject*, Starts* c) { c->enabled = false; },
         [](GameObject*, GameObject*, Starts* c) { c->enabled = true; }},
        {"another object's start turned it on", off,
         [](GameObject*, GameObject* go, Starts*) {
             // This one wakes the target from inside the start phase itself, so a component
             // becomes able to start while others are being started.
             struct Waker : Component {
                 GameObject* target = nullptr;
                 void Start() override { target->SetActive(true); }
             };
             GameObject::Create("waker")->AddComponent<Waker>()->target = go;
         }},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject* parent = GameObject::Create("parent");
        GameObject* go = GameObject::Create("go");
        go->transform.SetParent(&parent->transform);
        GameObject::Create("neighbour")->AddComponent<Starts>();  // starts and leaves the list
        auto* waiting = go->AddComponent<Starts>();
        c.asleep(parent, go, waiting);
        for (int i = 0; i < 5; ++i) engine.Tick(0.02f);
        EXPECT_EQ(waiting->starts, 0) << c.what;
        c.wake(parent, go, waiting);
        engine.Tick(0.02f);
        // The second frame shows that the component is not started twice; a count of 0 would mean
        // the wake-up was missed.
        engine.Tick(0.02f);
        EXPECT_EQ(waiting->starts, 1) << c.what;
    }
}

TEST(EngineTick, ObjectsCreatedOrDestroyedDuringUpdateAreSafe) {
    Engine engine;
    struct Spawner : Component {
        int updates = 0;
        // Creates and destroys objects while the engine is going through its updates. The new
        // child must wait for the next frame: if each child were updated in the same pass, it
        // would spawn another and the pass would never end. Destroy only marks the object, which
        // goes at the end of the frame, so one object remains after every tick.
        void Update() override {
            ++updates;
            GameObject* child = GameObject::Create("spawned");
            child->AddComponent<Spawner>();
            GameObject::Destroy(gameObject);
        }
    };
    GameObject::Create("root")->AddComponent<Spawner>();
    for (int i = 0; i < 5; ++i) engine.Tick(0.016f);
    EXPECT_EQ(engine.ObjectCount(), 1) << "each generation replaces itself";
}

// The engine calls only the components whose type overrides a hook, found when they are added:
// a type that inherits its Update or FixedUpdate from a base between it and Component must
// still be called, and one that overrides nothing never is.
TEST(EngineTick, HooksInheritedFromABaseBetweenAreStillCalled) {
    struct Counting : Component {
        int updates = 0, fixed = 0;
        void Update() override { ++updates; }
        void FixedUpdate() override { ++fixed; }
    };
    // Declares no hook of its own, so looking only at the most derived type would miss both
    // inherited ones.
    struct Inherits : Counting {};
    struct Quiet : Component {};
    Engine engine;
    GameObject* go = GameObject::Create("go");
    auto* inherits = go->AddComponent<Inherits>();
    go->AddComponent<Quiet>();
    engine.Tick(0.04f);  // two physics steps
    EXPECT_EQ(inherits->updates, 1);
    EXPECT_EQ(inherits->fixed, 2);
    // The mask picks out the update bit, since the value also covers the FixedUpdate hook.
    EXPECT_EQ(inherits->hooks() & ComponentHooks::kUpdate, ComponentHooks::kUpdate);
    EXPECT_EQ(go->GetComponent<Quiet>()->hooks(), 0u);
}

// activeInHierarchy is a cached flag: every change of a flag or a parent above must reach the
// whole subtree, and what it says must be what walking the parents says.
TEST(EngineTick, CachedActivityFollowsFlagsAndReparenting) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform);
    GameObject* c = GameObject::Create("c", &b->transform);
    GameObject* other = GameObject::Create("other");
    // Works out the answer afresh from each object's own flag up to the root, as the reference for
    // the cached value.
    auto walked = [](const GameObject* go) {
        for (const Transform* t = &go->transform; t; t = t->parent())
            if (!t->gameObject->activeSelf()) return false;
        return true;
    };
    struct Step {
        const char* what;
        std::function<void()> apply;
    };
    // The steps build on one another: each starts from the flags and parents left by those before
    // it, so reordering or removing one changes what the later ones test.
    const Step steps[] = {
        {"root off", [&] { a->SetActive(false); }},
        {"middle off under an inactive root", [&] { b->SetActive(false); }},
        {"root on, middle still off", [&] { a->SetActive(true); }},
        {"middle moved under an inactive root",
         [&] {
             // The object and its leaf have their own flags on here, and leave an active root for
             // an inactive one, so both must turn inactive through the move alone.
             other->SetActive(false);
             b->SetActive(true);
             b->transform.SetParent(&other->transform);
         }},
        {"that root on", [&] { other->SetActive(true); }},
        {"leaf moved to the top", [&] { c->transform.SetParent(nullptr); }},
        {"old parent off, leaf unaffected", [&] { b->SetActive(false); }},
        {"leaf back under the inactive parent", [&] { c->transform.SetParent(&b->transform); }},
        {"moved under an inactive object already marked for destruction",
         [&] {
             // The leaf's own flag is never turned off, so once the tick removes this parent, its
             // cached value must return to active without any SetActive call. The doomed object is
             // gone by the time the loop below compares, which is why it is not in that list.
             GameObject* doomed = GameObject::Create("doomed");
             doomed->SetActive(false);
             GameObject::Destroy(doomed);
             c->transform.SetParent(&doomed->transform);
             EXPECT_FALSE(c->activeInHierarchy());
             engine.Tick(0.0f);  // the parent goes, the leaf is left at the top
         }},
    };
    for (const Step& step : steps) {
        step.apply();
        for (GameObject* go : {a, b, c, other})
            EXPECT_EQ(go->activeInHierarchy(), walked(go)) << step.what << ": " << go->name;
    }
}

struct TriggerLog : Component {
    std::vector<std::string> events;
    void OnTriggerEnter(Collider* o) override { events.push_back("enter:" + o->gameObject->name); }
    void OnTriggerStay(Collider* o) override { events.push_back("stay:" + o->gameObject->name); }
    void OnTriggerExit(Collider* o) override { events.push_back("exit:" + o->gameObject->name); }
};

TEST(Physics, TriggerEnterStayExitOverAMovingVolume) {
    Engine engine;
    GameObject* zone = GameObject::Create("zone");
    auto* box = zone->AddComponent<Collider>();
    box->shape = ColliderShape::Box;
    box->size = {1, 1};
    box->isTrigger = true;
    auto* zoneLog = zone->AddComponent<TriggerLog>();
    GameObject* ball = GameObject::Create("ball");
    ball->AddComponent<Collider>()->radius = 0.2f;
    auto* ballLog = ball->AddComponent<TriggerLog>();
    ball->transform.localPosition = {-2, 0, 0};
    // Each tick is one physics step, so each position gives at most one event per side. The box
    // spans -0.5 to 0.5: the ball ends at -1.8 here, then overlaps at -0.4 for two steps (enter,
    // then stay), and at 2 it is clear again (exit). Only the zone is a trigger, yet both objects
    // hear the events.
    engine.Tick(0.02f);
    ball->transform.localPosition = {-0.6f, 0, 0};  // circle reaches the box edge at -0.5
    engine.Tick(0.02f);
    engine.Tick(0.02f);
    ball->transform.localPosition = {2, 0, 0};
    engine.Tick(0.02f);
    std::vector<std::string> expected = {"enter:ball", "stay:ball", "exit:ball"};
    EXPECT_EQ(zoneLog->events, expected);
    EXPECT_EQ(ballLog->events, (std::vector<std::string>{"enter:zone", "stay:zone", "exit:zone"}));
}

}  // namespace
}  // namespace lp

namespace lp {
namespace {

struct ContactLog : Component {
    int contacts = 0;
    void OnContact(Collider*) override { ++contacts; }
};

TEST(Physics, SolidsReportOneContactWhenABodyTouchesThemAndNoneWithoutABody) {
    Engine engine;
    auto make = [](const char* name, Vec3 at, bool body) {
        GameObject* go = GameObject::Create(name);
        auto* c = go->AddComponent<Collider>();
        c->radius = 0.3f;
        c->isBody = body;
        go->transform.localPosition = at;
        return go->AddComponent<ContactLog>();
    };
    // Radii of 0.3 touch below a distance of 0.6. The body and the wall are 0.5 apart, and a and b
    // are 0.2 apart, so both pairs overlap and only the missing body keeps the second pair silent.
    ContactLog* body = make("body", {0, 0, 0}, true);
    ContactLog* wall = make("wall", {0.5f, 0, 0}, false);
    ContactLog* a = make("a", {5, 0, 0}, false);
    ContactLog* b = make("b", {5.2f, 0, 0}, false);
    // Three steps with the overlap unchanged, so a contact reported on every step would count 3.
    engine.Run(3, 0.02f);
    EXPECT_EQ(body->contacts, 1) << "a touch is reported when it begins";
    EXPECT_EQ(wall->contacts, 1);
    EXPECT_EQ(a->contacts + b->contacts, 0) << "two solids without a body never meet";
}

}  // namespace
}  // namespace lp
