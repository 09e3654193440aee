// Delayed calls, stepwise routines and tweens, driven through the engine tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Engine.h"
#include "core/Image.h"
#include "core/Time.h"
#include "core/Tween.h"

namespace lp {
namespace {

// Drives timers, routines and tweens by stepping the engine a fixed time per frame, then compares
// what ran with what was due. A bare component on one object owns the delayed calls and routines,
// while tweens are tied to the transform or image they change. Small coroutines write to a shared
// log or counter, so the order and number of resumes can be read back afterwards. Destroying or
// deactivating the object shows that the work tied to it ends too.
struct Host : Component {};

// Member order matters: the object and its component are created after the engine, and the log is
// declared first so that it is destroyed last and outlives any callback or routine that refers to
// it.
class SchedulingTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    Engine engine;
    GameObject* go = GameObject::Create("host");
    Host* host = go->AddComponent<Host>();
    void Frames(int n, float dt = 0.1f) { engine.Run(n, dt); }
};

TEST_F(SchedulingTest, DelayedCallFiresOnceAfterItsDelayAndCanBeCancelled) {
    host->Invoke("DaoJiShi", 0.25f, [&] { log.push_back("DaoJiShi"); });
    host->Invoke("Other", 0.25f, [&] { log.push_back("Other"); });
    // Two frames reach 0.2 s, short of the 0.25 s delay; the third reaches 0.3 s and fires the
    // call.
    Frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(host->IsInvoking("DaoJiShi"));
    host->CancelInvoke("Other");
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"DaoJiShi"}));
    Frames(5);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(host->IsInvoking("DaoJiShi"));
}

TEST_F(SchedulingTest, RepeatingCallsStopWithTheirObject) {
    int n = 0;
    host->InvokeRepeating("Tick", 0.0f, 0.2f, [&] { ++n; });
    Frames(10);  // one second: due at 0.1(0), 0.2, 0.4, 0.6, 0.8, 1.0
    EXPECT_GE(n, 5);
    int seen = n;
    GameObject::Destroy(go);
    Frames(5);
    EXPECT_EQ(n, seen);
}

// The coroutine keeps a reference to the log, not a copy, so the log must outlive the routine.
// Each co_await hands over to a different phase of the tick.
Routine Steps(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await NextFrame();
    log.push_back("frame@" + std::to_string(Time::frameCount()));
    co_await NextFixedStep();
    log.push_back("fixed");
    co_await EndOfFrame();
    log.push_back("endofframe");
    co_await WaitSeconds(0.5f);
    log.push_back("seconds");
}

TEST_F(SchedulingTest, RoutineWaitsResumeInTheirPhases) {
    std::vector<std::string> phases;
    // The probe adds a marker such as "@fixed" to the same log the routine writes to, so the entry
    // following a resume names its phase.
    engine.phaseProbe = [&](const char* p) {
        if (!log.empty() && (phases.empty() || phases.back() != log.back()))
            phases.push_back(log.back());
        log.push_back(std::string("@") + p);
    };
    host->StartRoutine(Steps(log));
    ASSERT_EQ(log.front(), "begin") << "runs at once up to its first wait";
    Frames(8);
    auto find = [&](const std::string& what) {
        return std::find(log.begin(), log.end(), what) - log.begin();
    };
    // each resume is logged right before the phase marker it ran in
    EXPECT_EQ(log[find("frame@0") + 1], "@routines");
    EXPECT_EQ(log[find("fixed") + 1], "@fixed");
    EXPECT_EQ(log[find("endofframe") + 1], "@endofframe");
    EXPECT_EQ(log[find("seconds") + 1], "@routines");
    EXPECT_GT(find("seconds"), find("endofframe"));
}

// It never ends by itself: it counts once when started and once per resume, so a count that stands
// still means it was stopped.
Routine Forever(int& count) {
    for (;;) {
        ++count;
        co_await NextFrame();
    }
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child");
    co_await NextFrame();
    log.push_back("child done");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent");
    // Awaiting the child runs it up to its own first wait, and the parent continues only when the
    // child has finished. Hence "child done" comes before "parent done".
    co_await Child(log);
    log.push_back("parent done");
}

TEST_F(SchedulingTest, RoutinesStopWithTheirOwnerAndNestedRoutinesResumeTheParent) {
    int count = 0;
    host->StartRoutine(Forever(count));
    host->StartRoutine(Parent(log));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child", "child done", "parent done"}));
    int seen = count;
    go->SetActive(false);
    Frames(3);
    EXPECT_EQ(count, seen) << "deactivation stops routines";
    EXPECT_EQ(engine.routines().RunningCount(), 0);
}

