// The lobby's map area: the star badge and page texts from the pass array, the locks, the
// carousel's limits and the swipe.
#include "helpers/LobbyTestEnv.h"

namespace lp::test {
namespace {

using LobbyMapTest = LobbyTest;

// Opens the lobby on a chosen pass array and reads what the map area makes of it, through widget
// texts, visibility and the State report. The array holds one entry per level reached: stars for a
// passed level and -1 for the open one, with 15 levels to a map and five maps. From it follow the
// star totals, the locks and which stops can be pressed. The carousel tests move between pages by
// buttons, direct calls and pointer events, and wait for the slide before looking. SetPass and
// stored values must come before OpenLobby, which reads them.
TEST_F(LobbyMapTest, AFreshInstallShowsTheFirstMapOpenAndTheRestLocked) {
    OpenLobby();
    EXPECT_EQ(TextAt("LobbyCanvas/StarBadge/Starext"), "0/0");
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Shown(Page(k) + "/Lock"), k > 0) << k;
        const Color tint = Find(Page(k))->GetComponent<Image>()->color;
        // A locked map is recognisable by its tint as well as by its lock: only the open one is
        // drawn in plain white.
        EXPECT_EQ(tint == Color::White(), k == 0) << k;
    }
    // Page 0 is the first, so there is nothing to go back to. Next works even though the following
    // maps are locked, since locked maps may be looked at.
    EXPECT_FALSE(Interactable(std::string(kMap) + "PrevMap"));
    EXPECT_TRUE(Interactable(std::string(kMap) + "NextMap"));
    EXPECT_TRUE(Interactable(std::string(kMap) + "StartGameBtn"));
    EXPECT_EQ(TextAt(std::string(kTop) + "Stamina/KTValueText"), "5/5");
    EXPECT_FALSE(Shown(std::string(kTop) + "Stamina/KTRectTime"));
    EXPECT_TRUE(Shown(std::string(kTabs) + "SignIn/RedPoint")) << "never signed in";
    // Level 1 waits as the open stop, the others are locked.
    EXPECT_TRUE(Shown(Page(0) + "/Stops/Stop_1/Open"));
    EXPECT_TRUE(Shown(Page(0) + "/Stops/Stop_2/Locked"));
    EXPECT_EQ(TextAt(std::string(kMap) + "MapTitle/Text"), "上古遗迹");
}

