// The match test and the removal pass: runs of three, wild shots, splits and pull-backs that
// chain, the bomb and eliminate shots, bubble blasts, special balls that load the cannon, the
// cannon's refresh once the supply is out, and removals reaching the other track.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/AudioSource.h"
#include "core/Random.h"
#include "foundation/SpecialBalls.h"

#include "helpers/ChainFixture.h"

namespace lp::test {
namespace {

using C = BallColor;
using T = BallType;

class MatchRemovalTest : public ChainFixture {
protected:
    /// A shot beside `target`, `along` world units towards the end hole, 0.1 off the track.
    Ball* ShootBeside(int t, Ball* target, float along, C colour, T type = T::normal) {
        return PlaceShot(colour, type, TrackPoint(t, target->progress) + Vec3{along, -0.1f, 0});
    }
    /// Steps until the insertion, match test and any pull-backs have settled.
    void Settle(int frames = 60) { Steps(frames); }
    /// Settle, with every track sound after every frame; the first fault found, or "".
    std::string SettleSoundly(int frames = 60) {
        for (int i = 0; i < frames; ++i) {
            Step();
            for (int t = 0; t < 2; ++t)
                if (logic[t] && logic[t]->gameObject->activeSelf())
                    if (std::string fault = LinkFault(t); !fault.empty())
                        return "frame " + std::to_string(i) + ": " + fault;
        }
        return {};
    }
};

TEST_F(MatchRemovalTest, ThreeOfAColourGoWhileASingleNeighbourOnlyResetsTheCombo) {
    struct Case {
        std::vector<C> chain;
        int besideIndex;
        int comboBefore;
        std::vector<std::string> expected;
        int score;
        int comboAfter;
    };
    const Case cases[] = {
        {{C::green, C::red, C::red, C::blue}, 1, 0, {"G", "B"}, 30, 1},
        {{C::green, C::red, C::red, C::red, C::blue}, 1, 0, {"G", "B"}, 40, 1},
        {{C::green, C::red, C::blue}, 1, 3, {"GRRB"}, 0, 0},
    };
    for (const Case& c : cases) {
        ChainFixture::TearDown();
        ChainFixture::SetUp();
        StartScene(1, ExactStraightTrack());
        auto balls = LaySegment(0, c.chain, 20);
        gm->SetComboNumber(c.comboBefore);
        ShootBeside(0, balls[c.besideIndex], 0.05f, C::red);
        Settle();
        EXPECT_EQ(Segments(0), c.expected) << c.chain.size();
        EXPECT_EQ(gm->totalScore, c.score);
        EXPECT_EQ(gm->ComboNumber(), c.comboAfter);
    }
}

TEST_F(MatchRemovalTest, EveryFifthComboPlacesOnePickup) {
    for (int before : {4, 5, 9}) {
        ChainFixture::TearDown();
        ChainFixture::SetUp();
        StartScene(1, ExactStraightTrack());
        auto balls = LaySegment(0, {C::green, C::red, C::red, C::blue}, 20);
        gm->SetComboNumber(before);
        ShootBeside(0, balls[1], 0.05f, C::red);
        Settle();
        EXPECT_EQ(gm->ComboNumber(), before + 1);
        EXPECT_EQ(factory[0]->FloatBallsList.size(), (before + 1) % 5 == 0 ? 1u : 0u) << before;
    }
}

TEST_F(MatchRemovalTest, AWildShotBetweenSingleGreenAndBlueTakesAllThree) {
    StartScene(1, ExactStraightTrack());
    auto balls = LaySegment(0, {C::purple, C::green, C::blue, C::yellow}, 20);
    ShootBeside(0, balls[1], 0.05f, C::normal, T::colours);
    Settle();
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"P", "Y"}));
    EXPECT_EQ(gm->totalScore, 30);
}

