// The five movement timers: precedence, which timer runs, how added times accumulate, and the
// speeds the slow timer writes.
#include "helpers/GameSceneTestEnv.h"

namespace lp::test {
namespace {

// Checks the timers that decide how the chains move. The manager holds five of them in
// moveStatusTime, and GetMoveStatus picks one status from those still running, which in turn sets
// the speed or direction of the tracks. Tests either go through SetMoveStatusTime, which adds the
// base time of the skill level, or write a slot directly when they need an exact time. The frame
// loop then counts the time down, and the results are compared within a few frames.
class MovementTimerTest : public GameSceneTest {
protected:
    /// Playing, the opening sprint over and the chain well on screen (nothing clears timers).
    void StartPlaying(int level = 1) {
        LoadPlaying(level);
        Run(2.5f);
    }
    /// Runs until the status changes (or `limit` seconds) and returns the seconds it lasted.
    float SecondsOf(MoveStatus status, float limit = 20) {
        float t = 0;
        // Returns 0 if the status is not the current one, and about the limit if it never ends.
        // The sum grows in whole frames, hence the tolerances of a few kFrame at the callers.
        while (Gm()->GetMoveStatus() == status && t < limit) {
            engine->Tick(kFrame);
            t += kFrame;
        }
        return t;
    }
};

struct PrecedenceCase {
    // Slot order: pause, back, slow, back skill, meteor skill. This is not the order of
    // precedence.
    std::array<float, 5> timers;
    MoveStatus expected;
};

// From the top: back skill, meteor skill, pause, back, slow, and forward when nothing runs. A
// timer that has slipped just below zero counts as finished.
TEST_F(MovementTimerTest, RunningTimersYieldTheStatusOfHighestPrecedence) {
    const PrecedenceCase cases[] = {
        {{0, 0, 0, 0, 0}, MoveStatus::Forward},    {{0, 0, 1, 0, 0}, MoveStatus::Slow},
        {{0, 1, 1, 0, 0}, MoveStatus::Back},       {{1, 1, 1, 0, 0}, MoveStatus::Pause},
        {{1, 1, 1, 0, 1}, MoveStatus::Skill_Huo},  {{1, 1, 1, 1, 1}, MoveStatus::Skill_Back},
        {{0, 0, 0, 1, 0}, MoveStatus::Skill_Back}, {{-0.01f, 0, 0, 0, 0}, MoveStatus::Forward},
    };
    Load(1);
    for (const auto& c : cases) {
        // All five slots are replaced at once and no tick runs in between, so the status depends
        // on these values alone.
        Gm()->moveStatusTime.assign(c.timers.begin(), c.timers.end());
        EXPECT_EQ(Gm()->GetMoveStatus(), c.expected)
            << c.timers[0] << c.timers[1] << c.timers[2] << c.timers[3];
    }
}

TEST_F(MovementTimerTest, APauseOfFourAndASlowOfSixRunOneAfterTheOther) {
    StartPlaying();
    Gm()->SetMoveStatusTime(GameManager::kPauseSlot, 2);  // base 2 s at stop level 0
    Gm()->SetMoveStatusTime(GameManager::kSlowSlot, 4);   // base 2 s at sub-speed level 0
    ASSERT_FLOAT_EQ(Gm()->moveStatusTime[0], 4);
    ASSERT_FLOAT_EQ(Gm()->moveStatusTime[2], 6);

    const float headBefore = Track(0)->ballSegmentList.front()->progress;
    EXPECT_NEAR(SecondsOf(MoveStatus::Pause), 4.0f, 2 * kFrame);
    EXPECT_FLOAT_EQ(Track(0)->ballSegmentList.front()->progress, headBefore)
        << "a pause holds the chain";
    EXPECT_NEAR(Gm()->moveStatusTime[2], 6.0f, kFrame)
        << "the slow timer waits while the pause runs";

    // The slow speed is read once the slow phase is under way; this half second is added back to
    // the measured time below.
    Run(0.5f);
    EXPECT_FLOAT_EQ(Track(0)->moveSpeed, Gm()->slowSpeed);
    EXPECT_NEAR(SecondsOf(MoveStatus::Slow) + 0.5f, 6.0f, 3 * kFrame);
    EXPECT_EQ(Gm()->GetMoveStatus(), MoveStatus::Forward);
    EXPECT_FLOAT_EQ(Track(0)->moveSpeed, Gm()->normalSpeed);
}

// The times passed in one after another and what the pause slot holds afterwards.
struct AddCase {
    int stopLevel;
    std::vector<float> added;
    float expected;
};

// Every call adds its time plus the base, which is 2 s and half a second more per level. At stop
// level 7 the base is 5.5, so 5 and then 2 give 10.5 + 7.5 = 18. A zero is no addition: it empties
// the slot without adding a base.
TEST_F(MovementTimerTest, AddedTimesAccumulateWithTheBaseOfTheSkillLevel) {
    const AddCase cases[] = {
        {0, {2}, 4},         // one suspend ball
        {0, {2, 2}, 8},      // two in a row: (2 + 2) + (2 + 2)
        {3, {2}, 5.5f},      // stop level 3: base 3.5
        {0, {5}, 7},         // an hourglass
        {0, {2, 0}, 0},      // a zero time clears the slot
        {7, {5, 2}, 18.0f},  // base 5.5 twice
    };
    for (const auto& c : cases) {
        GameData::Ins()->SetPropLevelArr({0, 0, 0, c.stopLevel, 0});
        Load(1);
        for (float t : c.added) Gm()->SetMoveStatusTime(GameManager::kPauseSlot, t);
        EXPECT_FLOAT_EQ(Gm()->moveStatusTime[0], c.expected) << "stop level " << c.stopLevel;
    }
}

TEST_F(MovementTimerTest, BaseTimesFollowTheirOwnSkillLevels) {
    // The skill levels come in another order than the base times: slow, pause, back here, but
    // pause, back, slow in InitStatusTime. The three different levels would expose a mix-up.
    GameData::Ins()->SetPropLevelArr({0, 0, 1, 2, 3});  // sub-speed 1, stop 2, back 3
    Load(1);
    ASSERT_EQ(Gm()->InitStatusTime.size(), 3u);
    EXPECT_FLOAT_EQ(Gm()->InitStatusTime[0], 3.0f);  // pause
    EXPECT_FLOAT_EQ(Gm()->InitStatusTime[1], 3.5f);  // retreat
    EXPECT_FLOAT_EQ(Gm()->InitStatusTime[2], 2.5f);  // slow
    Gm()->SetMoveStatusTime(3, 5);                   // skill slots are not added to
    // An index below the array must be ignored as well.
    Gm()->SetMoveStatusTime(-1, 5);
    EXPECT_FLOAT_EQ(Gm()->moveStatusTime[3], 0);
}

TEST_F(MovementTimerTest, OnlyTrackZeroCountsTheTimersDownOnTwoTracks) {
    StartPlaying(6);
    // Written directly, so no base time is added and the slot holds exactly 2.
    Gm()->moveStatusTime[GameManager::kPauseSlot] = 2;
    Gm()->ChangeMoveStatusTime(1, GameManager::kPauseSlot);
    EXPECT_FLOAT_EQ(Gm()->moveStatusTime[0], 2) << "track 1's calls do not count";
    // If both tracks counted, the timer would be down to 0 after this second instead of 1.
    Run(1.0f);
    EXPECT_NEAR(Gm()->moveStatusTime[0], 1.0f, 2 * kFrame)
        << "one second of play takes one second off";
}

TEST_F(MovementTimerTest, TheEndOfASlowPutsBothTracksBackToNormalSpeedAtOnce) {
    StartPlaying(6);
    Gm()->moveStatusTime[GameManager::kSlowSlot] = 0.5f;
    Run(0.25f);
    EXPECT_FLOAT_EQ(Track(0)->moveSpeed, Gm()->slowSpeed);
    EXPECT_FLOAT_EQ(Track(1)->moveSpeed, Gm()->slowSpeed);
    float t = 0;
    // Ticks frame by frame and stops on the very frame the timer runs out. A track that returned
    // to normal speed one frame later than the other would be caught below.
    while (Gm()->moveStatusTime[GameManager::kSlowSlot] > 0 && t < 2) {
        engine->Tick(kFrame);
        t += kFrame;
    }
    EXPECT_FLOAT_EQ(Track(0)->moveSpeed, Gm()->normalSpeed);
    EXPECT_FLOAT_EQ(Track(1)->moveSpeed, Gm()->normalSpeed);
}

TEST_F(MovementTimerTest, BackSkillOverridesARunningPauseWhichResumesAfterwards) {
    StartPlaying();
    Gm()->moveStatusTime[GameManager::kPauseSlot] = 4;
    // Takes the pause from 4 s to 3 s, the rest that must still be there after the skill.
    Run(1.0f);
    Gm()->TriggerSkills(0);
    EXPECT_EQ(Gm()->GetMoveStatus(), MoveStatus::Skill_Back);
    const float headBefore = Track(0)->ballSegmentList.back()->Tail()->progress;
    EXPECT_NEAR(SecondsOf(MoveStatus::Skill_Back), 3.0f, 2 * kFrame);
    EXPECT_LT(Track(0)->ballSegmentList.back()->Tail()->progress, headBefore)
        << "the chain rolled back";
    EXPECT_EQ(Gm()->GetMoveStatus(), MoveStatus::Pause);
    EXPECT_NEAR(SecondsOf(MoveStatus::Pause), 3.0f, 2 * kFrame)
        << "the pause resumed where it stopped";
}

TEST_F(MovementTimerTest, TimersStandStillWhileTheGameIsPaused) {
    StartPlaying();
    Gm()->moveStatusTime[GameManager::kBackSlot] = 2;
    Gm()->PauseGame();
    // Longer than the 2 s on the timer, so it would have run out if it were counted during the
    // pause.
    Run(3.0f);
    EXPECT_FLOAT_EQ(Gm()->moveStatusTime[GameManager::kBackSlot], 2);
    Gm()->GoOnGame();
    Run(1.0f);
    EXPECT_NEAR(Gm()->moveStatusTime[GameManager::kBackSlot], 1.0f, 2 * kFrame);
}

}  // namespace
}  // namespace lp::test
