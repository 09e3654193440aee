// The whole loop as a player plays it: the lobby, level 1's start panel, a start with a prop,
// the autoplayer winning the level, "下一关", and the start panel waiting on level 2.
#include "helpers/LobbyTestEnv.h"

namespace lp::test {
namespace {

using LobbyEndToEndTest = LobbyTest;

TEST_F(LobbyEndToEndTest, WinLevelOneWithAPropAndGoOnToLevelTwo) {
    OpenLobby();
    const int goldBefore = PlayerAssets::UserGlodCount();
    PickLevel(1);
    ASSERT_TRUE(Click(Drawer() + "Prop_0"));
    ASSERT_TRUE(Click(Drawer() + "StartBtn"));
    Run(0.7f);
    ASSERT_EQ(engine->scenes().activeScene(), kGameSceneName);
    EXPECT_EQ(GameData::Ins()->GetPropSkillCountArr()[0], 0) << "the prop went into the game";
    EXPECT_EQ(PhysicalValuesPanel::KTValue(), 4);

    ASSERT_NO_FATAL_FAILURE(AutoplayWinAndBackToLobby());

    const Json s = State();
    EXPECT_EQ(s["panel"], "StartGamePanel");
    EXPECT_EQ(s["startPanel"]["selectedLevel"], 2);
    EXPECT_EQ(s["level"], 2);
    EXPECT_TRUE(Shown(LevelButton(2) + "/SelectArrow"));
    const std::vector<int> pass = GameData::Ins()->GetPassLevelArr();
    EXPECT_GE(pass[0], 1) << "stars stored";
    EXPECT_EQ(pass[1], -1) << "level 2 opened";
    EXPECT_GT(PlayerAssets::UserGlodCount(), goldBefore);
    EXPECT_EQ(s["gold"], PlayerAssets::UserGlodCount());
    EXPECT_EQ(TextAt(std::string(kTop) + "Gold/GlodText"),
              std::to_string(PlayerAssets::UserGlodCount()));
    EXPECT_EQ(PhysicalValuesPanel::KTValue(), 5) << "a win gives the point back";
    EXPECT_EQ(s["stars"], pass[0]);
}

}  // namespace
}  // namespace lp::test
