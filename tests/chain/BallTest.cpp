// A ball places and spins itself from its progress, keeps the look of its type, flies as a shot
// and lives a timed special life.
#include <gtest/gtest.h>

#include "core/Transform.h"
#include "foundation/GameData.h"
#include "helpers/ChainFixture.h"

namespace lp::test {
namespace {

// Works with loose balls that belong to no segment, so progress and speed stay as the test sets
// them and each Step shows only what the ball does by itself.
class BallTest : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        StartScene();
        // Loose balls are in no segment: keep the empty track from counting as cleared.
        GameData::Ins()->gameModel = GameModel::EveryDay;
        factory[0]->timer = 1e9f;  // no special-ball draws of the factory in these tests
    }
};

TEST_F(BallTest, IsPlacedOnlyOnceOutOfTheStartHole) {
    Ball* b = MakeBall(0, BallColor::red, 0);
    // A marker position away from the hole: if it is still there after a step, the ball has not
    // placed itself.
    b->transform->localPosition = {9, 9, 0};
    Step();
    EXPECT_EQ(b->transform->localPosition, Vec3(9, 9, 0)) << "progress 0: inside the start hole";
    // Anything above 0 is enough; so small a progress must land on the first path point.
    b->progress = 0.0001f;
    Step();
    const Vec3 start = track[0]->pathPointList[0];
    EXPECT_NEAR(b->transform->localPosition.x, start.x, 1e-3);
    EXPECT_NEAR(b->transform->localPosition.y, start.y, 1e-3);
}

// RotationSpeed is in effect a running angle: each spinning frame adds 0.6 times the move speed,
// here 6 degrees, and the sum becomes the x angle of child 0.
TEST_F(BallTest, SpinsOnlyWhenItMovedMoreThanAThousandth) {
    Ball* b = MakeBall(0, BallColor::red, 20);
    logic[0]->moveSpeed = 10;  // no segment: nothing rewrites it
    struct Case {
        float progress;
        bool spins;
    };
    // The order matters, because all cases move the same ball. From 20 to 20.001 is too little,
    // 20.0021 is enough, and staying at 20.0021 is no movement.
    const Case cases[] = {{20.001f, false}, {20.0021f, true}, {20.0021f, false}};
    for (const Case& c : cases) {
        const float before = b->RotationSpeed;
        // Cleared so that the -90 checked below can only come from this frame.
        b->transform->localEulerAngles = Vec3::Zero();
        b->progress = c.progress;
        Step();
        EXPECT_EQ(b->RotationSpeed != before, c.spins) << c.progress;
        if (c.spins) {
            EXPECT_NEAR(b->RotationSpeed - before, 0.6f * 10, 1e-4);
            EXPECT_NEAR(b->transform->localEulerAngles.z, -90, 1e-3) << "faces right";
            EXPECT_NEAR(b->childTrans_0->localEulerAngles.x, b->RotationSpeed, 1e-4);
        }
    }
}

TEST_F(BallTest, SpecialIconsStandUprightExceptTheRetreatArrow) {
    // Progress 30 lies on the rightward stretch, 100 on the rising one.
    struct Case {
        BallType type;
        bool upright;
    };
    const Case cases[] = {{BallType::suspend, true},
                          {BallType::retard, true},
                          {BallType::bubble, true},
                          {BallType::eliminate, true},
                          {BallType::retreat, false}};
    for (const Case& c : cases) {
        Ball* right = MakeBall(0, BallColor::blue, 30, c.type);
        Ball* up = MakeBall(0, BallColor::blue, 100, c.type);
        // Against -1 the balls seem to have moved 31 and 101, far above the threshold, so both
        // turn in a single step.
        for (Ball* b : {right, up}) b->LastPprogress = -1;  // force a spin on the next frame
        Step();
        // World angles, because the icon hangs under a ball that turns with the track: upright
        // means 0 on the screen, whatever the parent does.
        const float rightIcon = right->childTrans_1->eulerAngles().z;
        const float upIcon = up->childTrans_1->eulerAngles().z;
        EXPECT_TRUE(right->childTrans_1->gameObject->activeSelf());
        if (c.upright) {
            EXPECT_NEAR(rightIcon, 0, 1e-3) << Ball::TypeName(c.type);
            EXPECT_NEAR(upIcon, 0, 1e-3) << Ball::TypeName(c.type);
        } else {
            EXPECT_NEAR(upIcon - rightIcon, 90, 1e-3) << "the arrow turns with the track";
        }
    }
}