Routine SelfStopping(Component* owner, int& count) {
    ++count;
    // This stops the routine that is executing. C++ does not allow a coroutine to be destroyed
    // unless it is suspended, so its frame has to last until the co_await below, from which it
    // must not resume.
    owner->StopAllRoutines();
    co_await NextFrame();
    ++count;
}

TEST_F(SchedulingTest, ARoutineMayStopItself) {
    int count = 0;
    host->StartRoutine(Forever(count));
    Frames(1);
    host->StartRoutine(SelfStopping(host, count));
    Frames(3);
    EXPECT_EQ(engine.routines().RunningCount(), 0);
}

// A routine stopped in the frame the engine goes away (quitting from a scene whose panels
// stop their routines when they close) leaves an empty slot until the next walk: the engine's
// teardown must pass over it.
TEST(RoutineStoppedBeforeQuitIsNotWalkedOnClear, StopOrStopAllThenTeardown) {
    for (bool stopAll : {false, true}) {
        SCOPED_TRACE(stopAll ? "StopAllRoutines" : "StopRoutine");
        // Declared outside the engine's block because the routines hold a reference to it until
        // the engine is destroyed.
        int count = 0;
        {
            Engine engine;
            Host* host = GameObject::Create("host")->AddComponent<Host>();
            RoutineId id = host->StartRoutine(Forever(count));
            host->StartRoutine(Forever(count));
            if (stopAll)
                host->StopAllRoutines();
            else
                host->StopRoutine(id);
        }  // the engine's destructor clears the scheduler with the stopped slots in it
        // Each of the two routines counted once on starting, and no frame was ticked, so neither
        // was resumed.
        EXPECT_EQ(count, 2);
    }
}

TEST(Ease, EndPointsAndOvershoot) {
    for (Ease e : {Ease::Linear, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash, Ease::OutBack,
                   Ease::InBack, Ease::OutQuad, Ease::OutCubic, Ease::InOutSine}) {
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f) << "OutBack overshoots before settling";
    EXPECT_LT(Evaluate(Ease::InFlash, 0.5f), 0.5f) << "InFlash starts slow";
}

TEST_F(SchedulingTest, TweenValuesAtChosenTimesAndCompletion) {
    bool done = false;
    Tweens::MoveX(&go->transform, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        done = true;
    });
    Frames(5);  // 0.5 s
    EXPECT_NEAR(go->transform.position().x, 5.0f, 1e-4);
    EXPECT_FALSE(done);
    // Six frames rather than five pass the one-second end with room to spare, since repeated steps
    // of 0.1f need not add up to exactly 1. The value must stop at 10 and not run past it.
    Frames(6);
    EXPECT_NEAR(go->transform.position().x, 10.0f, 1e-5);
    EXPECT_TRUE(done);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0);
}

TEST_F(SchedulingTest, LoopingRotationAndKillWithTarget) {
    Tweens::LocalRotateBy(&go->transform, {0, 0, 360}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    Frames(25);  // 2.5 turns
    // Each incremental loop starts where the last one ended, and the angle is not wrapped: 2.5
    // turns of 360 give 900. With endless loops, only the destruction below ends this tween.
    EXPECT_NEAR(go->transform.localEulerAngles.z, 900.0f, 1e-2);
    GameObject::Destroy(go);
    Frames(1);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0);
}

TEST_F(SchedulingTest, ImageAlphaFadesWithTheEaseAndDiesWithTheWidget) {
    auto* image = go->AddComponent<Image>();
    Tweens::Fade(image, 0.0f, 1.0f).SetEase(Ease::InFlash);
    Frames(5);
    EXPECT_NEAR(image->color.a, 1.0f - 0.25f, 1e-4)
        << "InFlash is a quarter of the way at half time";
    GameObject::Destroy(go);
    Frames(1);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0);
}

TEST_F(SchedulingTest, PathPassesThroughItsPoints) {
    go->transform.localPosition = {0, 0, 0};
    std::vector<Vec3> pts = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    Tweens::Path(&go->transform, pts, 1.0f);
    Frames(10);
    EXPECT_NEAR(Vec3::Distance(go->transform.position(), {0, 1, 0}), 0, 1e-4);
    // The path tween takes the object's current position as its start, so the full curve has four
    // points and three segments. A parameter of 1/3 therefore lands on the second point.
    std::vector<Vec3> all = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_NEAR(Vec3::Distance(CatmullRom(all, 1.0f / 3), {1, 0, 0}), 0, 1e-4);
}

}  // namespace
}  // namespace lp
