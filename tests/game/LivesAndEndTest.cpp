// Lives, the end hole, game over by mode, revive rules and the level result: stars, gold and
// the next level.
#include "core/Text.h"
#include "foundation/PlayerAssets.h"
#include "helpers/GameSceneTestEnv.h"

namespace lp::test {
namespace {

// Checks what a run pays and loses when balls reach the end hole or a track is cleared. Each test
// loads a level, then drives it in one of two ways: the real chain is rushed into the hole, or the
// manager's own steps (ReducedHealth, GameSucceed, GameRevive, PauseGame) are called directly so
// that the cause is exact. The outcome is read back from the manager's state and score, the HUD
// and opened panel, and the stored level and currency data. Stored data such as props, diamonds
// and pass records is written before LoadPlaying.
class LivesAndEndTest : public GameSceneTest {
protected:
    /// Lets the chain run into the end hole fast until `lives` are left (or the time is up).
    void RunIntoTheHoleUntil(int lives, float limit = 120) {
        // The time limit can end the loop with lives still above the target, and nothing is
        // reported then, so a caller has to check the count itself.
        for (float t = 0; t < limit && Gm()->m_LifeValue > lives; t += kFrame) {
            for (GameLogicManager* logic : Gm()->LogicManagers) {
                // Written again before each tick and for every track, so that a speed set during
                // play cannot slow the approach.
                logic->normalSpeed = logic->slowSpeed = 40;
                // For a track with this flag the current speed is forced too, not just the two
                // speeds it may be derived from.
                if (logic->isCheckEndCaveat) logic->moveSpeed = 40;
            }
            engine->Tick(kFrame);
        }
    }
    // The index is zero-based while LoadPlaying counts from one: Stored(0) belongs to the level of
    // LoadPlaying(1).
    static int Stored(int levelIndex) { return GameData::Ins()->GetPassLevelArr()[levelIndex]; }
};

TEST_F(LivesAndEndTest, EachBallInTheEndHoleCostsOneLifeAndTheLastOneEndsTheRun) {
    LoadPlaying(1);
    RunIntoTheHoleUntil(2);
    ASSERT_EQ(Gm()->m_LifeValue, 2);
    // A few more frames with the counted ball at the end; a ball charged on every frame would take
    // the count below 2 here.
    Run(0.05f);
    EXPECT_EQ(Gm()->m_LifeValue, 2) << "a ball at the end is counted once";
    EXPECT_EQ(Ui()->HealthText->text, "2/3");
    RunIntoTheHoleUntil(0);
    EXPECT_EQ(Gm()->m_LifeValue, 0);
    EXPECT_EQ(Gm()->gameState(), GameState::Stop);
    EXPECT_EQ(Ui()->openedPanel, "revive") << "the first game over offers a revive";
    // The rushed speeds are still in place, so a game that went on moving the chain would push
    // more balls into the hole and take the count below zero.
    Run(2.0f);
    EXPECT_EQ(Gm()->m_LifeValue, 0) << "nothing more is taken once the game stopped";
}

TEST_F(LivesAndEndTest, TheLifePropsExtraLivesGoFirstOnTheHud) {
    // Set before loading because the lives are dealt at the start: 3 base plus 3 from the prop
    // make 6.
    GameData::Ins()->LevelDataIns.Prop1 = true;
    LoadPlaying(1);
    EXPECT_EQ(Gm()->m_LifeValue, 6);
    // The extra count after each of the first three losses; the base label has to stay at 3/3 all
    // the while.
    const char* extra[] = {"2", "1", "0"};
    for (const char* e : extra) {
        Gm()->ReducedHealth();
        EXPECT_EQ(Ui()->ExHealthText->text, e);
        EXPECT_EQ(Ui()->HealthText->text, "3/3");
    }
    // The fourth loss finds no extra lives, so their label disappears and the base drops from 3 to
    // 2.
    Gm()->ReducedHealth();
    EXPECT_FALSE(Ui()->ExHealthText->gameObject->activeSelf());
    EXPECT_EQ(Ui()->HealthText->text, "2/3");
}

TEST_F(LivesAndEndTest, GameOverOpensThePanelOfItsMode) {
    struct Case {
        GameModel mode;
        int score;
        const char* panel;
    };
    // The endless pair sits on both sides of the limit: 3000 still gives the plain failure panel,
    // 3001 the endless one.
    const Case cases[] = {{GameModel::CheckPoint, 0, "revive"},
                          {GameModel::EveryDay, 0, "fail_model"},
                          {GameModel::EndLess, 3000, "fail_model"},
                          {GameModel::EndLess, 3001, "endless"}};
    for (const auto& c : cases) {
        LoadPlaying(1, c.mode);
        Gm()->totalScore = c.score;
        // The difficulty is derived from the same score, so the two agree when the last life goes.
        GameData::Ins()->SetDifficultyEndLess(CommandMethod::GetDifficultyByScore(c.score));
        while (Gm()->m_LifeValue > 0) Gm()->ReducedHealth();
        EXPECT_EQ(Gm()->gameState(), GameState::Stop);
        EXPECT_EQ(Ui()->openedPanel, c.panel) << static_cast<int>(c.mode) << " at " << c.score;
    }
}

TEST_F(LivesAndEndTest, ARevivedRunStartsFromTheBaseLivesAndIsNotOfferedASecondRevive) {
    GameData::Ins()->LevelDataIns.Prop1 = true;
    // The first slot raises the base lives by its level, here 2.
    GameData::Ins()->SetPropLevelArr({2, 0, 0, 0, 0});
    // The diamond revive costs 30, so 45 pays for one and leaves 15.
    PlayerAssets::SetUserDiamondCount(45);
    LoadPlaying(1);
    EXPECT_EQ(Gm()->m_LifeValue, 2 + 3 + 3);
    while (Gm()->m_LifeValue > 0) Gm()->ReducedHealth();
    ASSERT_EQ(Ui()->openedPanel, "revive");

    Ui()->ReviveGameByName("diamond");
    EXPECT_EQ(PlayerAssets::UserDiamondCount(), 15);
    EXPECT_EQ(Gm()->gameState(), GameState::Revive);
    // 2 from the skill level plus 3 base; the start of the run had 8 with the prop.
    EXPECT_EQ(Gm()->m_LifeValue, 5) << "the life prop's three are not given again";
    Run(0.5f);
    EXPECT_EQ(Gm()->gameState(), GameState::Revive) << "one second of roll-back";
    // 0.5 + 0.6 s passes the one-second mark that the previous check was still short of.
    Run(0.6f);
    EXPECT_EQ(Gm()->gameState(), GameState::Playing);

    while (Gm()->m_LifeValue > 0) Gm()->ReducedHealth();
    EXPECT_EQ(Ui()->openedPanel, "failed")
        << "the second game over goes straight to the failure page";
    EXPECT_EQ(Gm()->gameState(), GameState::Failed);
    // A failed run reports -1 here, a passed one reports 1.
    EXPECT_EQ(GameData::Ins()->GameStatusCallBackPara, -1);
    EXPECT_EQ(Stored(0), -1) << "the level stays open";
}

TEST_F(LivesAndEndTest, TooFewDiamondsLeaveTheOfferOpenAndCloseFails) {
    // Less than the 30 a revive costs, so the purchase must change neither the diamonds, the state
    // nor the panel.
    PlayerAssets::SetUserDiamondCount(10);
    LoadPlaying(1);
    while (Gm()->m_LifeValue > 0) Gm()->ReducedHealth();
    Ui()->ReviveGameByName("diamond");
    EXPECT_EQ(PlayerAssets::UserDiamondCount(), 10);
    EXPECT_EQ(Gm()->gameState(), GameState::Stop);
    EXPECT_EQ(Ui()->openedPanel, "revive");
    Ui()->ReviveGameByName("close");
    EXPECT_EQ(Gm()->gameState(), GameState::Failed);
    EXPECT_EQ(Ui()->openedPanel, "failed");
}

TEST_F(LivesAndEndTest, AReviveRollsTheChainBackForASecond) {
    LoadPlaying(1);
    // Gives the chain some way to travel first, since the roll-back is measured as lost progress.
    Run(3.0f);
    while (Gm()->m_LifeValue > 0) Gm()->ReducedHealth();
    // The tail of the last segment is the ball furthest along the track, so it stands for the
    // front of the chain.
    const float front = Track(0)->ballSegmentList.back()->Tail()->progress;
    Gm()->GameRevive();
    Run(0.5f);
    // Half a second at 50 units a second is about 25 units; asking for more than 10 leaves room
    // for the start of the roll-back.
    EXPECT_LT(Track(0)->ballSegmentList.back()->Tail()->progress, front - 10)
        << "back at 50 units a second";
}

// One finished level with its expected pay. A first pass pays 100 plus 400 a star, so two stars
// give 900. A replay pays 10 plus 400 for each star beyond the stored ones, so going from 2 to 3
// gives 410 and equal or fewer stars give 10.
struct ResultCase {
    const char* name;
    int storedStars;  ///< -1 open, never passed
    int score;
    int stars;
    int gold;
    // The stored stars never go down: a two-star replay of a three-star level keeps 3.
    int storedAfter;
};

TEST_F(LivesAndEndTest, CalculateScoreGivesStarsGoldAndOpensTheNextLevel) {
    // Test levels: stars at 200 / 400 / 800, base gold 100. The last ball was at the end, so
    // no points are left behind it.
    const ResultCase cases[] = {
        {"first pass with two stars", -1, 450, 2, 100 + 2 * 400, 2},
        {"first pass below every threshold", -1, 50, 1, 100 + 400, 1},
        {"replay of a three-star level with two", 3, 450, 2, 10, 3},
        {"replay of a two-star level with three", 2, 900, 3, 10 + 400, 3},
        {"replay with as many stars", 2, 450, 2, 10, 2},
    };
    for (const auto& c : cases) {
        // Rebuilt for each case so that the level opened by an earlier case does not carry over.
        std::vector<int> pass = GameData::DefaultPassLevelArr();
        pass[0] = c.storedStars;
        GameData::Ins()->SetPassLevelStar(pass);
        PlayerAssets::SetUserGlodCount(1000);
        LoadPlaying(1);
        Gm()->totalScore = c.score;
        Gm()->GameSucceed(0, Track(0)->mapConfig->EndPoint);
        EXPECT_EQ(Gm()->gameState(), GameState::Succeed) << c.name;
        EXPECT_EQ(Gm()->totalScore, c.score) << c.name;
        EXPECT_EQ(Gm()->starNum, c.stars) << c.name;
        EXPECT_EQ(Gm()->totalGold, c.gold) << c.name;
        EXPECT_EQ(PlayerAssets::UserGlodCount(), 1000 + c.gold) << c.name << ": paid at once";
        EXPECT_EQ(Stored(0), c.storedAfter) << c.name;
        if (c.storedStars == -1) {
            EXPECT_EQ(Stored(1), -1) << c.name << ": the next level opens";
        }
        EXPECT_EQ(GameData::Ins()->GameStatusCallBackPara, 1);
        EXPECT_EQ(Ui()->openedPanel, "") << "the result waits 1.8 s";
        Run(1.9f);
        EXPECT_EQ(Ui()->openedPanel, "succeed") << c.name;
    }
}

TEST_F(LivesAndEndTest, PointsLeftBehindTheLastBallPayAHundredEach) {
    LoadPlaying(1);
    const float progress = 20;
    const size_t points = Track(0)->mapConfig->GameSuccessBehindPoints(progress).size();
    // With no points behind the ball the score check below would pass on 0 == 0.
    ASSERT_GT(points, 10u);
    Gm()->GameSucceed(0, progress);
    EXPECT_EQ(Gm()->totalScore, 100 * static_cast<int>(points));
    Run(1.8f);
    EXPECT_EQ(Fx()->shownScore100PopUps, static_cast<int>(points))
        << "one +100 per point, in step with the ribbon";
}

TEST_F(LivesAndEndTest, ATwoTrackLevelIsWonOnlyWhenBothTracksAreCleared) {
    // Level 6 has two tracks.
    LoadPlaying(6);
    // Two different places, so that each track's bonus has to come from its own progress.
    const float p0 = 30, p1 = 40;
    Gm()->GameSucceed(0, p0);
    EXPECT_EQ(Gm()->gameState(), GameState::Playing);
    Gm()->GameSucceed(1, p1);
    EXPECT_EQ(Gm()->gameState(), GameState::Succeed);
    // The bonus is the sum over both tracks, including the one that was cleared while play still
    // went on.
    const size_t bonus = Track(0)->mapConfig->GameSuccessBehindPoints(p0).size() +
                         Track(1)->mapConfig->GameSuccessBehindPoints(p1).size();
    EXPECT_EQ(Gm()->totalScore, 100 * static_cast<int>(bonus));
    ASSERT_EQ(Gm()->gsBehindPoints.size(), 2u);
    EXPECT_NE(Fx()->tempeffMap[0], nullptr);
    EXPECT_NE(Fx()->tempeffMap[1], nullptr) << "two closing ribbons run at once";
}

TEST_F(LivesAndEndTest, TheInterstitialGateLetsOnePauseThroughPerInterval) {
    LoadPlaying(1);
    // A fixed start makes every expected time plain arithmetic; the stored time changes only when
    // a pause gets through the gate.
    Clock::Set(1'700'000'000, 0);
    KeyValueStore& store = KeyValueStore::Ins();
    Gm()->PauseGame();
    EXPECT_EQ(store.GetString("GamePlaqueTime"), "1700000000")
        << "the first pause of an install opens it";
    Gm()->GoOnGame();
    Clock::Advance(5);
    Gm()->PauseGame();
    EXPECT_EQ(store.GetString("GamePlaqueTime"), "1700000000") << "held back within 15 s";
    // 5 + 10 s is exactly the interval, and that already lets the pause through.
    Clock::Advance(10);
    Gm()->PauseGame();
    EXPECT_EQ(store.GetString("GamePlaqueTime"), "1700000015");
    GameData::Ins()->OnLineParam["GamePlaqueTime"] = "60";
    // 20 s would pass the default of 15 but not the online 60.
    Clock::Advance(20);
    Gm()->PauseGame();
    EXPECT_EQ(store.GetString("GamePlaqueTime"), "1700000015") << "the online interval wins";
    GameData::Ins()->OnLineParam["GamePlaqueTime"] = "abc";
    // The clock has not moved: the same 20 s that were too short for 60 are enough for the
    // fallback.
    Gm()->PauseGame();
    EXPECT_EQ(store.GetString("GamePlaqueTime"), "1700000035")
        << "a bad parameter falls back to 15 s";
    store.SetString("GamePlaqueTime", "garbage");
    Gm()->PauseGame();
    EXPECT_EQ(store.GetString("GamePlaqueTime"), "1700000035")
        << "a damaged stored time is written afresh";
    // The clock is set through static calls, so a fixed time would stay in force for whatever runs
    // next.
    Clock::UseSystem();
}

}  // namespace
}  // namespace lp::test
