// The ball supply: colour sequence and total, the start-hole stack, the special-ball draws and
// their cap, the run and area queries, the colours on the board and floating pickups.
#include <gtest/gtest.h>

#include "chain/BallFloat.h"
#include "core/Log.h"
#include "foundation/GameData.h"
#include "helpers/ChainFixture.h"

namespace lp::test {
namespace {

using C = BallColor;

// Drives the ball factory of track 0 and checks what it hands out, takes back and counts. Balls
// come either from CreateNewBall, which leaves them outside any segment, or from LaySegment, which
// puts a linked run on the track. The number of special balls lives in GameData, apart from the
// factory's own SpecialBallList, so the tests on the cap and on expiry look at both. Tests that
// depend on time raise engine->maxDeltaTime first and then take long steps, which reaches 10 or 15
// seconds of play in few frames.
class BallsFactoryTest : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        StartScene();
        // Loose balls are in no segment: keep the empty track from counting as cleared.
        GameData::Ins()->gameModel = GameModel::EveryDay;
    }
    /// Makes the next draw certain.
    void ForceCertainDraw() { factory[0]->isNextRandomStart = BallsFactory::kCertainDraw; }
};

// IsGenerateComplete answers true while one more ball can be made, from the sequence or from the
// stack, and false when both are used up. Here it turns false after ball 30, true again with one
// ball stacked, and false once that ball is taken.
TEST_F(BallsFactoryTest, LevelSupplyEndsAfterItsSequenceAndStackedBallsComeFirst) {
    std::vector<C> colours;
    for (int i = 0; i < 30; ++i) colours.push_back(static_cast<C>(i % 4));
    SetSupply(0, colours);
    std::vector<Ball*> made;
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(factory[0]->IsGenerateComplete()) << i;
        made.push_back(factory[0]->CreateNewBall());
        EXPECT_EQ(made.back()->ballColor, colours[i]);
        EXPECT_EQ(made.back()->progress, 0.0f);
    }
    EXPECT_FALSE(factory[0]->IsGenerateComplete()) << "no 31st ball";

    // Position, link and type are all changed first, to tell apart what going through the stack
    // resets (progress and Next) and what it leaves alone (the type).
    Ball* back = made[7];
    back->progress = 3;
    back->Next = made[8];
    back->ballType = BallType::retard;
    factory[0]->SetBackOrigin(back);
    factory[0]->SetBackOrigin(back);  // stacked once only
    EXPECT_EQ(back->progress, 0.0f);
    EXPECT_TRUE(factory[0]->IsGenerateComplete());
    Ball* again = factory[0]->CreateNewBall();
    EXPECT_EQ(again, back);
    EXPECT_EQ(again->Next, nullptr);
    EXPECT_EQ(again->ballType, BallType::retard) << "keeps its type";
    EXPECT_FALSE(factory[0]->IsGenerateComplete());
    // Taking a ball from the stack must not list it again: 30 made plus one taken back is still 30
    // entries, not 31.
    EXPECT_EQ(factory[0]->BallsList.size(), 30u) << "a stacked ball stays listed";
}