TEST_F(MatchRemovalTest, ASplitWhoseSeamMatchesPullsBackAndChains) {
    StartScene(1, ExactStraightTrack());
    auto balls =
        LaySegment(0, {C::purple, C::red, C::red, C::green, C::green, C::red, C::purple}, 20);
    ShootBeside(0, balls[4], 0.05f, C::green);
    for (int i = 0; i < 20 && gm->totalScore < 30; ++i) Step();
    // The middle three of the eight went: two pieces, the second right after the first.
    ASSERT_EQ(Segments(0), (std::vector<std::string>{"PRR", "RP"}));
    EXPECT_EQ(logic[0]->fallbackList, (std::vector<Ball*>{balls[5]}));
    EXPECT_EQ(balls[5]->FallbackTarget, balls[2]);

    Settle(80);
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"PP"}));
    EXPECT_EQ(gm->ChainNumber(), 2);
    EXPECT_EQ(gm->totalScore, 30 + 30 + 100) << "ten a ball and the first chain bonus";
    EXPECT_TRUE(logic[0]->fallbackList.empty());
    EXPECT_NEAR(balls[6]->progress - balls[0]->progress, kBallDistance, 1e-3);
}

// A shot into a seam that is closing: in front of the pulled-back head the seam changes and is
// tested afresh; behind the target it becomes the tail the pulled-back segment joins, and the
// joined seam is tested at once (segment 0's push would otherwise hold it short of the target).
TEST_F(MatchRemovalTest, AShotIntoAClosingSeamKeepsTheChainInOrder) {
    struct Case {
        const char* what;
        C colour;
        bool beforeHead;  // else after the target
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"other colour before the head", C::blue, true, {"RG", "BGY"}},
        {"same colour before the head", C::green, true, {"R", "Y"}},
        {"other colour after the target", C::blue, false, {"RGBGY"}},
        {"same colour after the target", C::green, false, {"R", "Y"}},
    };
    for (const Case& c : cases) {
        ChainFixture::TearDown();
        ChainFixture::SetUp();
        StartScene(1, ExactStraightTrack());
        auto rear = LaySegment(0, {C::red, C::green}, 10);
        auto front = LaySegment(0, {C::green, C::yellow}, 40);
        logic[0]->CheckAdjacentSameColor();
        ASSERT_EQ(logic[0]->fallbackList, (std::vector<Ball*>{front[0]}));
        if (c.beforeHead)
            ShootBeside(0, front[0], -0.05f, c.colour);
        else
            ShootBeside(0, rear.back(), 0.05f, c.colour);
        EXPECT_EQ(SettleSoundly(), "") << c.what;
        EXPECT_EQ(Segments(0), c.expected) << c.what;
        EXPECT_TRUE(logic[0]->fallbackList.empty()) << c.what;
        for (Ball* head : logic[0]->ballSegmentList)
            for (Ball* b = head; b->Next; b = b->Next)
                EXPECT_NEAR(b->Next->progress - b->progress, kBallDistance, 1e-3) << c.what;
    }
}

TEST_F(MatchRemovalTest, RemovingTheFirstBallsMakesTheNextTheHeadEntry) {
    StartScene(1, ExactStraightTrack());
    auto balls = LaySegment(0, {C::red, C::red, C::blue, C::green}, 20);
    ShootBeside(0, balls[0], -0.05f, C::red);
    Settle();
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"BG"}));
    EXPECT_EQ(logic[0]->ballSegmentList[0], balls[2]);
    EXPECT_EQ(balls[2]->Pre, nullptr);
}

TEST_F(MatchRemovalTest, AnEliminateShotClearsItsColourOnBothTracks) {
    StartScene(2, ExactStraightTrack(0), ExactStraightTrack(2));
    auto t0 = LaySegment(0, {C::yellow, C::red, C::yellow}, 20);
    LaySegment(1, {C::blue, C::yellow, C::yellow, C::blue}, 20);
    Ball* shot = ShootBeside(0, t0[0], 0, C::normal, T::eliminate);
    Step();
    EXPECT_FALSE(shot->gameObject->activeSelf()) << "consumed without effect";
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"R"}));
    EXPECT_EQ(Segments(1), (std::vector<std::string>{"B", "B"})) << "track 1 removed at once";
    EXPECT_EQ(gm->totalScore, 40);
    EXPECT_EQ(gm->ComboNumber(), 0) << "special hits leave the combo alone";
    Settle();
    EXPECT_EQ(Segments(1), (std::vector<std::string>{"BB"}));
}