// Works out badge, page texts and last open map from the pass array, including both ends: only a
// few levels passed, and nothing left to open.
TEST_F(LobbyMapTest, StarsAndLocksFollowThePassArray) {
    struct Case {
        const char* name;
        std::vector<int> pass;
        const char* badge;
        const char* page0Stars;
        const char* page0Passed;
        int lock;
    };
    std::vector<int> map0(15, 3);
    map0.push_back(-1);  // level 16 is the frontier
    // The badge counts against passed levels only: 3 + 2 + 1 = 6 of 3 x 3 = 9, and 74 x 2 = 148 of
    // 74 x 3 = 222. A page counts against its whole map, 15 x 3 = 45. The -1 entry adds to
    // neither. The lock is the map of the open level: index 15 / 15 = map 1. With all 75 passed
    // there is no open level, and the last map, 4, remains.
    const Case cases[] = {
        {"three passed", {3, 2, 1, -1}, "6/9", "6/45", "3/15", 0},
        {"frontier on map 1", map0, "45/45", "45/45", "15/15", 1},
        {"every level passed", std::vector<int>(75, 3), "225/225", "45/45", "15/15", 4},
        {"last level open",
         [] {
             std::vector<int> p(74, 2);
             p.push_back(-1);
             return p;
         }(),
         "148/222", "30/45", "15/15", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPass(c.pass);
        OpenLobby();
        EXPECT_EQ(TextAt("LobbyCanvas/StarBadge/Starext"), c.badge);
        EXPECT_EQ(TextAt(Page(0) + "/Info/StarText"), c.page0Stars);
        EXPECT_EQ(TextAt(Page(0) + "/Info/PassedText"), c.page0Passed);
        EXPECT_EQ(State()["unlockedPage"], c.lock);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(Shown(Page(k) + "/Lock"), k > c.lock) << k;
    }
}

// Fifteen passed levels open map 1, so one step right the start button works and a second step
// right, on map 2, it doesn't.
TEST_F(LobbyMapTest, StartButtonIsDeadOnALockedPage) {
    std::vector<int> pass(15, 3);
    pass.push_back(-1);
    SetPass(pass);
    OpenLobby();
    for (int page : {1, 2}) {
        ASSERT_TRUE(Click(std::string(kMap) + "NextMap"));
        // Lets the slide finish before the page and its button are read.
        Run(0.6f);
        EXPECT_EQ(State()["mapPage"], page);
        EXPECT_EQ(Interactable(std::string(kMap) + "StartGameBtn"), page <= 1) << page;
    }
}

TEST_F(LobbyMapTest, CarouselStopsAtBothEndsAndRemembersThePage) {
    OpenLobby();
    // Six steps for four possible moves, made by direct calls because the button goes dead at the
    // last page. The two extra steps must change nothing.
    for (int i = 0; i < 6; ++i) Lobby()->SelectMapBtn(1);
    Run(0.6f);
    EXPECT_EQ(Lobby()->seleceMapIndex, 4);
    EXPECT_EQ(Store().GetInt("mapindex"), 4);
    EXPECT_FALSE(Interactable(std::string(kMap) + "NextMap"));
    // Pages are 620 units apart and the parent moves left, so page 4 stands at -2480.
    EXPECT_FLOAT_EQ(Lobby()->MapParentTrans->localPosition.x, -4 * 620.0f);
    EXPECT_EQ(TextAt(std::string(kMap) + "MapTitle/Text"), "沼泽森林");
    OpenLobby();  // the page is read back when the lobby opens again
    EXPECT_EQ(Lobby()->seleceMapIndex, 4);
    // Again two steps more than needed, this time against the first page.
    for (int i = 0; i < 6; ++i) Lobby()->SelectMapBtn(-1);
    Run(0.6f);
    EXPECT_EQ(Lobby()->seleceMapIndex, 0);
    EXPECT_FALSE(Interactable(std::string(kMap) + "PrevMap"));
    EXPECT_FLOAT_EQ(Lobby()->MapParentTrans->localPosition.x, 0.0f);
}

// A swipe of a finger over the carousel: down, a few moves, up (screen pixels, 540 x 960, so
// 0.75 pixels per canvas unit).
TEST_F(LobbyMapTest, SwipeTurnsThePageButATapOrAWobbleDoesNot) {
    struct Case {
        const char* name;
        std::vector<float> moves;  // x offsets from the press, in pixels
        int page;                  // page after the swipe, from page 2
    };
    // Distance from press to release decides, not the farthest point: the wobble reaches 25 pixels
    // but ends at 2. The short drag ends at 24 pixels, or 24 / 0.75 = 32 canvas units, and still
    // doesn't count; the swipes end at 200 pixels, about 267 units. A finger moving left brings
    // the next page.
    const Case cases[] = {
        {"swipe left", {-40, -120, -200}, 3},
        {"swipe right", {40, 120, 200}, 1},
        {"tap", {}, 2},
        {"wobble back to the start", {20, 25, 2}, 2},
        {"short drag", {15, 24}, 2},
    };
    // All maps are open, so no lock can be the reason why a page doesn't turn.
    SetPass(std::vector<int>(75, 3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lobby reads its page from the store when it opens, so each case starts from page 2,
        // with room to turn either way.
        Store().SetInt("mapindex", 2);
        OpenLobby();
        // The middle of the 540 x 960 screen, so the press lands on the carousel.
        const float x0 = 270, y = 480;
        Cmd({{"cmd", "pointer"}, {"action", "down"}, {"x", x0}, {"y", y}});
        for (float dx : c.moves)
            Cmd({{"cmd", "pointer"}, {"action", "move"}, {"x", x0 + dx}, {"y", y}});
        // The finger lifts where it last was; for a tap that is the point of the press.
        const float end = c.moves.empty() ? 0 : c.moves.back();
        Cmd({{"cmd", "pointer"}, {"action", "up"}, {"x", x0 + end}, {"y", y}});
        Run(0.6f);
        EXPECT_EQ(State()["mapPage"], c.page);
    }
}

}  // namespace
}  // namespace lp::test

namespace lp::test {
namespace {

// With {3, 2, -1} level 3 is the open one, so level 4 is refused and leaves the map in place,
// while level 2, already passed, can be chosen again.
TEST_F(LobbyMapTest, TappingALevelStopOpensItsStartPanelWithItChosen) {
    SetPass({3, 2, -1});
    OpenLobby();
    ASSERT_TRUE(Click(Page(0) + "/Stops/Stop_4"));
    EXPECT_EQ(State()["lastToast"], "通关前一关后解锁") << "a locked level only says so";
    EXPECT_EQ(State()["panel"], "map");
    ASSERT_TRUE(Click(Page(0) + "/Stops/Stop_2"));
    Run(0.3f);
    const Json s = State();
    EXPECT_EQ(s["panel"], "StartGamePanel");
    EXPECT_EQ(s["startPanel"]["selectedLevel"], 2);
    EXPECT_TRUE(s["startPanel"]["drawerOpen"]);
}

}  // namespace
}  // namespace lp::test