// Every field that play can change is set to a value a new ball must not have, then the ball goes
// through the pool. State that survived would show up on an unrelated ball later in the level.
TEST_F(BallsFactoryTest, ABallBackFromThePoolStartsAfresh) {
    // One green ball of supply: the reused object was a red bubble, so both its colour and its
    // type have to be written anew.
    SetSupply(0, {C::green});
    auto balls = LaySegment(0, {C::red, C::red}, 20, {BallType::normal, BallType::bubble});
    Ball* used = balls[1];
    used->isSpecialBall = true;
    used->specialBallTiming = 12;
    used->IsDisplay = true;
    used->DeleteFlag = true;
    used->IsCollision = false;
    used->IsArriveEnd = true;
    used->FallbackTarget = balls[0];
    used->transform->localEulerAngles = {0, 0, 90};
    // Unlinks the neighbour that stays, so that it does not point at a ball which is about to be
    // handed out again.
    balls[0]->Next = nullptr;
    factory[0]->RecycleBall(used);

    Ball* b = factory[0]->CreateNewBall();
    ASSERT_EQ(b, used) << "the pooled object comes back";
    EXPECT_EQ(b->ballColor, C::green);
    EXPECT_EQ(b->ballType, BallType::normal);
    EXPECT_FALSE(b->isSpecialBall);
    EXPECT_EQ(b->specialBallTiming, 0.0f);
    EXPECT_FALSE(b->IsDisplay);
    EXPECT_FALSE(b->DeleteFlag);
    EXPECT_TRUE(b->IsCollision);
    EXPECT_FALSE(b->IsArriveEnd);
    EXPECT_EQ(b->FallbackTarget, nullptr);
    EXPECT_EQ(b->Next, nullptr);
    EXPECT_EQ(b->Pre, nullptr);
    EXPECT_EQ(b->progress, 0.0f);
    EXPECT_EQ(b->LastPprogress, 0.0f);
    EXPECT_EQ(b->LogicManager, logic[0]);
    EXPECT_FALSE(b->childTrans_1->gameObject->activeSelf()) << "no icon";
    EXPECT_EQ(b->transform->localEulerAngles, Vec3::Zero());
    // A new ball already stands on the first track point, before any frame has placed it.
    EXPECT_EQ(b->transform->position(), track[0]->pathPointList[0]);
}

// With a total far above the two listed colours, the third ball starts the list again.
// GeneratedBalls is then 1, not 3: it counts within the current pass through the sequence.
TEST_F(BallsFactoryTest, EndlessSupplyReusesTheSequence) {
    SetSupply(0, {C::red, C::green}, 99999999);
    EXPECT_EQ(factory[0]->CreateNewBall()->ballColor, C::red);
    EXPECT_EQ(factory[0]->CreateNewBall()->ballColor, C::green);
    EXPECT_EQ(factory[0]->CreateNewBall()->ballColor, C::red);
    EXPECT_EQ(factory[0]->GeneratedBalls, 1);
}

// The cap is checked against the shared count, so this factory draws nothing although its own list
// is empty. The 300 refused draws must not push the counter past kCertainDraw; as soon as the
// count drops to 2, the very next draw succeeds and sets the counter back to 0.
TEST_F(BallsFactoryTest, AtMostThreeSpecialBallsAndTheDrawCounterStaysValid) {
    LaySegment(0, {C::red, C::blue, C::green}, 20);
    GameData::Ins()->SpecialBallCount = 3;  // e.g. on two tracks together
    for (int i = 0; i < 300; ++i) factory[0]->RandomSpecialBall();
    EXPECT_TRUE(factory[0]->SpecialBallList.empty());
    EXPECT_LE(factory[0]->isNextRandomStart, BallsFactory::kCertainDraw);

    GameData::Ins()->SpecialBallCount = 2;
    factory[0]->RandomSpecialBall();  // the counter reached the certain draw
    ASSERT_EQ(factory[0]->SpecialBallList.size(), 1u);
    EXPECT_EQ(GameData::Ins()->SpecialBallCount, 3);
    EXPECT_EQ(factory[0]->isNextRandomStart, 0);
    Ball* special = factory[0]->SpecialBallList[0];
    EXPECT_TRUE(special->isSpecialBall);
    EXPECT_GE(static_cast<int>(special->ballType), 10);
    EXPECT_LE(static_cast<int>(special->ballType), 14);
}

