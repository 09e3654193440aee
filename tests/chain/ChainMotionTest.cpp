// Chain motion: feeding balls in at the start hole, the opening and catch-up sprints, the end
// zone, rolling back, joining segments, the end hole and a cleared track.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "helpers/ChainFixture.h"

namespace lp::test {
namespace {

using C = BallColor;

// Runs track 0 frame by frame and checks where its balls are and how fast segment 0 moves. Tests
// lay segments from the start hole towards the end hole, set speeds, supply or game state, then
// step frames of 0.02 s and compare the segments as strings of colour letters. Each entry of
// ballSegmentList is the rearmost ball of its segment, and Next leads from it towards the end
// hole. Spacing and positions are in track progress, not in world units.
class ChainMotionTest : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        StartScene();
    }
    // Cycles through three colours, for instance 1, 2, 3, 1, 2 for n = 5. Neighbours always
    // differ, so the supply itself forms no run that could be removed.
    std::vector<C> Colours(int n) {
        std::vector<C> c;
        for (int i = 0; i < n; ++i) c.push_back(static_cast<C>(i % 3 + 1));
        return c;
    }
    float EndPoint() const { return track[0]->EndPoint; }
};

// SetSpeeds takes the normal speed first and the end-zone speed second; the sprint has to end at
// the 2 given here. The checks in between are ranges because the speed falls over time.
TEST_F(ChainMotionTest, FirstFrameCreatesOneStillBallAndTheSprintRunsDownToNormalSpeed) {
    SetSupply(0, Colours(10));
    SetSpeeds(2, 1);
    Step();
    ASSERT_EQ(logic[0]->ballSegmentList.size(), 1u);
    EXPECT_EQ(logic[0]->ballSegmentList[0]->progress, 0.0f) << "not moved on its first frame";
    EXPECT_FLOAT_EQ(logic[0]->moveSpeed, 56.5f);
    EXPECT_FALSE(logic[0]->isCheckEndCaveat);
    Steps(20);  // 0.42 s
    EXPECT_LE(logic[0]->moveSpeed, 53.0f);
    EXPECT_GE(logic[0]->moveSpeed, 49.5f);
    Steps(80);  // 2.02 s
    EXPECT_GT(logic[0]->moveSpeed, 2.0f) << "still sprinting just after 2 s";
    // 121 frames, 2.42 s in all: the sprint is over, the end-zone warning is switched on and all
    // ten balls of the supply are out.
    Steps(20);
    EXPECT_FLOAT_EQ(logic[0]->moveSpeed, 2.0f);
    EXPECT_TRUE(logic[0]->isCheckEndCaveat);
    EXPECT_EQ(factory[0]->GeneratedBalls, 10);
    EXPECT_FALSE(logic[0]->isFirstSpeedUp);
}

// 200 stopped frames are 4 s, twice the length of the sprint. Only the 0.4 s played afterwards may
// count, so the speed is still high; had the stop counted, it would be down to 2.
TEST_F(ChainMotionTest, SprintWaitsWhileTheGameIsStopped) {
    SetSupply(0, Colours(10));
    SetSpeeds(2, 1);
    Step();
    gm->SetGameState(GameState::Stop);
    Steps(200);
    gm->SetGameState(GameState::Playing);
    Steps(20);
    EXPECT_GT(logic[0]->moveSpeed, 40.0f) << "the stopped time did not count";
}

// A new ball may enter only when there is room for a whole ball behind the head. The head starts
// just short of that and has moved far enough by the second frame.
TEST_F(ChainMotionTest, ANewBallEntersOnlyOnceTheHeadLeftTheStartHole) {
    SetSupply(0, Colours(5));
    LaySegment(0, {C::red}, 4.26f);
    Step();
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"R"})) << "head at 4.26: no new ball";
    Step();
    ASSERT_EQ(Segments(0).size(), 1u);
    EXPECT_EQ(Segments(0)[0].size(), 2u);
    // The new ball has taken over the segment entry and the red one hangs on its Next. The gap is
    // set exactly, without the surplus the red ball had covered in that frame.
    Ball* head = logic[0]->ballSegmentList[0];
    EXPECT_NEAR(head->Next->progress - head->progress, kBallDistance, 1e-4);
}

