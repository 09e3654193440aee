// A shot that touches a track ball goes in beside it: on the side it is nearer, never in front of
// a hidden head at the start hole, and the insertion opens a gap of exactly one ball.
#include <gtest/gtest.h>

#include "chain/BallFloat.h"
#include "helpers/ChainFixture.h"

namespace lp::test {
namespace {

using C = BallColor;

// Places shots right beside track balls and checks where the next step links them in. A hit takes
// the shot off the cannon's list, links it into the segment and sets isInsertIng; the frames after
// that slide the balls apart, so order is checked after one step and spacing only after about six
// more. The straight track is exact, which makes distances to two sides truly equal when a test
// wants a tie. Shots are yellow by default, a colour the laid segments do not use, so no run is
// removed.
class InsertionTest : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        StartScene(1, ExactStraightTrack());
    }
    /// A yellow shot beside the ball at `progress`, `along` world units towards the end hole.
    Ball* ShootAt(float progress, float along, BallType type = BallType::normal) {
        // A wild shot needs the colour normal along with its type. The small 0.1 offset keeps the
        // shot off the track line without favouring either side.
        return PlaceShot(type == BallType::colours ? C::normal : C::yellow, type,
                         TrackPoint(0, progress) + Vec3{along, 0.1f, 0});
    }
};

// The sign of the offset picks the side: 0.05 towards the end hole gives GYB, -0.05 gives YGB. At
// 0 both sides are equally near and the shot goes behind the ball.
TEST_F(InsertionTest, GoesOnTheNearerSideAndBeforeOnAnExactTie) {
    struct Case {
        float along;
        std::string expected;
    };
    const Case cases[] = {{0.05f, "GYB"}, {-0.05f, "YGB"}, {0.0f, "YGB"}};
    for (const Case& c : cases) {
        auto balls = LaySegment(0, {C::green, C::blue}, 34);  // integer progress: exact tie
        Ball* shot = ShootAt(34, c.along);
        Step();
        EXPECT_TRUE(cannon->shootBallList.empty());
        EXPECT_FALSE(shot->IsShootBall);
        EXPECT_EQ(Segments(0), (std::vector<std::string>{c.expected})) << c.along;
        // When the shot goes in behind the head, it must also replace the head as segment entry,
        // or the list would start in the middle of the chain.
        EXPECT_EQ(logic[0]->ballSegmentList[0], c.expected[0] == 'Y' ? shot : balls[0]);
        EXPECT_TRUE(logic[0]->isInsertIng);
        Steps(6);
        EXPECT_FALSE(logic[0]->isInsertIng);
        Ball* head = logic[0]->ballSegmentList[0];
        EXPECT_NEAR(head->Next->progress - head->progress, kBallDistance, 1e-3);
        EXPECT_NEAR(head->Next->Next->progress - head->Next->progress, kBallDistance, 1e-3);
        EXPECT_EQ(gm->ComboNumber(), 0) << "no match";
        // Next is read before the ball is recycled, since a ball given back no longer belongs to
        // this chain.
        for (Ball* b = head; b;) {
            Ball* next = b->Next;
            factory[0]->RecycleBall(b);
            b = next;
        }
        logic[0]->ballSegmentList.clear();
    }
}

// The offset of -0.05 would normally put the shot behind the head. That place is out of sight, so
// it goes in on the other side and red stays the entry.
TEST_F(InsertionTest, NeverInFrontOfAHiddenHeadAtTheStartHole) {
    auto balls = LaySegment(0, {C::red, C::green}, 2);  // x = -3.75: off-screen
    ShootAt(2, -0.05f);
    Step();
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"RYG"}));
    EXPECT_EQ(logic[0]->ballSegmentList[0], balls[0]);
}

TEST_F(InsertionTest, InFrontOfASegmentHeadBecomesThatSegmentsEntry) {
    LaySegment(0, {C::red, C::green}, 10);
    auto front = LaySegment(0, {C::blue, C::purple}, 40);
    Ball* shot = ShootAt(40, -0.05f);
    Step();
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"RG", "YBP"}));
    EXPECT_EQ(logic[0]->ballSegmentList[1], shot);
    // The insertion remembers which segment it is opening, so the gap is made in segment 1 and not
    // in segment 0.
    EXPECT_EQ(logic[0]->insertSegmentIndex, 1);
    Steps(6);
    // Half the gap comes from each side: blue moves up by half a ball and the shot settles half a
    // ball back, together one full distance.
    EXPECT_NEAR(front[0]->progress, 40 + kBallDistance / 2, 1e-3)
        << "the balls ahead move half a ball";
    EXPECT_NEAR(shot->progress, 40 - kBallDistance / 2, 1e-3);
}

TEST_F(InsertionTest, BallsUnderALoweredRidgeAreNotHit) {
    auto balls = LaySegment(0, {C::red, C::green}, 30);
    // Only the ball right under the shot is switched off; the green one is a whole ball distance
    // away. The shot must pass over and stay on the cannon's list.
    balls[0]->IsCollision = false;
    Ball* shot = ShootAt(30, 0);
    Steps(3);
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"RG"}));
    EXPECT_EQ(cannon->shootBallList, (std::vector<Ball*>{shot}));
}

// Purple, the newer shot, goes in after red and gives RPGB. Yellow then goes in after green in the
// same step, giving RPGYB, and insertBall keeps the last one inserted.
TEST_F(InsertionTest, NewestShotIsTestedFirst) {
    LaySegment(0, {C::red, C::green, C::blue}, 30);
    Ball* older = PlaceShot(C::yellow, BallType::normal,
                            TrackPoint(0, 30 + kBallDistance) + Vec3{0.1f, 0.1f, 0});
    PlaceShot(C::purple, BallType::normal, TrackPoint(0, 30) + Vec3{0.05f, 0.1f, 0});
    Step();
    EXPECT_EQ(logic[0]->insertBall, older) << "the older shot went in last";
    EXPECT_TRUE(cannon->shootBallList.empty()) << "both hit in the same step";
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"RPGYB"}));
}

TEST_F(InsertionTest, AShotOverAPickupCollectsItForTheCannon) {
    LaySegment(0, {C::red, C::green}, 30);
    factory[0]->CreateFloatBall(20);
    ASSERT_EQ(factory[0]->FloatBallsList.size(), 1u);
    BallFloat* pickup = factory[0]->FloatBallsList[0];
    // The type is random and the pickup returns to the pool when collected, so type and position
    // are noted before the step.
    const BallType type = pickup->ballType;
    const Vec3 at = pickup->transform->position();
    // 0.9 to the side still counts as touching the pickup, and at progress 20 the shot is well
    // away from the balls at 30.
    Ball* shot = PlaceShot(C::yellow, BallType::normal, {at.x + 0.9f, at.y, 0});
    Step();
    EXPECT_TRUE(factory[0]->FloatBallsList.empty());
    EXPECT_FALSE(pickup->gameObject->activeSelf());
    EXPECT_TRUE(cannon->shootBallList.empty());
    EXPECT_FALSE(shot->gameObject->activeSelf()) << "the shot is dropped";
    EXPECT_EQ(cannon->shootType[0], type);
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"RG"}));
}

}  // namespace
}  // namespace lp::test