// Each draw either raises isNextRandomStart by one or succeeds and sets it to 0, so the counter
// shows whether a draw took place.
TEST_F(BallsFactoryTest, DrawsComeTenSecondsIntoPlayThenEverySecond) {
    LaySegment(0, {C::red}, 20);
    engine->maxDeltaTime = 0.5f;
    // 19 steps of 0.5 s make 9.5 s, one step short of the first draw.
    Steps(19, 0.5f);
    EXPECT_EQ(factory[0]->isNextRandomStart, 0);
    Step(0.5f);  // 10 s
    // The timer counts down to the next draw; 1 means that the first draw has just happened and
    // the one-second rhythm has begun.
    EXPECT_EQ(factory[0]->timer, 1.0f);
    const int afterFirst = factory[0]->isNextRandomStart;
    Steps(2, 0.5f);
    // Two half-second steps allow exactly one more draw. Its outcome is random, so both results
    // are accepted: one higher than before, or 0 after a success.
    EXPECT_TRUE(factory[0]->isNextRandomStart == afterFirst + 1 ||
                factory[0]->isNextRandomStart == 0);
}

TEST_F(BallsFactoryTest, AnExpiredSpecialBallIsCountedOffOnce) {
    auto balls = LaySegment(0, {C::red, C::blue}, 20);
    // A countdown this long keeps the frames below from drawing by themselves, so the count
    // changes only through the forced draw and its expiry.
    factory[0]->timer = 1e9f;
    ForceCertainDraw();
    factory[0]->RandomSpecialBall();
    ASSERT_EQ(GameData::Ins()->SpecialBallCount, 1);
    Ball* special = factory[0]->SpecialBallList.at(0);
    engine->maxDeltaTime = 0.5f;
    // 15.5 s of play, enough for the ball to lose its special state while it stays on the track.
    Steps(31, 0.5f);
    EXPECT_FALSE(special->isSpecialBall);
    EXPECT_EQ(GameData::Ins()->SpecialBallCount, 0);
    // Recycling the ball after it expired must not count it off a second time, or the shared count
    // would fall to -1 and let one ball too many through the cap.
    factory[0]->RecycleBall(special);
    EXPECT_EQ(GameData::Ins()->SpecialBallCount, 0);
    EXPECT_TRUE(factory[0]->SpecialBallList.empty());
}

// A wild ball matches whatever lies next to it, so a run can go on through it. In the first case
// the probed wild ball joins both sides: 2 red + 1 wild + 3 blue = 6, although red and blue do not
// match each other.
TEST_F(BallsFactoryTest, RunsCountWildBallsOnEitherSide) {
    struct Case {
        std::vector<C> colours;
        std::vector<BallType> types;
        int probe;
        int expected;
    };
    // Wild balls have the type colours and the colour normal. A type list may be shorter than the
    // colour list; the balls it does not reach are ordinary ones.
    const auto N = BallType::normal, W = BallType::colours;
    const Case cases[] = {
        // a wild ball between a red run of 2 and a blue run of 3
        {{C::red, C::red, C::normal, C::blue, C::blue, C::blue, C::green}, {N, N, W}, 2, 6},
        // a red ball with a wild ball on each side and red balls beyond
        {{C::blue, C::red, C::normal, C::red, C::normal, C::red, C::blue},
         {N, N, W, N, W, N},
         3,
         5},
        // a single neighbour
        {{C::green, C::red, C::red, C::blue}, {}, 1, 2},
        // a wild ball at the end of a segment
        {{C::green, C::normal}, {N, W}, 1, 2},
    };
    for (const Case& c : cases) {
        auto balls = LaySegment(0, c.colours, 20, c.types);
        std::vector<Ball*> list;
        EXPECT_EQ(factory[0]->SameColorCount(balls[c.probe], list), c.expected);
        EXPECT_EQ(list.size(), static_cast<size_t>(c.expected));
        // The probed ball comes first in the result, wherever it stands in the run.
        EXPECT_EQ(list.front(), balls[c.probe]);
        // Balls and segment entries are both cleared, so the next case is alone on the track.
        for (Ball* b : balls) factory[0]->RecycleBall(b);
        logic[0]->ballSegmentList.clear();
    }
}