TEST_F(ChainMotionTest, OnlySegmentZeroMovesAndJoinsTheNextWithExactSpacing) {
    // 100 per second is 2 progress units per frame, so the gap of 10 closes within a few frames.
    SetSpeeds(100, 100);
    auto rear = LaySegment(0, {C::red}, 20);
    auto front = LaySegment(0, {C::blue}, 30);
    Steps(3);
    EXPECT_EQ(logic[0]->ballSegmentList.size(), 2u);
    EXPECT_EQ(front[0]->progress, 30.0f) << "a segment ahead stands still";
    Step();
    ASSERT_EQ(Segments(0), (std::vector<std::string>{"RB"}));
    // A fast segment can come closer than one ball distance before the join is made, so joining
    // has to restore the exact spacing.
    EXPECT_NEAR(front[0]->progress - rear[0]->progress, kBallDistance, 1e-4);
}

// The end zone starts 25 before the end point, with the limit included: at 25 the slow speed
// holds, at 25.01 the normal one.
TEST_F(ChainMotionTest, EndZoneSlowsAWholeChainAndABrokenOneOnlyForTwoSeconds) {
    struct Case {
        float offset;
        float expected;
    };
    for (const Case& c : {Case{25.0f, 0.5f}, Case{25.01f, 1.0f}}) {
        SetSpeeds(1, 0.5f);
        // The speed is reset, so the expected value can only come from this step and not from the
        // previous case.
        logic[0]->moveSpeed = 0;
        Ball* b = LaySegment(0, {C::red}, EndPoint() - c.offset)[0];
        Step();
        EXPECT_FLOAT_EQ(logic[0]->moveSpeed, c.expected) << c.offset;
        logic[0]->ballSegmentList.clear();
        factory[0]->RecycleBall(b);
    }

    SetSpeeds(1, 0.5f);
    // The front piece stands in the end zone while the moving rear piece is far outside it. The
    // slow speed lasts through 1.9 s and is gone by 2.1 s.
    LaySegment(0, {C::red}, EndPoint() - 60);
    LaySegment(0, {C::blue}, EndPoint() - 25);
    logic[0]->moveSpeed = 0.5f;
    Steps(95);  // 1.9 s
    EXPECT_FLOAT_EQ(logic[0]->moveSpeed, 0.5f);
    Steps(10);
    EXPECT_FLOAT_EQ(logic[0]->moveSpeed, 1.0f);
}

TEST_F(ChainMotionTest, LastBallNearTheStartHoleClearsTimersAndSprintsOneSecond) {
    SetSupply(0, Colours(5));
    SetSpeeds(2, 1);
    // Rules out the opening sprint, so the 60 measured below comes from the catch-up sprint alone.
    logic[0]->isFirstSpeedUp = false;
    LaySegment(0, {C::red}, 5);
    // Pause and slow-down still have 5 s to run. Both must be dropped, or they would hold back the
    // chain that is meant to catch up.
    gm->moveStatusTime[GameManager::kPauseSlot] = 5;
    gm->moveStatusTime[GameManager::kSlowSlot] = 5;
    Step();
    EXPECT_EQ(gm->GetMoveStatus(), MoveStatus::Forward);
    EXPECT_FLOAT_EQ(logic[0]->moveSpeed, 60.0f);
    // 53 frames are 1.06 s, just past the one-second sprint.
    Steps(52);
    EXPECT_FLOAT_EQ(logic[0]->moveSpeed, 2.0f);
}

// Only the last segment rolls back, here by 50 * 0.02 = 1 per frame. Its ball goes from 0.5 to
// below zero, is stacked and gets progress 0.
TEST_F(ChainMotionTest, RollBackStacksTheLastSegmentAndStopsThere) {
    Ball* rear = LaySegment(0, {C::blue}, 0.2f)[0];
    Ball* last = LaySegment(0, {C::red}, 0.5f)[0];
    gm->SetGameState(GameState::Revive);  // rolls back at 50 per second
    Step();
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"B"}));
    EXPECT_EQ(factory[0]->BackBallStack, (std::vector<Ball*>{last}));
    EXPECT_EQ(last->progress, 0.0f);
    EXPECT_EQ(rear->progress, 0.2f) << "the segments behind wait for the next frame";
}

