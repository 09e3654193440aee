// How a removal feels: the "+10" labels rise apart, a big chain shakes the screen a little and
// puts it back, and the chain and combo pop-ups keep clear of the cannon.
#include <cmath>
#include <string>
#include <vector>

#include "core/Camera.h"
#include "helpers/GameSceneTestEnv.h"

namespace lp::test {
namespace {

using RemovalFeelTest = GameSceneTest;

// Distance in the x-y plane; z is left out so that depth does not count as a gap on screen.
float Flat(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST_F(RemovalFeelTest, TheScoreLabelsOfOneRemovalRiseApart) {
    LoadPlaying(1);
    Run(1.0f);
    HoldChains();
    Ball* target = RunBall(0);
    ASSERT_NE(target, nullptr);
    const int before = BallCount(0);
    ShootAt(target->transform->position(), target->ballColor, 0.0f);
    // The label's position together with that of the ball object it belongs to, so its rise can be
    // told from the ball's own place.
    struct Label {
        Vec3 at, origin;
    };
    // The frame that shows the most labels at once (the last such frame: risen the furthest).
    std::vector<Label> labels;
    for (int f = 0; f < 120; ++f) {
        engine->Tick(kFrame);
        std::vector<Label> now;
        for (Transform* c : Track(0)->factoryManager->transform->children()) {
            // rfind with start 0 matches only at the beginning of the name, so this is a prefix
            // test.
            if (c->gameObject->name.rfind("BallDes_", 0) != 0 || !c->gameObject->activeSelf())
                continue;
            // The label is the third child; the count is checked first because not every match
            // need have one.
            if (c->childCount() < 3 || !c->GetChild(2)->gameObject->activeSelf()) continue;
            now.push_back({c->GetChild(2)->position(), c->position()});
        }
        // With "greater or equal", a later frame showing as many labels replaces the earlier one,
        // while a frame with fewer is ignored: counts of 3, 3, 2 keep the second.
        if (now.size() >= labels.size()) labels = now;
    }
    // The shot adds one ball and at least three go: before + 1 - 3.
    ASSERT_LE(BallCount(0), before - 2) << "a removal of three or more";
    ASSERT_GE(labels.size(), 3u);
    for (const Label& l : labels) EXPECT_GT(l.at.y - l.origin.y, 0.25f) << "risen";
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const float dx = std::fabs(labels[i].at.x - labels[j].at.x);
            const float dy = std::fabs(labels[i].at.y - labels[j].at.y);
            if (Flat(labels[i].origin, labels[j].origin) < 0.6f) {  // neighbours in the chain
                // Being clear in one direction is enough, since labels side by side may be at the
                // same height.
                EXPECT_TRUE(dx > 0.45f || dy > 0.2f) << "labels " << i << " and " << j << " merge";
            }
        }
}

TEST_F(RemovalFeelTest, ABigChainShakesTheScreenAndPutsItBack) {
    LoadPlaying(1);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    const Vec3 base = cam->transform->position();
    // Both sides of the rule: a chain number of 1 stays still, 3 shakes.
    Fx()->ContinuouslyEliminate(1, 100);
    EXPECT_FALSE(Fx()->shaking()) << "a single chain step does not shake";
    Fx()->ContinuouslyEliminate(3, 100);
    EXPECT_TRUE(Fx()->shaking());
    float moved = 0;
    for (int f = 0; f < 10; ++f) {
        engine->Tick(kFrame);
        // The largest offset counts, because a shake may pass close to its starting point on any
        // single frame.
        moved = std::max(moved, Flat(cam->transform->position(), base));
    }
    EXPECT_GT(moved, 0.01f);
    EXPECT_LT(moved, 0.2f) << "a small shake";
    Run(0.6f);
    EXPECT_FALSE(Fx()->shaking());
    // Compared exactly: even a small remainder would add up over many shakes.
    EXPECT_EQ(cam->transform->position(), base) << "the camera is back where it was";
}

TEST_F(RemovalFeelTest, ChainAndComboPopUpsKeepClearOfTheCannon) {
    // One cannon low and one high on the field, so a single fixed place for the pop-up cannot suit
    // both by luck.
    for (float cannonY : {-3.0f, 2.8f}) {
        LoadPlaying(1);
        Vec3 c = Cannon()->transform->position();
        c.y = cannonY;
        Cannon()->transform->SetPosition(c);
        Fx()->ContinuouslyEliminate(2, 20);
        int seen = 0;
        for (int f = 0; f < 50; ++f) {
            engine->Tick(kFrame);
            for (Transform* t : Fx()->transform->children()) {
                if (t->gameObject->name != "ElimGetScores" || !t->gameObject->activeSelf())
                    continue;
                // Counts frames with a visible pop-up; without it the distance check would pass
                // when none appeared at all.
                ++seen;
                EXPECT_GT(Flat(t->position(), c), 1.2f) << "cannon at y " << cannonY;
            }
        }
        EXPECT_GT(seen, 0) << "the pop-up showed";
    }
}

}  // namespace
}  // namespace lp::test