// Initialising a shot as a bomb or an eliminate ball changes its type in place and keeps 5, the
// link and 77. Initialising it as a normal ball starts afresh, with progress 0 and no link.
// DeleteFlag is cleared either way.
TEST_F(BallTest, SpecialShotsKeepProgressLinksAndOrder) {
    Ball* other = MakeBall(0, BallColor::red, 40);
    for (BallType type : {BallType::bomb, BallType::eliminate, BallType::normal}) {
        Ball* s = PlaceShot(BallColor::green, BallType::normal, {0, 0, 0});
        s->progress = 5;
        s->Next = other;
        // Marker value, used to tell a kept order from a reset one.
        s->SetSortingOrder(77);
        s->DeleteFlag = true;
        s->SetBallInit(BallColor::normal, type, true);
        EXPECT_FALSE(s->DeleteFlag);
        EXPECT_TRUE(s->IsShootBall);
        const bool keeps = type != BallType::normal;
        EXPECT_EQ(s->progress, keeps ? 5.0f : 0.0f) << Ball::TypeName(type);
        EXPECT_EQ(s->Next, keeps ? other : nullptr) << Ball::TypeName(type);
        EXPECT_EQ(s->SortingOrder() == 77, keeps) << Ball::TypeName(type);
    }
}

// The query changes the ball: the first call at or past EndPoint returns true and later ones
// return false, even 3 units further on. A caller must act on that first answer, and an extra call
// would use it up.
TEST_F(BallTest, ArrivesAtTheEndHoleOnce) {
    Ball* b = MakeBall(0, BallColor::red, track[0]->EndPoint - 0.01f);
    EXPECT_FALSE(b->IsArriveFailHole());
    b->progress = track[0]->EndPoint;
    EXPECT_TRUE(b->IsArriveFailHole());
    EXPECT_FALSE(b->IsArriveFailHole());
    b->progress = track[0]->EndPoint + 3;
    EXPECT_FALSE(b->IsArriveFailHole());
}

TEST_F(BallTest, ShotBounds) {
    Ball* s = PlaceShot(BallColor::red, BallType::normal, {0, 0, 0});
    struct Case {
        Vec3 pos;
        bool out;
    };
    // The limits themselves still count as inside: 4 is in and 4.01 is out sideways, 5.8 is in and
    // 5.81 is out vertically, the same on both sides of the centre.
    const Case cases[] = {{{4, 0, 0}, false},     {{4.01f, 0, 0}, true},  {{-4.01f, 0, 0}, true},
                          {{0, -5.8f, 0}, false}, {{0, -5.81f, 0}, true}, {{0, 5.81f, 0}, true}};
    for (const Case& c : cases) {
        s->transform->localPosition = c.pos;
        EXPECT_EQ(s->IsOutOfBounds(), c.out) << c.pos.x << "," << c.pos.y;
    }
}

TEST_F(BallTest, ShotFliesAlongItsOwnDownAxis) {
    Ball* s = PlaceShot(BallColor::red, BallType::normal, {0, 0, 0});
    s->shootMoveSpeed = 12;
    s->transform->localEulerAngles = {0, 0, 90};  // -y points to +x
    // Raises the cap on a frame's time, which could otherwise shorten the half-second step. At
    // speed 12 the shot then covers 12 * 0.5 = 6.
    engine->maxDeltaTime = 1;
    Step(0.5f);
    EXPECT_NEAR(s->transform->localPosition.x, 6, 1e-4);
    EXPECT_NEAR(s->transform->localPosition.y, 0, 1e-4);
}

TEST_F(BallTest, SpecialLifeBlinksEndsAndPausesOutsidePlay) {
    // Lets steps of 0.25 s through uncut. The value is exact in binary, so the step counts below
    // add up to exact times.
    engine->maxDeltaTime = 0.25f;
    Ball* b = MakeBall(0, BallColor::purple, 30);
    // Stands for this ball in the count of special balls; the end of its life must bring the count
    // back to 0.
    GameData::Ins()->SpecialBallCount = 1;
    b->StartSpecialBall(BallType::suspend);
    Transform* icon = b->childTrans_1;
    ASSERT_NE(icon, nullptr);

    gm->SetGameState(GameState::Stop);
    // Longer than the whole 15 s life, so a timer that ran while stopped would have ended it here.
    Steps(80, 0.25f);  // 20 s stopped
    EXPECT_TRUE(b->isSpecialBall);
    EXPECT_EQ(b->specialBallTiming, 0.0f);
    gm->SetGameState(GameState::Playing);

    // From here the icon changes every half second: shown at 10.5 s, hidden at 11, shown at 11.5.
    Steps(42, 0.25f);  // 10.5 s: first toggle shows the visible icon
    EXPECT_TRUE(icon->gameObject->activeSelf());
    Steps(2, 0.25f);  // 11.0 s
    EXPECT_FALSE(icon->gameObject->activeSelf());
    Steps(2, 0.25f);  // 11.5 s
    EXPECT_TRUE(icon->gameObject->activeSelf());
    // 42 + 2 + 2 + 14 = 60 steps of 0.25 s make the 15 s. The 20 s spent stopped do not count.
    Steps(14, 0.25f);  // 15 s: back to a plain ball of its colour
    EXPECT_FALSE(b->isSpecialBall);
    EXPECT_EQ(b->ballType, BallType::normal);
    EXPECT_EQ(b->ballColor, BallColor::purple);
    EXPECT_FALSE(icon->gameObject->activeSelf());
    EXPECT_EQ(GameData::Ins()->SpecialBallCount, 0);
}

}  // namespace
}  // namespace lp::test
