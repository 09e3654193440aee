// The meta-game loop as a player plays it: too little gold for a prop, gold earned in a level,
// the prop bought in the shop, the next level started with it, the prop spent and in play.
#include "helpers/LobbyTestEnv.h"
#include "lobby/ShoppingPanelWidgets.h"

namespace lp::test {
namespace {

using ShopEndToEndTest = LobbyTest;

constexpr const char* kShopRows =
    "LobbyCanvas/PopPanel/ShoppingPanel/Body/Board/ScrollView/Viewport/Content/Props/";

TEST_F(ShopEndToEndTest, GoldEarnedInALevelBuysAPropThatTheNextLevelSpends) {
    GameData::Ins()->SetPropSkillCountArr({0, 0, 0, 0, 0});
    PlayerAssets::SetUserGlodCount(950);
    OpenLobby();
    const std::string lifeRow = std::string(kShopRows) + "Row_2/";

    // 950 gold: the extra life (1000) is out of reach.
    ASSERT_TRUE(Click(std::string(kTabs) + "StoreBtn"));
    Run(0.4f);
    ASSERT_EQ(State()["panel"], ShoppingPanelWidgets::kName);
    Cmd({{"cmd", "reveal"}, {"path", lifeRow + "Prop_Lift"}});
    ASSERT_TRUE(Click(lifeRow + "Prop_Lift"));
    EXPECT_EQ(State()["lastToast"], "金币不足, 请兑换后重试");
    EXPECT_EQ(GameData::Ins()->GetPropSkillCountArr()[0], 0);

    // Level 1, won by the autoplayer, pays its gold.
    ASSERT_TRUE(Click(std::string(kTabs) + "GameBtn"));
    Run(0.4f);
    PickLevel(1);
    ASSERT_TRUE(Click(Drawer() + "StartBtn"));
    Run(0.7f);
    ASSERT_EQ(engine->scenes().activeScene(), kGameSceneName);
    ASSERT_NO_FATAL_FAILURE(AutoplayWinAndBackToLobby());
    const int earned = PlayerAssets::UserGlodCount();
    ASSERT_GE(earned, 1000) << "the level paid its gold";

    // The shop sells the extra life now (the start panel waiting on level 2 is closed first).
    ASSERT_TRUE(Click(std::string(kStart) + "Body/CloseBtn"));
    Run(0.4f);
    ASSERT_TRUE(Click(std::string(kTabs) + "StoreBtn"));
    Run(0.4f);
    Cmd({{"cmd", "reveal"}, {"path", lifeRow + "Prop_Lift"}});
    ASSERT_TRUE(Click(lifeRow + "Prop_Lift"));
    EXPECT_EQ(PlayerAssets::UserGlodCount(), earned - 1000);
    EXPECT_EQ(GameData::Ins()->GetPropSkillCountArr()[0], 1);
    EXPECT_EQ(TextAt(lifeRow + "Count"), "X1");
    const Json s = State();
    EXPECT_EQ(s["gold"], earned - 1000);
    EXPECT_EQ(s["propCounts"][0], 1);
    EXPECT_EQ(TextAt(std::string(kTop) + "Gold/GlodText"), std::to_string(earned - 1000));

    // Level 2 with the extra life: spent from the store, three more lives in play.
    ASSERT_TRUE(Click(std::string(kTabs) + "GameBtn"));
    Run(0.4f);
    PickLevel(2);
    ASSERT_TRUE(Click(Drawer() + "Prop_0"));
    ASSERT_TRUE(Click(Drawer() + "StartBtn"));
    Run(0.7f);
    ASSERT_EQ(engine->scenes().activeScene(), kGameSceneName);
    engine->Tick(kFrame);
    EXPECT_EQ(GameData::Ins()->GetPropSkillCountArr()[0], 0) << "the prop was spent";
    EXPECT_TRUE(GameData::Ins()->LevelDataIns.Prop1);
    EXPECT_EQ(Gm()->m_Level, 2);
    EXPECT_EQ(Gm()->m_LifeValue, GameData::Ins()->GetPropLevelArr()[0] + 3 + 3)
        << "three lives more than a start without it";
}

}  // namespace
}  // namespace lp::test
