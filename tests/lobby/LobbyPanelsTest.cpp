// Opening pop-ups from the lobby (guards, tabs, the call each opener makes), the level start
// panel (locks, stars, props) and the paid and free starts.
#include "helpers/LobbyTestEnv.h"

namespace lp::test {
namespace {

using LobbyPanelsTest = LobbyTest;

// Clicks lobby buttons and reads from State which panel was asked for, by which call, and which
// tab is now active. A row of the opener table ties a button to its template and says whether a
// spinning wheel holds it back. Later tests go on into the start panel, where a level is picked,
// props are ticked in the drawer, and a start button leads to the game, the shop or a video. Cases
// call OpenLobby again to begin from a clean lobby, and time is run after a press because panels
// slide and scenes fade.
struct Opener {
    const char* path;       // button to click
    const char* template_;  // template the opener asks for
    bool guarded;
};

// Three different buttons ask for the same shop template; only the number in the entry call,
// checked in the next test, tells its pages apart.
const Opener kOpeners[] = {
    {"LobbyCanvas/BottomBar/Tabs/SignIn", "Prefabs/PopPrefabs/SigninWeekPanel", true},
    {"LobbyCanvas/BottomBar/Tabs/Turntable", "Prefabs/PopPrefabs/TurnTablePanel", true},
    {"LobbyCanvas/BottomBar/Tabs/UpSkill", "Prefabs/PopPrefabs/UpgradePanel", true},
    {"LobbyCanvas/BottomBar/Tabs/StoreBtn", "Prefabs/PopPrefabs/ShoppingPanel", true},
    {"LobbyCanvas/TopBar/Diamonds/BuyDismond", "Prefabs/PopPrefabs/ShoppingPanel", true},
    {"LobbyCanvas/TopBar/Stamina/AddKTValue", "Prefabs/PopPrefabs/ShoppingPanel", true},
    {"LobbyCanvas/TopBar/SetBtn", "Prefabs/PopPrefabs/SettingPanel", false},
};

// Checks the way out to each panel and the way back to the map. The shop is reached by three
// buttons, with page 0, 1 or 2 as the argument, and lights the same tab each time.
TEST_F(LobbyPanelsTest, EveryOpenerAsksForItsPanelWithItsEntryCall) {
    struct Case {
        const char* button;
        const char* entry;
        int tab;
    };
    const Case cases[] = {
        {"LobbyCanvas/BottomBar/Tabs/SignIn", "CreateSigninPanel()", 0},
        {"LobbyCanvas/BottomBar/Tabs/Turntable", "CreateTurntablePanel()", 1},
        {"LobbyCanvas/BottomBar/Tabs/UpSkill", "CreateUpgradePanel()", 3},
        {"LobbyCanvas/BottomBar/Tabs/StoreBtn", "CreateShoppingPanel(0)", 4},
        {"LobbyCanvas/TopBar/Diamonds/BuyDismond", "CreateShoppingPanel(1)", 4},
        {"LobbyCanvas/TopBar/Stamina/AddKTValue", "CreateShoppingPanel(2)", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        OpenLobby();
        ASSERT_TRUE(Click(c.button));
        const Json s = State();
        EXPECT_EQ(s["lastPanelEntry"], c.entry);
        EXPECT_EQ(s["tab"], c.tab);
        EXPECT_FALSE(Shown("LobbyCanvas/RecruitGameUI")) << "a tab hides the map";
        // Gets past the quarter second after a tab press in which another one would be ignored;
        // without it the return press might be lost.
        Run(0.3f);
        ASSERT_TRUE(Click(std::string(kTabs) + "GameBtn"));
        Run(0.6f);
        EXPECT_TRUE(Shown("LobbyCanvas/RecruitGameUI"));
        // The map counts as tab 2, the middle of the five.
        EXPECT_EQ(State()["tab"], 2);
    }
}

// Presses a second tab too early and then once more after the wait. Click reports success both
// times, since the button is hit; only the unchanged panel path and tab show that the early press
// was dropped.
TEST_F(LobbyPanelsTest, ASecondTabWithinTheClosingQuarterSecondIsIgnored) {
    OpenLobby();
    ASSERT_TRUE(Click(std::string(kTabs) + "SignIn"));
    Run(0.1f);
    ASSERT_TRUE(Click(std::string(kTabs) + "Turntable"));
    EXPECT_EQ(State()["lastPanelPath"], "Prefabs/PopPrefabs/SigninWeekPanel");
    EXPECT_EQ(State()["tab"], 0);
    Run(0.2f);  // 0.24 s have passed
    ASSERT_TRUE(Click(std::string(kTabs) + "Turntable"));
    EXPECT_EQ(State()["lastPanelPath"], "Prefabs/PopPrefabs/TurnTablePanel");
}

// Runs through all openers with the wheel marked as spinning. A guarded one must leave the last
// panel path alone, and only the settings button may ask for its template.
TEST_F(LobbyPanelsTest, WhileTheWheelSpinsOnlyTheSettingsOpen) {
    for (const Opener& o : kOpeners) {
        SCOPED_TRACE(o.path);
        OpenLobby();
        // Set after OpenLobby because it belongs to the lobby object just opened; the wheel itself
        // doesn't have to turn.
        Lobby()->IsLuckyPlaying = true;
        // Opening the lobby may already have started sounds, so only an increase after this point
        // counts as the button's own.
        const int soundsBefore = audio.started();
        ASSERT_TRUE(Click(o.path));
        EXPECT_EQ(State()["lastPanelPath"] == o.template_, !o.guarded);
        // Add stamina plays its button sound before the shop's guard.
        const bool addStamina = std::string(o.path).find("AddKTValue") != std::string::npos;
        EXPECT_EQ(audio.started() > soundsBefore, !o.guarded || addStamina);
    }
}

// With {3, 2, -1} levels 1 and 2 are passed, level 3 is open without stars, and everything from
// level 4 on is locked.
TEST_F(LobbyPanelsTest, LevelListShowsStarsLocksAndTheMapsName) {
    SetPass({3, 2, -1});
    OpenLobby();
    ASSERT_TRUE(Click(std::string(kMap) + "StartGameBtn"));
    Run(0.3f);
    EXPECT_EQ(TextAt(std::string(kStart) + "Body/Title/Text"), "上古遗迹");
    EXPECT_EQ(TextAt(LevelButton(3) + "/Text"), "上古遗迹 .第3关");
    // 3 + 2 = 5 stars out of 15 x 3 = 45 for this map; the open level adds nothing.
    EXPECT_EQ(TextAt(std::string(kStart) + "Body/Header/StarText"), "5/45");
    struct Case {
        int level;
        int stars;
        bool locked;
    };
    // Level 3 is the case to watch: no stars, yet not locked. Level 15 stands for the far end of
    // the list.
    for (const Case c : {Case{1, 3, false}, Case{2, 2, false}, Case{3, 0, false}, Case{4, 0, true},
                         Case{15, 0, true}}) {
        SCOPED_TRACE(c.level);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(Shown(LevelButton(c.level) + "/Stars/Star_" + std::to_string(j)),
                      j < c.stars);
        EXPECT_EQ(Shown(LevelButton(c.level) + "/Lock"), c.locked);
        EXPECT_EQ(Interactable(LevelButton(c.level)), !c.locked);
    }
    // The click is delivered even though the button isn't interactable; the unchanged selection
    // shows that it had no effect.
    ASSERT_TRUE(Click(LevelButton(4)));
    EXPECT_EQ(State()["startPanel"]["selectedLevel"], 0) << "a locked level does nothing";
    ASSERT_TRUE(Click(LevelButton(2)));
    Run(0.3f);
    EXPECT_EQ(State()["startPanel"]["selectedLevel"], 2);
    EXPECT_TRUE(State()["startPanel"]["drawerOpen"]);
    EXPECT_TRUE(Shown(LevelButton(2) + "/SelectArrow"));
}

// Ticking a prop only reserves it. The count goes down when the game scene is really entered, so a
// start refused for lack of stamina or a video closed early must leave all props where they were.
TEST_F(LobbyPanelsTest, PropsAreSpentOnlyWhenTheGameReallyStarts) {
    GameData::Ins()->SetPropSkillCountArr({2, 0, 1, 0, 0});
    struct Case {
        const char* name;
        int stamina;
        const char* button;
        const char* video;  // "" no video, else "video.complete" or "video.close"
        bool starts;
    };
    // Stamina 0 stops the paid start but not the video start, which depends only on the video
    // being watched to the end. The last row has stamina and needs no video.
    const Case cases[] = {
        {"paid start without stamina", 0, "StartBtn", "", false},
        {"unfinished video", 0, "StartAdsBtn", "video.close", false},
        {"watched video", 0, "StartAdsBtn", "video.complete", true},
        {"paid start", 3, "StartBtn", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that starts spends props, so the counts are put back before each one: 2 of the
        // first, none of the second, 1 of the third.
        GameData::Ins()->SetPropSkillCountArr({2, 0, 1, 0, 0});
        SetStamina(c.stamina);
        OpenLobby();
        PickLevel(1);
        ASSERT_TRUE(Click(Drawer() + "Prop_0"));
        (void)Click(Drawer() + "Prop_1");  // none owned: nothing happens
        ASSERT_TRUE(Click(Drawer() + "Prop_2"));
        // The second stays unticked because none is owned, so it can't be taken into the game.
        EXPECT_EQ(State()["startPanel"]["props"], Json::array({true, false, true}));
        ASSERT_TRUE(Click(Drawer() + c.button));
        if (*c.video) Cmd({{"cmd", c.video}});
        Run(0.7f);
        // The active scene decides what is checked next: a start has to carry the props along, a
        // refusal has to explain itself.
        const bool started = engine->scenes().activeScene() == kGameSceneName;
        EXPECT_EQ(started, c.starts);
        const std::vector<int> counts = GameData::Ins()->GetPropSkillCountArr();
        // A start takes one of each ticked prop, 2 - 1 = 1 and 1 - 1 = 0; otherwise 2 and 1
        // remain.
        EXPECT_EQ(counts[0], c.starts ? 1 : 2);
        EXPECT_EQ(counts[2], c.starts ? 0 : 1);
        if (started) {
            // The ticked props arrive in the level data as flags, in the same order as the
            // drawer's buttons.
            EXPECT_TRUE(GameData::Ins()->LevelDataIns.Prop1);
            EXPECT_FALSE(GameData::Ins()->LevelDataIns.Prop2);
            EXPECT_TRUE(GameData::Ins()->LevelDataIns.Prop3);
            EXPECT_EQ(GameData::Ins()->gameModel, GameModel::CheckPoint);
            EXPECT_EQ(Gm()->m_Level, 1);
        } else if (std::string(c.button) == "StartBtn") {
            EXPECT_EQ(State()["lastPanelEntry"], "CreateShoppingPanel(2)")
                << "no stamina: the shop's stamina page";
        }
    }
}

// Presses start twice in a row. The lobby is still there during the fade, so the second press
// could reach the button, but only one point may be taken.
TEST_F(LobbyPanelsTest, APaidStartSpendsOnePointAndStartsTheRegeneration) {
    OpenLobby();
    PickLevel(1);
    ASSERT_TRUE(Click(Drawer() + "StartBtn"));
    (void)Click(Drawer() + "StartBtn");  // a second press during the fade
    Run(0.7f);
    ASSERT_EQ(engine->scenes().activeScene(), kGameSceneName);
    // 5 - 1 = 4; a second payment would leave 3.
    EXPECT_EQ(PhysicalValuesPanel::KTValue(), 4);
    // Leaving full stamina starts the clock for the next point, and it starts at the test's fixed
    // time.
    EXPECT_EQ(StaminaStart(), kNow);
    EXPECT_FALSE(GameData::Ins()->FreeEnergy);
}

// The help sheet lies over the start panel. Closing it has to bring the start panel back as the
// current one, not the map.
TEST_F(LobbyPanelsTest, HelpSheetDropsInAndItsCloseButtonHidesIt) {
    OpenLobby();
    PickLevel(1);
    ASSERT_TRUE(Click(Drawer() + "HelpBtn"));
    Run(0.3f);
    ASSERT_TRUE(Shown("LobbyCanvas/PopPanel/PropShuoMing"));
    EXPECT_EQ(State()["panel"], "PropShuoMing");
    ASSERT_TRUE(Click("LobbyCanvas/PopPanel/PropShuoMing/Bg/Close"));
    EXPECT_FALSE(Shown("LobbyCanvas/PopPanel/PropShuoMing"));
    EXPECT_EQ(State()["panel"], "StartGamePanel");
}

// A stored next or rive makes the lobby treat its opening as a return from a game. Closing the
// start panel replaces it with quit, so opening the panel again starts with no level chosen.
TEST_F(LobbyPanelsTest, ClosingTheStartPanelForgetsHowTheLastGameEnded) {
    Store().SetString("IsNextOrRive", "next");
    OpenLobby();
    ASSERT_TRUE(Click(std::string(kMap) + "StartGameBtn"));
    Run(0.3f);
    ASSERT_TRUE(Click(std::string(kStart) + "Body/CloseBtn"));
    Run(0.3f);
    EXPECT_EQ(Store().GetString("IsNextOrRive"), "quit");
    EXPECT_TRUE(Shown("LobbyCanvas/RecruitGameUI"));
    ASSERT_TRUE(Click(std::string(kMap) + "StartGameBtn"));
    Run(0.3f);
    // No level is picked for the player this time, unlike after a real return by next.
    EXPECT_EQ(State()["startPanel"]["selectedLevel"], 0);
    EXPECT_EQ(Store().GetString("IsNextOrRive"), "");
}

}  // namespace
}  // namespace lp::test
