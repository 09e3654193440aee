// The daily challenge and endless start panel: what each page offers by today's attempts,
// and that a won daily challenge cannot be started again by any path.
#include "helpers/LobbyTestEnv.h"
#include "scenes/GameLaunch.h"

namespace lp::test {
namespace {

using ModePanelTest = LobbyTest;

// ChallengesNumber carries three states: 0 offers the paid start, a positive count of lost
// attempts offers the video start, and -1 marks the day as won and shows the finished widgets.
// Each row expects exactly one of the three.
TEST_F(ModePanelTest, DailyPageOffersWhatTodaysAttemptsAllow) {
    struct Case {
        const char* name;
        int challenges;  // ChallengesNumber
        bool paid, video, finished;
    };
    const Case cases[] = {
        {"first attempt of the day", 0, true, false, false},
        {"after a lost attempt", 1, false, true, false},
        {"after three lost attempts", 3, false, true, false},
        {"won today", -1, false, false, true},
    };
    const std::string page = std::string(kModes) + "Bg/EveryDayUIBg/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Storing today's date keeps the lobby entry from counting as the first of the day, which
        // would reset the seeded count to 0 and turn each row into the first one.
        Store().SetString(KeyName(PlayerKey::LoginTimeByDay), "2026/12/23");
        GameData::Ins()->SetChallengesNumber(c.challenges);
        // Goal 2 is pinned because the text expected below, 300 balls, belongs to it.
        GameData::Ins()->SetEveryDayByModel(2);
        OpenLobby();
        ASSERT_TRUE(Click(std::string(kCanvas) + "EveryDayBtn"));
        Run(0.3f);
        const Json s = State();
        EXPECT_EQ(s["panel"], "everyday");
        EXPECT_EQ(s["mode"], "everyday");
        EXPECT_EQ(TextAt(page + "ContextText"), "过关条件：累计消除300球过关");
        EXPECT_EQ(Shown(page + "StartBtn"), c.paid);
        EXPECT_EQ(Shown(page + "StartAdsBtn"), c.video);
        EXPECT_EQ(Shown(page + "FinishUI"), c.finished);
        EXPECT_EQ(Shown(std::string(kModes) + "Bg/YiLingQu"), c.finished);
        EXPECT_EQ(Find(page + "FinishToggle")->GetComponent<Toggle>()->isOn(), c.finished);
        // The level is not fixed by the row, so only its range is checked: 1 to 74.
        const int level = s["level"];
        EXPECT_GE(level, 1);
        EXPECT_LE(level, 74);
        // The mode buttons: the one on screen is hidden.
        EXPECT_FALSE(Shown(std::string(kCanvas) + "EveryDayBtn"));
        EXPECT_TRUE(Shown(std::string(kCanvas) + "EndLessBtn"));
        EXPECT_TRUE(Shown(std::string(kCanvas) + "CheckPointBtn"));
        EXPECT_FALSE(Shown("LobbyCanvas/RecruitGameUI"));
        if (c.paid) {
            ASSERT_TRUE(Click(page + "StartBtn"));
            Run(0.7f);
            EXPECT_EQ(engine->scenes().activeScene(), kGameSceneName);
            EXPECT_EQ(GameData::Ins()->gameModel, GameModel::EveryDay);
            // A paid start costs one point, 5 to 4.
            EXPECT_EQ(PhysicalValuesPanel::KTValue(), 4);
            // Puts the point back, since the stored stamina carries over and the video rows expect
            // to find 5.
            SetStamina(5);
        } else if (c.video) {
            // The click alone must not change the scene; the start happens once the video is
            // reported complete.
            ASSERT_TRUE(Click(page + "StartAdsBtn"));
            EXPECT_EQ(engine->scenes().activeScene(), kLobbySceneName) << "waits for the video";
            Cmd({{"cmd", "video.complete"}});
            Run(0.7f);
            EXPECT_EQ(engine->scenes().activeScene(), kGameSceneName);
            EXPECT_TRUE(GameData::Ins()->FreeEnergy);
            // FreeEnergy marks a start won by video, which leaves the stamina at 5.
            EXPECT_EQ(PhysicalValuesPanel::KTValue(), 5);
        }
    }
}

// Hiding the button is not enough, because LoadGameScene can be called directly. The refusal
// therefore has to sit behind the button, and it must cost no stamina and leave the -1 in place.
TEST_F(ModePanelTest, AWonDailyChallengeCannotStartByAnyPath) {
    Store().SetString(KeyName(PlayerKey::LoginTimeByDay), "2026/12/23");
    GameData::Ins()->SetChallengesNumber(-1);
    OpenLobby();
    ASSERT_TRUE(Click(std::string(kCanvas) + "EveryDayBtn"));
    Run(0.3f);
    EXPECT_FALSE(Click(std::string(kModes) + "Bg/EveryDayUIBg/StartBtn"));
    // A video finished late, or any other caller.
    Lobby()->LoadGameScene(true);
    // Both values of the argument are tried, and both must be refused.
    Lobby()->LoadGameScene(false);
    // Starts that succeed are given the same 0.7 s, so still being in the lobby afterwards is a
    // refusal and not a change that has yet to happen.
    Run(0.7f);
    EXPECT_EQ(engine->scenes().activeScene(), kLobbySceneName);
    EXPECT_EQ(PhysicalValuesPanel::KTValue(), 5);
    EXPECT_EQ(State()["lastToast"], "今日挑战已完成");
    EXPECT_FALSE(SelectGame("everyday", 0)) << "nor from the command line";
    EXPECT_EQ(GameData::Ins()->ChallengesNumber(), -1);
}

// Paid starts work while fewer than three attempts are counted; from 3 on only the video start
// leads into the game. The label stops at the limit, so 5 attempts still read 3/3.
TEST_F(ModePanelTest, EndlessAllowsThreePaidGamesADayAndVideosAlways) {
    struct Case {
        int attempts;
        const char* text;
        bool paidWorks;
    };
    const std::string page = std::string(kModes) + "Bg/EndLessUIBg/";
    for (const Case c : {Case{0, "今天挑战次数0/3", true}, Case{2, "今天挑战次数2/3", true},
                         Case{3, "今天挑战次数3/3", false}, Case{5, "今天挑战次数3/3", false}}) {
        SCOPED_TRACE(c.attempts);
        // As on the daily page, today's date protects the seeded attempts from the first-entry
        // reset.
        Store().SetString(KeyName(PlayerKey::LoginTimeByDay), "2026/12/23");
        GameData::Ins()->SetChallengesNumberByEndLess(c.attempts);
        GameData::Ins()->SetHighestScoreByEndLess(12345);
        OpenLobby();
        ASSERT_TRUE(Click(std::string(kCanvas) + "EndLessBtn"));
        Run(0.3f);
        EXPECT_EQ(State()["panel"], "endless");
        EXPECT_EQ(TextAt(page + "ContextText"), c.text);
        EXPECT_EQ(TextAt(page + "BestScoreText"), "12345");
        const int level = State()["level"];
        // Endless games take their level from these five, whatever the player's progress.
        EXPECT_TRUE(level == 10 || level == 22 || level == 44 || level == 60 || level == 66);
        // The button still takes the click when no paid game is left, so only the scene tells a
        // refusal from a start.
        ASSERT_TRUE(Click(page + "StartBtn"));
        Run(0.7f);
        EXPECT_EQ(engine->scenes().activeScene() == kGameSceneName, c.paidWorks);
        if (c.paidWorks) continue;
        // The host's call count adds up over the rows, so the check uses the difference and not a
        // fixed number.
        const int videos = HostCalls("ToOnshowVideo");
        ASSERT_TRUE(Click(page + "LessStartAdsBtn"));
        EXPECT_EQ(HostCalls("ToOnshowVideo"), videos + 1);
        Cmd({{"cmd", "video.complete"}});
        Run(0.7f);
        EXPECT_EQ(engine->scenes().activeScene(), kGameSceneName);
        EXPECT_EQ(GameData::Ins()->gameModel, GameModel::EndLess);
    }
}

TEST_F(ModePanelTest, AModePropWithNoneOwnedOpensTheShopAndStaysOff) {
    // One piece of prop 1 and none of the others: Prop_1 can be switched on, while Prop_0 must
    // fall back to off and lead to the shop.
    GameData::Ins()->SetPropSkillCountArr({0, 1, 0, 0, 0});
    OpenLobby();
    ASSERT_TRUE(Click(std::string(kCanvas) + "EndLessBtn"));
    Run(0.3f);
    ASSERT_TRUE(Click(std::string(kModes) + "Bg/Prop_1"));
    // The panel reports three props, although five counts are stored.
    EXPECT_EQ(State()["modePanel"]["props"], Json::array({false, true, false}));
    ASSERT_TRUE(Click(std::string(kModes) + "Bg/Prop_0"));
    EXPECT_FALSE(Find(std::string(kModes) + "Bg/Prop_0")->GetComponent<Toggle>()->isOn());
    EXPECT_EQ(State()["lastPanelEntry"], "CreateShoppingPanel(0)");
}

// The mode buttons swap on the way back: CheckPointBtn, which led here, is hidden on the map, and
// EveryDayBtn is offered again.
TEST_F(ModePanelTest, TheLevelModeButtonBringsTheMapBack) {
    OpenLobby();
    ASSERT_TRUE(Click(std::string(kCanvas) + "EveryDayBtn"));
    Run(0.3f);
    ASSERT_TRUE(Click(std::string(kCanvas) + "CheckPointBtn"));
    Run(0.6f);
    EXPECT_EQ(State()["panel"], "map");
    EXPECT_TRUE(Shown("LobbyCanvas/StarBadge"));
    EXPECT_TRUE(Shown(std::string(kCanvas) + "EveryDayBtn"));
    EXPECT_FALSE(Shown(std::string(kCanvas) + "CheckPointBtn"));
}

}  // namespace
}  // namespace lp::test
