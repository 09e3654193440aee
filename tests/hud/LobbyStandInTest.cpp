// The whole loop through the lobby stand-in: a game hands back what the lobby should open,
// the stand-in starts it, and each of its buttons starts its mode.
#include "helpers/HudTestEnv.h"
#include "scenes/PlaceholderLobby.h"

namespace lp::test {
namespace {

using LobbyStandInTest = HudTest;

TEST_F(LobbyStandInTest, NextFromAWonLevelContinuesWithTheLevelAfterIt) {
    LoadPlaying(5);
    Ui()->GameUISucceed(500, 1, 100);
    Run(0.3f);
    ASSERT_TRUE(Click(std::string(kResult) + "Succeed/next"));
    Run(1.1f);
    ASSERT_EQ(engine->scenes().activeScene(), kLobbySceneName);
    EXPECT_EQ(PlaceholderLobbyNextLevel(), 6);
    Run(0.7f);  // the lobby fades in
    ASSERT_TRUE(Click("LobbyCanvas/Continue"));
    EXPECT_EQ(engine->scenes().activeScene(), kGameSceneName);
    Run(0.1f);
    EXPECT_EQ(GameData::Ins()->gameModel, GameModel::CheckPoint);
    EXPECT_EQ(Gm()->m_Level, 6);
}

TEST_F(LobbyStandInTest, EachButtonStartsItsMode) {
    struct Case {
        const char* button;
        GameModel mode;
    };
    for (const Case& c :
         {Case{"EveryDay", GameModel::EveryDay}, Case{"EndLess", GameModel::EndLess},
          Case{"Continue", GameModel::CheckPoint}}) {
        engine->scenes().LoadSceneNow(kLobbySceneName);
        // The same wait as after a real return to the lobby: the buttons are pressed once it has
        // faded in.
        Run(0.7f);
        ASSERT_TRUE(Click(std::string("LobbyCanvas/") + c.button)) << c.button;
        EXPECT_EQ(engine->scenes().activeScene(), kGameSceneName) << c.button;
        EXPECT_EQ(GameData::Ins()->gameModel, c.mode) << c.button;
    }
}

TEST_F(LobbyStandInTest, EverythingFitsOnPortraitTallAndSquarishScreens) {
    for (Vec2 screen : {Vec2{540, 960}, Vec2{540, 1170}, Vec2{600, 800}}) {
        // The size is set before the scene loads, so the lobby is built for this screen and not
        // resized from the last one.
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        engine->scenes().LoadSceneNow(kLobbySceneName);
        engine->Tick(kFrame);
        for (const char* w : {"Title", "Notice", "Info", "Continue", "EveryDay", "EndLess", "Exit"})
            EXPECT_EQ(OffCanvas(std::string("LobbyCanvas/") + w), "");
    }
}

}  // namespace
}  // namespace lp::test