// One frame takes 1 off every ball: green falls from 0.5 to -0.5 and is stacked, while red and
// blue are still above zero. Red must then lose its link to green and become the segment entry.
TEST_F(ChainMotionTest, RollBackStacksBallsBelowZeroAndTheNextBallHeadsTheSegment) {
    auto balls = LaySegment(0, {C::green, C::red, C::blue}, 0.5f);
    gm->SetGameState(GameState::Revive);
    Step();
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"RB"}));
    EXPECT_EQ(factory[0]->BackBallStack, (std::vector<Ball*>{balls[0]}));
    EXPECT_EQ(balls[1]->Pre, nullptr);
    EXPECT_NEAR(balls[2]->progress, 0.5f + 2 * kBallDistance - 1, 1e-4);
    EXPECT_NEAR(balls[1]->progress, balls[2]->progress - kBallDistance, 1e-4);

    // Out of the start hole again: the stacked ball comes back first, in front of the chain.
    gm->SetGameState(GameState::Playing);
    // With no sequence left, the stack is the only source, so the G that appears can only be the
    // stacked ball.
    SetSupply(0, {}, 0);
    factory[0]->BackBallStack = {balls[0]};
    // Head and follower are moved together, one ball distance apart, to clear the start hole
    // without breaking the segment.
    logic[0]->ballSegmentList[0]->progress = 5;
    balls[2]->progress = 5 + kBallDistance;
    Step();
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"GRB"}));
}

TEST_F(ChainMotionTest, EachBallReachingTheEndHoleCostsOneLife) {
    gm->m_LifeValue = 5;
    auto balls = LaySegment(0, {C::green, C::red}, EndPoint() - kBallDistance);
    // Puts the ball exactly on the end point, free of rounding in the laid spacing. The green one
    // stays a full ball behind and must not cost a life within the ten frames.
    balls[1]->progress = EndPoint();
    Steps(10);
    EXPECT_EQ(gm->m_LifeValue, 4);
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"G"}));
    EXPECT_FALSE(balls[1]->gameObject->activeSelf()) << "back in the pool";
    EXPECT_EQ(std::count(factory[0]->BallsList.begin(), factory[0]->BallsList.end(), balls[1]), 0);
}

// After a failed game the balls are not stacked for a return as in a revive: they leave BallsList
// as well. The 100 frames give the chain 2 s to get home from 150.
TEST_F(ChainMotionTest, AfterTheGameTheChainRollsHomeWithoutCostingLives) {
    gm->m_LifeValue = 5;
    LaySegment(0, {C::green, C::red, C::blue}, 150);
    gm->SetGameState(GameState::Failed);
    Steps(100);
    EXPECT_TRUE(logic[0]->ballSegmentList.empty());
    EXPECT_TRUE(factory[0]->BallsList.empty());
    EXPECT_EQ(gm->m_LifeValue, 5);
}

// The track is empty from the start, which in other modes counts as cleared and wins the level.
TEST_F(ChainMotionTest, DailyModeNeverReportsAClearedTrack) {
    GameData::Ins()->gameModel = GameModel::EveryDay;
    Steps(5);
    EXPECT_EQ(gm->gameState(), GameState::Playing);
}

// Leaves starting the scene to the test, which needs two tracks instead of one.
class TwoTrackMotionTest : public ChainFixture {};

TEST_F(TwoTrackMotionTest, TheLevelIsWonOnlyWhenBothTracksAreCleared) {
    StartScene(2);
    Ball* b = LaySegment(1, {C::red}, track[1]->EndPoint - 1)[0];
    Step();
    EXPECT_EQ(gm->gameState(), GameState::Playing) << "track 0 alone is clear";
    // Track 0 never had a ball to lose, so its entry is still 0, while track 1 later records the
    // end point.
    EXPECT_EQ(gm->lastOneBallProgress[0], 0.0f);
    b->progress = track[1]->EndPoint;
    Step();  // track 1 loses its last ball into the end hole and is clear in the same step
    EXPECT_FALSE(b->gameObject->activeSelf());
    EXPECT_EQ(gm->gameState(), GameState::Succeed);
    EXPECT_FLOAT_EQ(gm->lastOneBallProgress[1], track[1]->EndPoint);
}

}  // namespace
}  // namespace lp::test