// The ball a bomb hit may be gone before the next match test (here into the end hole in the
// same step): the blast still goes off where it was, and is not left for a later shot.
TEST_F(MatchRemovalTest, ABombHitOnABallThatLeavesAtOnceStillGoesOff) {
    StartScene(1, ExactStraightTrack());
    gm->m_LifeValue = 5;
    auto balls = LaySegment(0, {C::green, C::red, C::blue}, track[0]->EndPoint - 2 * kBallDistance);
    factory[0]->BombEliminateRadius = 0.6f;  // the red neighbour, 0.534 away, not the green
    PlaceShot(C::normal, T::bomb, balls[2]->transform->position());
    Step();
    EXPECT_EQ(gm->m_LifeValue, 4) << "the blue ball went into the end hole";
    EXPECT_FALSE(logic[0]->specialInsertBall.has_value());
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"G"}));
    EXPECT_EQ(gm->totalScore, 10);
}

TEST_F(MatchRemovalTest, BombBlastSetsOffABubbleWhichSetsOffTheNext) {
    StartScene();  // balls 0.46 apart: a 0.5 blast reaches the touching neighbours
    auto balls = LaySegment(0, {C::red, C::green, C::gray, C::gray, C::purple, C::yellow, C::blue},
                            20, {T::normal, T::normal, T::bubble, T::bubble});
    PlaceShot(C::normal, T::bomb, balls[1]->transform->position() + Vec3{0, 0.1f, 0});
    Step();
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"YB"}));
    EXPECT_EQ(gm->totalScore, 50) << "five balls, each scored once";
}

// Pause, retreat and slow-down balls in a removed run add their base time + 2 s to their timer
// (once per ball) and play their own sound.
TEST_F(MatchRemovalTest, TimedSpecialBallsInARemovedRunLengthenTheirTimers) {
    struct Case {
        T first, second;
        int slot;
        float balls;  // how many of that type went
    };
    const Case cases[] = {
        {T::suspend, T::normal, GameManager::kPauseSlot, 1},
        {T::retreat, T::normal, GameManager::kBackSlot, 1},
        {T::retard, T::normal, GameManager::kSlowSlot, 1},
        {T::suspend, T::suspend, GameManager::kPauseSlot, 2},
    };
    for (const Case& c : cases) {
        // The clips are loaded in the order of the special-ball table; each is named by its row.
        const std::string sound = std::to_string(SpecialBalls::IndexOf(c.first));
        ChainFixture::TearDown();
        ChainFixture::SetUp();
        StartScene(1, ExactStraightTrack());
        logic[0]->SpecialAudioSource = logic[0]->gameObject->AddComponent<AudioSource>();
        for (int i = 0; i < 7; ++i) {
            auto clip = std::make_shared<AudioClip>();
            clip->name = std::to_string(i);
            logic[0]->SpecialBallAudioClips.push_back(clip);
        }
        ASSERT_GE(gm->InitStatusTime.size(), 3u);
        auto balls =
            LaySegment(0, {C::green, C::red, C::red, C::blue}, 20, {T::normal, c.first, c.second});
        ShootBeside(0, balls[1], 0.05f, C::red);
        for (int i = 0; i < 20 && gm->totalScore == 0; ++i) Step();
        ASSERT_EQ(gm->totalScore, 30) << sound;
        EXPECT_FLOAT_EQ(gm->moveStatusTime[c.slot], c.balls * (gm->InitStatusTime[c.slot] + 2))
            << sound;
        ASSERT_NE(logic[0]->SpecialAudioSource->clip, nullptr);
        EXPECT_EQ(logic[0]->SpecialAudioSource->clip->name, sound);
    }
}

