// The meta-game panels inside the lobby: each tab and top-bar button opens its panel (the shop
// on the page it names), the panels talk back to the lobby (currency texts, toasts, the red
// point, the music, the wheel's guard), and a start without stamina opens the stamina page.
#include "core/AudioSource.h"
#include "helpers/LobbyTestEnv.h"
#include "lobby/RotaryTablePanel.h"
#include "lobby/ShoppingPanel.h"
#include "lobby/SigninWeekPanelWidgets.h"
#include "lobby/TurnTablePanelWidgets.h"

namespace lp::test {
namespace {

using LobbyMetaPanelsTest = LobbyTest;

// Ends in a slash so that a panel name can be appended directly.
constexpr const char* kLobbyPop = "LobbyCanvas/PopPanel/";

// The three shop buttons open the same panel and differ only in the page: 0 from the tab, 1 from
// the diamonds, 2 from the stamina.
TEST_F(LobbyMetaPanelsTest, EachButtonOpensItsPanelOnItsPage) {
    struct Case {
        const char* button;
        const char* panel;
        int shopPage;  ///< -1 not the shop
    };
    const Case cases[] = {
        {"BottomBar/Tabs/SignIn", "SigninWeekPanel", -1},
        {"BottomBar/Tabs/Turntable", "TurnTablePanel", -1},
        {"BottomBar/Tabs/UpSkill", "UpgradePanel", -1},
        {"BottomBar/Tabs/StoreBtn", "ShoppingPanel", 0},
        {"TopBar/Diamonds/BuyDismond", "ShoppingPanel", 1},
        {"TopBar/Stamina/AddKTValue", "ShoppingPanel", 2},
        {"TopBar/SetBtn", "SettingPanel", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Reopening the lobby for each row keeps the panel of the row before out of the result.
        OpenLobby();
        ASSERT_TRUE(Click(std::string(kCanvas) + c.button));
        Run(0.4f);
        const Json s = State();
        EXPECT_EQ(s["panel"], c.panel);
        if (c.shopPage >= 0) {
            EXPECT_EQ(s["shop"]["firstPage"], c.shopPage);
        }
        // The panel slid in and its close button is in reach.
        GameObject* body = Find(std::string(kLobbyPop) + c.panel + "/Body");
        ASSERT_NE(body, nullptr);
        // The 0.4 s run above lets the slide end; a body still on its way would be off centre.
        EXPECT_NEAR(body->transform.position().x, 0.0f, 1e-3);
    }
}

// The purchase costs 50 of the 60 diamonds, so the second one fails with 10 left. The lobby is not
// reopened in between, so the new gold text shows that the shop updated the top bar itself.
TEST_F(LobbyMetaPanelsTest, PurchasesRefreshTheLobbysCurrencyTextsAndToastThere) {
    PlayerAssets::SetUserDiamondCount(60);
    OpenLobby();
    ASSERT_TRUE(Click(std::string(kTop) + "Diamonds/BuyDismond"));
    Run(0.4f);
    const std::string gold3 =
        std::string(kLobbyPop) +
        "ShoppingPanel/Body/Board/ScrollView/Viewport/Content/Gold/Row_2/Gold_3";
    ASSERT_TRUE(Click(gold3));
    EXPECT_EQ(TextAt(std::string(kTop) + "Gold/GlodText"), "5500");
    EXPECT_EQ(State()["diamonds"], 10);
    // Closes the award of the first purchase before the same row is pressed again.
    ASSERT_TRUE(Click(std::string(kLobbyPop) + "ShoppingPanel/Body/AwardGoldPanel/CloseBtn"));
    ASSERT_TRUE(Click(gold3));
    EXPECT_EQ(State()["lastToast"], "钻石不足, 请获取后重试");
    EXPECT_TRUE(Shown("LobbyCanvas/ShowLogPanel"));
}

// Two flags cover a draw. RotaryTablePanel's isOnClickPlaying falls when the highlight stops,
// while the lobby's IsLuckyPlaying holds until the award is closed, and only then does a tab open
// its panel again.
TEST_F(LobbyMetaPanelsTest, AWheelDrawBlocksTheTabsUntilItsAwardIsClosed) {
    namespace W = TurnTablePanelWidgets;
    OpenLobby();
    ASSERT_TRUE(Click(std::string(kTabs) + "Turntable"));
    Run(0.4f);
    const std::string wheel = std::string(kLobbyPop) + W::kName + "/";
    ASSERT_TRUE(Click(wheel + W::kDrawByAds));
    EXPECT_TRUE(State()["wheel"]["drawing"]);
    // The tab still takes the click, so the guard shows only in the panel staying the same.
    ASSERT_TRUE(Click(std::string(kTabs) + "StoreBtn"));
    EXPECT_EQ(State()["panel"], W::kName) << "guarded while the highlight runs";
    // The frame limit turns a highlight that does not stop into a failed check below instead of an
    // endless loop.
    for (int i = 0; i < 1200 && RotaryTablePanel::Ins()->isOnClickPlaying; ++i)
        engine->Tick(kFrame);
    Json s = State();
    EXPECT_FALSE(s["wheel"]["drawing"]);
    EXPECT_TRUE(s["wheel"]["awardShown"]);
    EXPECT_TRUE(s["wheel"]["freeDrawUsed"]);
    // The highlight must come to rest on the prize that is paid out.
    EXPECT_EQ(s["wheel"]["haloIndex"], s["wheel"]["rewardIndex"]);
    EXPECT_TRUE(Lobby()->IsLuckyPlaying);
    ASSERT_TRUE(Click(wheel + W::kAwardClose));
    EXPECT_FALSE(Lobby()->IsLuckyPlaying);
    ASSERT_TRUE(Click(std::string(kTabs) + "StoreBtn"));
    Run(0.4f);
    EXPECT_EQ(State()["panel"], "ShoppingPanel");
}

// Days count from Monday as 0, so Wednesday is 2. Signing today also changes the earlier days:
// Monday goes from "missed" to "makeUp", while Thursday stays "future".
TEST_F(LobbyMetaPanelsTest, SigningTodayClearsTheTabsRedPoint) {
    namespace D = SigninWeekPanelWidgets;
    OpenLobby();
    const std::string redPoint = std::string(kTabs) + "SignIn/RedPoint";
    ASSERT_TRUE(Shown(redPoint));
    ASSERT_TRUE(Click(std::string(kTabs) + "SignIn"));
    Run(0.4f);
    Json week = State()["signIn"];
    EXPECT_EQ(week["today"], 2) << "2026-12-23 is a Wednesday";
    EXPECT_EQ(week["days"][2], "today");
    EXPECT_EQ(week["days"][0], "missed");
    ASSERT_TRUE(Click(std::string(kLobbyPop) + D::kName + "/" + D::kDays + "/Day_2"));
    // The point goes out right after the click, without another lobby entry.
    EXPECT_FALSE(Shown(redPoint));
    week = State()["signIn"];
    EXPECT_EQ(week["record"], Json::array({2}));
    EXPECT_EQ(week["days"][0], "makeUp");
    EXPECT_EQ(week["days"][3], "future");
    EXPECT_EQ(TextAt(std::string(kTop) + "Gold/GlodText"), "300");
}

TEST_F(LobbyMetaPanelsTest, TheMusicSwitchStopsAndRestartsTheLobbyMusic) {
    OpenLobby();
    // The pointer is kept across both clicks, which works because the lobby is not reopened in
    // between.
    AudioSource* music = Lobby()->BGMAudioSource;
    ASSERT_TRUE(music->isPlaying());
    ASSERT_TRUE(Click(std::string(kTop) + "SetBtn"));
    Run(0.4f);
    const std::string musicSwitch =
        std::string(kLobbyPop) + "SettingPanel/Body/Board/Switches/Music/Switch";
    // The same switch is pressed twice: the first press stores 1 and stops the source, the second
    // stores 0 and starts it again.
    ASSERT_TRUE(Click(musicSwitch));
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(GameData::Ins()->SoundBGMSwitch(), 1);
    ASSERT_TRUE(Click(musicSwitch));
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(GameData::Ins()->SoundBGMSwitch(), 0);
}

// 5000 gold does not cover this upgrade, so the click leads to shop page 1, the one BuyDismond
// opens too.
TEST_F(LobbyMetaPanelsTest, AnUpgradeShortOfGoldOpensTheShopsGoldPage) {
    PlayerAssets::SetUserGlodCount(5000);
    OpenLobby();
    ASSERT_TRUE(Click(std::string(kTabs) + "UpSkill"));
    Run(0.4f);
    ASSERT_TRUE(Click(std::string(kLobbyPop) + "UpgradePanel/Body/Board/Skills/Skill_1/UpSkill_1"));
    Run(0.4f);
    const Json s = State();
    EXPECT_EQ(s["panel"], "ShoppingPanel");
    EXPECT_EQ(s["shop"]["firstPage"], 1);
    EXPECT_EQ(s["tab"], 4);
    // The failed attempt must not raise a level.
    EXPECT_EQ(s["skillLevels"], Json::array({0, 0, 0, 0, 0}));
}

// With 0 points the start button stays usable but leads to shop page 2, as AddKTValue does, and
// the scene does not change.
TEST_F(LobbyMetaPanelsTest, AStartWithoutStaminaOpensTheStaminaPage) {
    SetStamina(0);
    OpenLobby();
    PickLevel(1);
    ASSERT_TRUE(Click(Drawer() + "StartBtn"));
    Run(0.4f);
    const Json s = State();
    EXPECT_EQ(engine->scenes().activeScene(), kLobbySceneName);
    EXPECT_EQ(s["panel"], "ShoppingPanel");
    EXPECT_EQ(s["shop"]["firstPage"], 2);
}

}  // namespace
}  // namespace lp::test