// The wild ball is still on the board during the second query, yet its colour normal stays out.
// The second yellow adds nothing, which leaves yellow, blue, red.
TEST_F(BallsFactoryTest, BoardColoursInOrderOfFirstAppearanceWithoutWildBalls) {
    LaySegment(0, {C::normal}, 20, {BallType::colours});
    EXPECT_TRUE(factory[0]->GetAllBallsColor().empty());
    LaySegment(0, {C::yellow, C::blue, C::yellow, C::red}, 40);
    EXPECT_EQ(factory[0]->GetAllBallsColor(), (std::vector<C>{C::yellow, C::blue, C::red}));
}

TEST_F(BallsFactoryTest, AreaQueries) {
    auto balls = LaySegment(0, {C::red, C::blue, C::green, C::yellow}, 20);
    Step();  // balls place themselves
    const Vec3 at = balls[1]->transform->position();
    std::vector<Ball*> list;
    // With balls 0.46 apart, the blast around balls[1] takes in both neighbours, while balls[3] at
    // about 0.92 stays outside.
    factory[0]->BombEliminateRadius = 0.5f;  // the touching neighbours, 0.46 away
    factory[0]->BombEliminate(at, list);
    EXPECT_EQ(list, (std::vector<Ball*>{balls[0], balls[1], balls[2]}));
    // The same list is passed again and comes back empty: a query replaces the old contents and
    // does not add to them.
    factory[0]->BombEliminate(at + Vec3{0, 0, 1}, list);
    EXPECT_TRUE(list.empty()) << "the blast is measured in depth too";
    // The centre lies 5 units away in depth, yet all four balls are found, the farthest about 0.92
    // away in the plane.
    factory[0]->YunShiEliminate(at + Vec3{0, 0, 5}, list);
    EXPECT_EQ(list.size(), 4u) << "the meteor is measured in the play plane, 1.2 around";
    factory[0]->AllSameColorCount(C::green, list);
    EXPECT_EQ(list, (std::vector<Ball*>{balls[2]}));
}

TEST_F(BallsFactoryTest, PickupBesideAnOffScreenPointIsPulledInside) {
    Log::StartCapture();
    factory[0]->CreateFloatBall(0);
    ASSERT_EQ(factory[0]->FloatBallsList.size(), 1u);
    BallFloat* f = factory[0]->FloatBallsList[0];
    // Point 0 is (-4, -4) on a rightward stretch: 0.5 up gives (-4, -3.5), off-screen.
    EXPECT_NEAR(f->transform->localPosition.x, -3.5f, 1e-4);
    // Both coordinates end up 0.5 further in than the raw point: -4 becomes -3.5 and -3.5 becomes
    // -3.
    EXPECT_NEAR(f->transform->localPosition.y, -3.0f, 1e-4);
    EXPECT_NEAR(f->transform->localPosition.z, -5.3f, 1e-4);
    EXPECT_TRUE(Log::Contains("超出屏幕外的位置: x:"));
    Log::StopCapture();
    // The type is drawn at random from these two, so either one is right.
    EXPECT_TRUE(f->ballType == BallType::colours || f->ballType == BallType::bomb);
}

TEST_F(BallsFactoryTest, PickupBlinksAndExpiresAfterFifteenSecondsOfPlay) {
    factory[0]->CreateFloatBall(30);
    BallFloat* f = factory[0]->FloatBallsList.at(0);
    engine->maxDeltaTime = 0.25f;
    Steps(42, 0.25f);  // 10.5 s: first toggle keeps the children shown
    EXPECT_TRUE(f->child1Obj->activeSelf());
    // Half a second later, at 11 s, the next toggle hides both children.
    Steps(2, 0.25f);
    EXPECT_FALSE(f->child1Obj->activeSelf());
    EXPECT_FALSE(f->child2Obj->activeSelf());
    // 42 + 2 + 16 steps of 0.25 s add up to 15 s. The pointer may still be read afterwards because
    // the pickup is pooled, not destroyed.
    Steps(16, 0.25f);  // 15 s
    EXPECT_TRUE(factory[0]->FloatBallsList.empty());
    EXPECT_FALSE(f->gameObject->activeSelf()) << "back in the pool";
}

}  // namespace
}  // namespace lp::test