TEST_F(MatchRemovalTest, AnEliminateBallInARemovedRunLoadsSlotZero) {
    StartScene(1, ExactStraightTrack());
    auto balls = LaySegment(0, {C::green, C::red, C::red, C::blue}, 20,
                            {T::normal, T::normal, T::eliminate});
    cannon->shootColor = {C::blue, C::green};
    cannon->shootType = {T::normal, T::normal};
    ShootBeside(0, balls[1], 0.05f, C::red);
    Settle();
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"G", "B"}));
    EXPECT_EQ(cannon->shootType[0], T::eliminate);
    EXPECT_EQ(cannon->shootColor[0], C::normal);
    EXPECT_EQ(cannon->shootType[1], T::normal);
    EXPECT_EQ(cannon->shootColor[1], C::green);
}

TEST_F(MatchRemovalTest, TheLastBallsOfAColourLeavingTheBoardRefreshTheCannon) {
    StartScene(1, ExactStraightTrack());
    auto balls = LaySegment(0, {C::green, C::red, C::red, C::blue}, 20);
    cannon->shootColor = {C::red, C::red};
    cannon->shootType = {T::normal, T::normal};
    ShootBeside(0, balls[1], 0.05f, C::red);
    Settle();
    for (int slot = 0; slot < 2; ++slot)
        EXPECT_TRUE(cannon->shootColor[slot] == C::green || cannon->shootColor[slot] == C::blue)
            << slot;
}

TEST_F(MatchRemovalTest, ABlastOnTrackZeroRemovesANearbyBallOfTrackOneAtOnce) {
    StartScene(2, DefaultTrack(-4.0f), DefaultTrack(-3.6f));
    auto t0 = LaySegment(0, {C::red, C::green, C::blue}, 20);
    LaySegment(1, {C::purple, C::yellow, C::purple}, 20);
    PlaceShot(C::normal, T::bomb, t0[1]->transform->position() + Vec3{0, -0.1f, 0});
    Step();
    EXPECT_TRUE(Segments(0).empty());
    EXPECT_EQ(Segments(1), (std::vector<std::string>{"P", "P"}));
    EXPECT_EQ(logic[1]->fallbackList.size(), 1u) << "its seam matches and starts to close";
}

// A removed ball leaves the pull-back and match lists at once; the seam test of the removal
// pass starts a new pull-back where the colours still match.
TEST_F(MatchRemovalTest, ARemovedBallLeavesThePullBackAndMatchLists) {
    struct Case {
        const char* what;
        std::vector<C> front;
        int blastFront;  // index in the front segment, -1: the rear tail
        std::vector<std::string> expected;
        bool pulling;
    };
    const Case cases[] = {
        {"pulled head removed, the next one matches",
         {C::green, C::green, C::yellow},
         0,
         {"RG", "GY"},
         true},
        {"pulled head removed, the next one differs", {C::green, C::yellow}, 0, {"RG", "Y"}, false},
        {"target removed", {C::green, C::yellow}, -1, {"R", "GY"}, false},
    };
    for (const Case& c : cases) {
        ChainFixture::TearDown();
        ChainFixture::SetUp();
        StartScene();
        auto rear = LaySegment(0, {C::red, C::green}, 20);
        auto front = LaySegment(0, c.front, 40);
        logic[0]->CheckAdjacentSameColor();
        ASSERT_EQ(logic[0]->fallbackList, (std::vector<Ball*>{front[0]}));
        factory[0]->BombEliminateRadius = 0.1f;
        Ball* victim = c.blastFront < 0 ? rear.back() : front[c.blastFront];
        gm->BombEliminate(victim->transform->position(), 1);  // as if set off from track 1
        EXPECT_EQ(Segments(0), c.expected) << c.what;
        ASSERT_EQ(logic[0]->fallbackList.size(), c.pulling ? 1u : 0u) << c.what;
        if (c.pulling) {
            EXPECT_EQ(logic[0]->fallbackList[0], front[1]);
            EXPECT_EQ(front[1]->FallbackTarget, rear.back());
        }
    }

    // Two entries of one run: the second is not tested once the first took it away.
    ChainFixture::TearDown();
    ChainFixture::SetUp();
    StartScene();
    auto run = LaySegment(0, {C::green, C::red, C::red, C::red, C::blue}, 20);
    logic[0]->searchDestroyList = {run[1], run[3]};
    Step();
    EXPECT_EQ(Segments(0), (std::vector<std::string>{"G", "B"}));
    EXPECT_EQ(gm->ChainNumber(), 1);
    EXPECT_EQ(gm->totalScore, 30);
}

