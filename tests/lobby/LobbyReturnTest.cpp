// Coming back from a game: the start panel reopens on the level the game named, the lobby
// interstitial gate keeps its time, and the first entry of a day resets the daily counters.
#include "core/Log.h"
#include "helpers/LobbyTestEnv.h"

namespace lp::test {
namespace {

using LobbyReturnTest = LobbyTest;

// Every row follows the same steps: seed what a game leaves behind, open the lobby, then read the
// result through State(). The rows with a panel show the split into maps of 15 levels, which
// matches map = (level - 1) / 15: level 14 gives map 0 and level 16 gives map 1. No panel is
// expected for a callback of -1, nor for 75 or 76, whichever of "next" and "rive" is stored.
TEST_F(LobbyReturnTest, StartPanelReopensOnTheLevelTheGameNamed) {
    struct Case {
        const char* name;
        const char* how;  // stored "IsNextOrRive"
        int played;       // level just played
        int back;         // GameCallBackPara
        bool panel;
        int map;
        int selected;  // 0 none
        // The expected offset follows the level's place inside its map, 110 units a row: level 3
        // gives 330 and level 7 gives 770. It is held at both ends: place 1 gives 0, which is why
        // level 16 also gives 0, and level 14 stops at 1320 instead of 1540.
        float columnY;
    };
    const Case cases[] = {
        {"next from 5", "next", 5, 6, true, 0, 6, 660},
        {"next from 15 crosses to map 1", "next", 15, 16, true, 1, 16, 0},
        {"play 7 again", "rive", 7, 7, true, 0, 7, 770},
        {"play 1 again", "rive", 1, 1, true, 0, 1, 0},
        {"play 3 again", "rive", 3, 3, true, 0, 3, 330},
        {"play 14 again", "rive", 14, 14, true, 0, 14, 1320},
        {"back to the lobby", "quit", 9, -1, false, 0, 0, 0},
        {"play 75 again opens no panel", "rive", 75, 75, false, 0, 0, 0},
        {"next from 74 opens no panel", "next", 74, 75, false, 0, 0, 0},
        {"next after the last level", "next", 75, 76, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store and GameData outlive one pass of the loop, so each row seeds its inputs again.
        // With an entry for each of the 75 levels, the rows differ only in what the game handed
        // back.
        SetPass(std::vector<int>(75, 2));
        Store().SetString("IsNextOrRive", c.how);
        GameData::Ins()->LevelDataIns.m_Level = c.played;
        GameData::Ins()->GameCallBackPara = c.back;
        OpenLobby();
        const Json s = State();
        EXPECT_EQ(s["panel"], c.panel ? "StartGamePanel" : "map");
        // Without a start panel the row's map, selected and columnY are mere fillers, so they are
        // not compared.
        if (!c.panel) continue;
        EXPECT_EQ(s["startPanel"]["map"], c.map);
        EXPECT_EQ(s["startPanel"]["selectedLevel"], c.selected);
        EXPECT_EQ(s["level"], c.selected);
        EXPECT_TRUE(s["startPanel"]["drawerOpen"]);
        EXPECT_FLOAT_EQ(StartingLevelPanel::Ins()->LevelTransParent->localPosition.y, c.columnY);
        EXPECT_EQ(s["mapPage"], c.map) << "the carousel follows the level";
        EXPECT_EQ(Store().GetString("IsNextOrRive"), c.how) << "kept until the next game";
    }
}

// Restart in the pause panel goes through the lobby: the game scene closes, the start panel comes
// back on level 5, and a press on StartBtn is still needed before that level runs again.
TEST_F(LobbyReturnTest, PauseRestartReopensTheSameLevelReadyToStart) {
    GameData::Ins()->SetPassLevelStar({3, 3, 3, 3, -1});
    LoadPlaying(5);
    ASSERT_TRUE(Click(kStopBtn));
    Run(0.3f);
    ASSERT_TRUE(Click(std::string(kPause) + "Restart"));
    Run(1.2f);
    // Stops here on failure, because the clicks below address lobby widgets.
    ASSERT_EQ(engine->scenes().activeScene(), kLobbySceneName);
    Run(0.5f);
    const Json s = State();
    EXPECT_EQ(s["panel"], "StartGamePanel");
    EXPECT_EQ(s["startPanel"]["selectedLevel"], 5);
    ASSERT_TRUE(Click(Drawer() + "StartBtn"));
    Run(0.7f);
    EXPECT_EQ(engine->scenes().activeScene(), kGameSceneName);
    EXPECT_EQ(Gm()->m_Level, 5);
}

// The gate counts as open when the stored time is rewritten to the current one. A time stored 30 s
// ago blocks under the default 60 s but passes under an online interval of 20 s or 10 s. An
// unreadable interval falls back to 60 s, and an unreadable stored time counts as due. A callback
// of -1 keeps the gate shut even with nothing stored.
TEST_F(LobbyReturnTest, InterstitialGateKeepsItsTimeAtMostOncePerInterval) {
    const std::string key = KeyName(PlayerKey::LobbyPlaqueTime);
    struct Case {
        const char* name;
        const char* stored;  // "" none
        const char* online;  // "" none
        int back;            // GameCallBackPara
        bool recorded;
    };
    // The table keeps only the c_str() pointers of these two strings, so they must outlive it and
    // stay unchanged.
    const std::string recent = std::to_string(kNow - 30);
    const std::string older = std::to_string(kNow - 61);
    const Case cases[] = {
        {"first return", "", "", 5, true},
        {"within the default 60 s", recent.c_str(), "", 5, false},
        {"after 61 s", older.c_str(), "", 5, true},
        {"online interval 20 s", recent.c_str(), "20", 5, true},
        {"online value not a number: default", recent.c_str(), "soon", 5, false},
        {"stored time not a number", "yesterday", "", 5, true},
        {"no game to return to", "", "", -1, false},
        {"last level", recent.c_str(), "10", 76, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier row may have recorded a time, so "none" has to remove the key rather than
        // leave it alone.
        if (*c.stored)
            Store().SetString(key, c.stored);
        else
            Store().DeleteKey(key);
        GameData::Ins()->OnLineParam.clear();
        if (*c.online) GameData::Ins()->OnLineParam["LobbyPlaqueTime"] = c.online;
        GameData::Ins()->GameCallBackPara = c.back;
        GameData::Ins()->SoundBGMSwitch();
        OpenLobby();
        // None of the seeded values equals kNow, so equality proves that this very entry wrote the
        // key.
        EXPECT_EQ(Store().GetString(key) == std::to_string(kNow), c.recorded);
        // The music is applied whatever the gate read.
        EXPECT_TRUE(Lobby()->BGMAudioSource->isPlaying());
    }
}

// The switch is inverted: 1 means the music is off, 0 means it plays.
TEST_F(LobbyReturnTest, MusicSwitchOffStopsTheLobbyMusic) {
    GameData::Ins()->SetSoundBGMSwitch(1);
    GameData::Ins()->GameCallBackPara = 3;
    OpenLobby();
    EXPECT_FALSE(Lobby()->BGMAudioSource->isPlaying());
}

TEST_F(LobbyReturnTest, FirstEntryOfADayResetsTheDailyCounters) {
    GameData& data = *GameData::Ins();
    data.SetChallengesNumber(-1);
    data.SetChallengesNumberByEndLess(3);
    // The stored day is one before the test clock's, which makes the next entry the first of its
    // day. The counters are seeded with -1 and 3 so that a reset to 0 can be told from no change.
    Store().SetString(KeyName(PlayerKey::LoginTimeByDay), "2026/12/22");
    OpenLobby();
    EXPECT_EQ(Store().GetString(KeyName(PlayerKey::LoginTimeByDay)), "2026/12/23");
    EXPECT_EQ(data.ChallengesNumber(), 0);
    EXPECT_EQ(data.ChallengesNumberByEndLess(), 0);
    // Later the same day nothing is reset.
    data.SetChallengesNumber(-1);
    // The stored day now matches the clock, so the -1 must survive this entry.
    OpenLobby();
    EXPECT_EQ(data.ChallengesNumber(), -1);
    // Over many days every goal of the day turns up, goal 4 with a colour.
    std::set<int> goals;
    for (int day = 0; day < 60; ++day) {
        // A full day per pass makes each entry a first entry again, which picks a new goal.
        Clock::Advance(24 * 3600);
        OpenLobby();
        const int goal = data.EveryDayByModel();
        ASSERT_GE(goal, 0);
        ASSERT_LE(goal, 4);
        goals.insert(goal);
        // The colour is only checked for goal 4, where it must lie in 0 to 5.
        if (goal == 4) {
            EXPECT_GE(data.EveryDayByColor(), 0);
            EXPECT_LE(data.EveryDayByColor(), 5);
        }
    }
    // With each goal held to 0..4 above, five distinct values mean that none was left out.
    EXPECT_EQ(goals.size(), 5u);
}

// The point depends on whether the last sign-in date equals the clock's date: the same date hides
// it, the day before shows it.
TEST_F(LobbyReturnTest, SignInRedPointShowsUntilSignedToday) {
    Store().SetString(KeyName(PlayerKey::SigninLastCheckTime), "2026/12/23");
    OpenLobby();
    EXPECT_FALSE(Shown(std::string(kTabs) + "SignIn/RedPoint"));
    Store().SetString(KeyName(PlayerKey::SigninLastCheckTime), "2026/12/22");
    OpenLobby();
    EXPECT_TRUE(Shown(std::string(kTabs) + "SignIn/RedPoint"));
}

}  // namespace
}  // namespace lp::test
