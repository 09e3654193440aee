// The endless mode's tiers and bonus lives, and the five daily goals each winning once.
#include "core/Text.h"
#include "foundation/PlayerAssets.h"
#include "helpers/GameSceneTestEnv.h"

namespace lp::test {
namespace {

// Drives the game manager directly with scores, combos and removal counts, and checks what the
// endless and daily modes make of them. The endless tests start from a running endless game, put
// the score just under a threshold and let UpdateGetScore cross it, then read tier, lives, chain
// speed and score bar. The daily tests store a goal type first and load the game afterwards, since
// the goal has to be in place when play starts. GameData outlives a scene load, so several tests
// rely on, or reset, what an earlier run left in it.
class EndlessTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LoadPlaying(1, GameModel::EndLess);
    }
};

TEST_F(EndlessTest, PassingATierGivesABonusLifeAndFasterChains) {
    EXPECT_EQ(Ui()->titleText, "无尽模式：随着分数增长游戏难度增加");
    EXPECT_EQ(GameData::Ins()->ChallengesNumberByEndLess(), 1);
    const float tier0 = Gm()->normalSpeed;
    EXPECT_NEAR(tier0, 2.2f / 0.3f, 1e-3f);
    // Lives start at the cap of 3, so one is taken away to leave room for the bonus to show.
    Gm()->ReducedHealth();
    // Writing the score directly triggers nothing; the tier is judged in UpdateGetScore after it
    // adds its points. The threshold is exclusive: 2990 + 10 = 3000 stays in tier 0, and 3010
    // enters tier 1.
    Gm()->totalScore = 2990;
    Gm()->UpdateGetScore(10);  // 3000: still tier 0
    EXPECT_EQ(GameData::Ins()->DifficultyEndLess(), 0);
    EXPECT_EQ(Gm()->m_LifeValue, 2);
    Gm()->UpdateGetScore(10);  // 3010: tier 1
    EXPECT_EQ(GameData::Ins()->DifficultyEndLess(), 1);
    EXPECT_EQ(Gm()->m_LifeValue, 3);
    EXPECT_NEAR(Gm()->normalSpeed, 2.2f / 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(Track(0)->normalSpeed, Gm()->normalSpeed) << "the track takes the new speeds";
    // One tier of five fills a fifth of the bar.
    EXPECT_FLOAT_EQ(Ui()->scoreBarValue, 0.2f);
    EXPECT_TRUE(Ui()->DifficultLines[1]->activeSelf());
    EXPECT_FALSE(Ui()->DifficultLines[2]->activeSelf());
}

TEST_F(EndlessTest, BonusLivesStopAtTheStartingLives) {
    Gm()->totalScore = 3000;
    Gm()->UpdateGetScore(10);
    EXPECT_EQ(Gm()->m_LifeValue, 3) << "already at the cap";
    // The tier counts as paid even though the cap left no life to add.
    EXPECT_EQ(GameData::Ins()->TenThousandEndLess, 1);
}

// The first run uses up tier 1 while at full lives. The second run drops to 2 lives and crosses
// 3000 again: the tier rises but the lives stay at 2. Without ReducedHealth the cap would hide a
// wrongly given life.
TEST_F(EndlessTest, ASecondRunOfTheAppRunEarnsNoLifeForATierAlreadyPaid) {
    Gm()->totalScore = 3000;
    Gm()->UpdateGetScore(10);
    LoadPlaying(1, GameModel::EndLess);
    EXPECT_EQ(GameData::Ins()->DifficultyEndLess(), 0) << "a new run starts at tier 0";
    Gm()->ReducedHealth();
    Gm()->totalScore = 3000;
    Gm()->UpdateGetScore(10);
    EXPECT_EQ(GameData::Ins()->DifficultyEndLess(), 1);
    EXPECT_EQ(Gm()->m_LifeValue, 2);
}

TEST_F(EndlessTest, ASecondRunStartsWithoutThePreviousRunsDifficultyMarks) {
    // Each step lands one point above a threshold, so every tier is entered in turn.
    for (int s : {3001, 6001, 10001}) {
        Gm()->totalScore = s - 10;
        Gm()->UpdateGetScore(10);
    }
    // Proves the marks were really lit, so that finding them off after the reload means something.
    ASSERT_TRUE(Ui()->DifficultLines[3]->activeSelf());
    LoadPlaying(1, GameModel::EndLess);
    EXPECT_FLOAT_EQ(Ui()->scoreBarValue, 0.0f);
    EXPECT_TRUE(Ui()->DifficultLines[0]->activeSelf());
    for (int i = 1; i < static_cast<int>(Ui()->DifficultLines.size()); ++i)
        EXPECT_FALSE(Ui()->DifficultLines[i]->activeSelf()) << "mark " << i;
}

TEST_F(EndlessTest, AboveTheTopThresholdTheHudShowsTierFiveWithTierFourChains) {
    const int steps[] = {3001, 6001, 10001, 14001, 20001};
    for (int s : steps) {
        Gm()->totalScore = s - 10;
        Gm()->UpdateGetScore(10);
    }
    EXPECT_EQ(GameData::Ins()->DifficultyEndLess(), 5);
    // The time per 2.2 units has dropped from 0.3 in tier 0 to 0.18 here, a speed of about 12.2.
    EXPECT_NEAR(Gm()->normalSpeed, 2.2f / 0.18f, 1e-3f);
    EXPECT_FLOAT_EQ(Ui()->scoreBarValue, 1.0f);
    EXPECT_TRUE(Ui()->DifficultLines[5]->activeSelf());
}

// ContinuouslyEliminate raises the chain by one before judging it, so a chain of 4 beforehand
// counts as 5 and earns a life, while 3 counts as 4 and does not. The combo pays at exactly 11; 10
// and 12 give nothing.
TEST_F(EndlessTest, LongCombosAndChainsGiveLives) {
    struct Case {
        int combo, chainBefore, lifeGain;
    };
    const Case cases[] = {{11, 0, 1}, {12, 0, 0}, {10, 0, 0}, {0, 4, 1}, {0, 3, 0}};
    for (const auto& c : cases) {
        // Reset each round, so the cap of 3 never swallows a gain.
        Gm()->m_LifeValue = 1;
        Gm()->SetComboNumber(c.combo);
        Gm()->SetChainNumber(c.chainBefore);
        Gm()->ContinuouslyEliminate();
        EXPECT_EQ(Gm()->m_LifeValue, 1 + c.lifeGain)
            << "combo " << c.combo << " chain " << c.chainBefore + 1;
    }
}

// Repeats both triggers that pay in endless mode, a combo of 11 and a score passing 3000, in a
// numbered level.
TEST_F(EndlessTest, OutsideTheEndlessModeNoLifeIsGiven) {
    LoadPlaying(1, GameModel::CheckPoint);
    Gm()->m_LifeValue = 1;
    Gm()->SetComboNumber(11);
    Gm()->ContinuouslyEliminate();
    Gm()->totalScore = 3000;
    Gm()->UpdateGetScore(10);
    EXPECT_EQ(Gm()->m_LifeValue, 1);
    EXPECT_EQ(GameData::Ins()->DifficultyEndLess(), 0);
}

TEST_F(EndlessTest, AStoredDailyGoalLeavesTheEndlessTitleAlone) {
    // Type 2 is the goal that rewrites the title on each removal count, so it is the one that
    // could leak into the endless title.
    GameData::Ins()->SetEveryDayByModel(2);
    LoadPlaying(1, GameModel::EndLess);
    Gm()->UpdateEliminateCount(5);
    EXPECT_EQ(Ui()->titleText, "无尽模式：随着分数增长游戏难度增加");
}

// The callbacks capture nothing and look up Gm() when called, so they reach the manager of the
// game loaded for their case.
struct DailyCase {
    int type;
    const char* title;
    std::function<void()> almost;  ///< progress that does not win yet
    std::function<void()> win;     ///< the event that wins
};

class DailyGoalTest : public GameSceneTest {};

TEST_F(DailyGoalTest, EachGoalWinsOnceWithOnePanelAndOneReward) {
    // The pairs sit on either side of each limit. The running totals add up across the two
    // callbacks: 4999 + 1 = 5000 points and 99 + 1 = 100 balls both win, so reaching the limit is
    // enough. The combo goal wins at 11, not at 10.
    const DailyCase cases[] = {
        {0, "达成10连击过关",
         [] {
             Gm()->SetComboNumber(10);
             Gm()->ContinuouslyEliminate();
         },
         [] {
             Gm()->SetChainNumber(0);
             Gm()->SetComboNumber(11);
             Gm()->ContinuouslyEliminate();
         }},
        {1, "单次消除10球过关", [] { Gm()->SingleEliminateCount(9); },
         [] { Gm()->SingleEliminateCount(10); }},
        {2, "累计消除300球过关", [] { Gm()->UpdateEliminateCount(299); },
         [] {
             // The pass that crosses 300 reports several segments.
             Gm()->UpdateEliminateCount(3);
             // The goal is met at 299 + 3 = 302; this report brings 306 after the win and must not
             // win again.
             Gm()->UpdateEliminateCount(4);
         }},
        {3, "累计达到5000分过关", [] { Gm()->UpdateGetScore(4999); },
         [] { Gm()->UpdateGetScore(1); }},
        {4, "累计消除100个红色球过关", [] { Gm()->SingleColorCount(99); },
         [] { Gm()->SingleColorCount(1); }},
    };
    for (const auto& c : cases) {
        GameData::Ins()->SetEveryDayByModel(c.type);
        GameData::Ins()->SetEveryDayByColor(3);
        // The previous case left -1 here and 10 diamonds, so both are cleared before the load.
        GameData::Ins()->SetChallengesNumber(0);
        PlayerAssets::SetUserDiamondCount(0);
        LoadPlaying(1, GameModel::EveryDay);
        EXPECT_EQ(GameData::Ins()->ChallengesNumber(), 1) << "a daily game start is counted";
        EXPECT_EQ(Ui()->titleText, std::string("过关条件: \n") + c.title);
        c.almost();
        EXPECT_EQ(Gm()->gameState(), GameState::Playing) << "type " << c.type;
        c.win();
        EXPECT_EQ(Gm()->gameState(), GameState::Succeed) << "type " << c.type;
        EXPECT_EQ(Ui()->openedPanel, "everyday");
        EXPECT_EQ(GameData::Ins()->ChallengesNumber(), -1) << "today's challenge is done";
        EXPECT_EQ(GameData::Ins()->GameStatusCallBackPara, 0);
        // Repeats the winning event and then calls the success path directly; a second payment
        // would show as 20 diamonds or more.
        c.win();
        Gm()->GameSucceedByEveryDay();
        EXPECT_EQ(PlayerAssets::UserDiamondCount(), 10) << "type " << c.type << ": one reward only";
    }
}

TEST_F(DailyGoalTest, TheRemovalCountShowsInTheTitle) {
    GameData::Ins()->SetEveryDayByModel(2);
    LoadPlaying(1, GameModel::EveryDay);
    // A count of 0 refreshes the title without changing the total.
    Gm()->UpdateEliminateCount(0);
    EXPECT_EQ(Ui()->titleText, "过关条件: \n累计消除300球过关 已消除：0个");
    Gm()->UpdateEliminateCount(12);
    EXPECT_EQ(Ui()->titleText, "过关条件: \n累计消除300球过关 已消除：12个");
}

// The stored goal is a single removal of 10 balls. Every other goal is pushed past its limit, and
// SingleEliminateCount is never called.
TEST_F(DailyGoalTest, OtherGoalsDoNotWinOnAnotherTypesEvent) {
    GameData::Ins()->SetEveryDayByModel(1);
    LoadPlaying(1, GameModel::EveryDay);
    Gm()->UpdateGetScore(6000);
    Gm()->UpdateEliminateCount(400);
    Gm()->SingleColorCount(200);
    Gm()->SetComboNumber(12);
    Gm()->ContinuouslyEliminate();
    EXPECT_EQ(Gm()->gameState(), GameState::Playing);
}

}  // namespace
}  // namespace lp::test