// A long, seeded game on two tracks that pass close together: shots of every kind at random
// balls, special balls, pauses, roll-backs and a revive. Every track stays sound after every
// frame, and the same seed plays the same game.
class RandomGameTest : public MatchRemovalTest {
protected:
    /// Plays `frames` frames; the first fault found (with its frame), or "".
    std::string Play(int frames) {
        StartScene(2, DefaultTrack(-4.0f), DefaultTrack(-3.6f));
        for (int t = 0; t < 2; ++t) {
            std::vector<C> colours;
            for (int i = 0; i < 150; ++i) colours.push_back(static_cast<C>(Random::Range(0, 4)));
            SetSupply(t, colours);
        }
        SetSpeeds(4, 2);
        gm->m_LifeValue = 100000;
        int reviveFrames = 0;
        for (int frame = 0; frame < frames; ++frame) {
            if (frame % 6 == 0 && cannon->shootBallList.size() < 3) ShootAtRandom();
            if (frame % 250 == 100) gm->moveStatusTime[Random::Range(0, 5)] = 1.5f;
            if (frame == 2000) {
                gm->SetGameState(GameState::Revive);
                reviveFrames = 50;
            } else if (reviveFrames > 0 && --reviveFrames == 0) {
                gm->SetGameState(GameState::Playing);
            }
            Step();
            for (int t = 0; t < 2; ++t)
                if (std::string fault = LinkFault(t); !fault.empty())
                    return "track " + std::to_string(t) + ", frame " + std::to_string(frame) +
                           ": " + fault;
        }
        return {};
    }
    /// Score, lives and both tracks' segments.
    std::string Board() const {
        std::string out = std::to_string(gm->totalScore) + "/" + std::to_string(gm->m_LifeValue);
        for (int t = 0; t < 2; ++t)
            for (const std::string& seg : Segments(t)) out += " " + seg;
        return out;
    }

private:
    void ShootAtRandom() {
        static const T kTypes[] = {T::normal, T::normal,  T::normal, T::normal,   T::normal,
                                   T::normal, T::colours, T::bomb,   T::eliminate};
        const int t = Random::Range(0, 2);
        std::vector<Ball*> visible;
        for (Ball* head : logic[t]->ballSegmentList)
            for (Ball* b = head; b; b = b->Next)
                if (b->progress > 12) visible.push_back(b);
        if (visible.empty()) return;
        Ball* target = visible[Random::Range(0, static_cast<int>(visible.size()))];
        const T type = kTypes[Random::Range(0, 9)];
        const C colour = type == T::normal ? static_cast<C>(Random::Range(0, 4)) : C::normal;
        const float along = Random::Range(-0.15f, 0.15f);
        PlaceShot(colour, type, target->transform->position() + Vec3{along, 0.1f, 0});
    }
};

TEST_F(RandomGameTest, EveryTrackStaysSoundAfterEveryFrame) {
    EXPECT_EQ(Play(4000), "");
    EXPECT_GT(gm->totalScore, 1000);
}

TEST_F(RandomGameTest, TheSameSeedPlaysTheSameGame) {
    ASSERT_EQ(Play(1500), "");
    const std::string first = Board();
    ChainFixture::TearDown();
    ChainFixture::SetUp();
    ASSERT_EQ(Play(1500), "");
    EXPECT_EQ(Board(), first);
}

}  // namespace
}  // namespace lp::test
