// A game from scene start to the first balls: set-up, the opening ribbon, the state machine.
#include <algorithm>

#include "helpers/GameSceneTestEnv.h"
#include "scenes/GameLaunch.h"

namespace lp::test {
namespace {

// Plays a level from the scene load through the opening wait, during which the state stays Default
// and no ball exists, to the moment chains begin to come out. A second fixture further down starts
// games through LaunchGame on the shipped resources, and checks the mode, level and props it
// selects, the requests it refuses and the ball list the automation driver reports.
class GameFlowTest : public GameSceneTest {};

TEST_F(GameFlowTest, OpeningRibbonStartsPlayAboutThreeSecondsAfterTheSceneStarts) {
    Load(1);
    EXPECT_EQ(Gm()->gameState(), GameState::Default);
    Run(2.8f);
    EXPECT_EQ(Gm()->gameState(), GameState::Default) << "nothing moves before the ribbon arrives";
    EXPECT_EQ(BallCount(0), 0);
    // Brings the total to 3.2 seconds, so play has to begin between 2.8 and 3.2 seconds after the
    // load.
    Run(0.4f);
    EXPECT_EQ(Gm()->gameState(), GameState::Playing);
    Run(1.0f);
    EXPECT_GT(BallCount(0), 3);
}

}  // namespace
}  // namespace lp::test

namespace lp::test {
namespace {

// Swaps the fixture's tables for the shipped ones, because these tests launch levels across the
// full range.
class GameLaunchTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        Resources::SetRoot(std::string(LONGPO_SOURCE_DIR) + "/resources");
    }
    // Returns a reference, so tests can write to the live selection as well as read it.
    static LevelData& Selection() { return GameData::Ins()->LevelDataIns; }
};

TEST_F(GameLaunchTest, ANumberedLevelStartsAsItsStartPanelWould) {
    // Set beforehand, so the later check shows that launching clears a prop left from an earlier
    // choice.
    Selection().Prop1 = true;
    ASSERT_TRUE(LaunchGame("level", 7));
    EXPECT_EQ(engine->scenes().activeScene(), kGameSceneName);
    EXPECT_EQ(GameData::Ins()->gameModel, GameModel::CheckPoint);
    EXPECT_EQ(Selection().m_Level, 7);
    EXPECT_FALSE(Selection().Prop1) << "no pre-game prop was chosen";
    Run(3.5f);
    EXPECT_EQ(Gm()->gameState(), GameState::Playing);
    EXPECT_EQ(Gm()->m_Level, 7);
}

TEST_F(GameLaunchTest, DailyAndEndlessPickTheirLevelsAsTheirPanelsDo) {
    const std::vector<int> endless{10, 22, 44, 60, 66};
    // The level is drawn at random, so the range is sampled by repetition. The level argument of
    // 0, refused in level mode, is accepted here because these modes pick their own.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(LaunchGame("everyday", 0));
        EXPECT_EQ(GameData::Ins()->gameModel, GameModel::EveryDay);
        EXPECT_GE(Selection().m_Level, 1);
        EXPECT_LE(Selection().m_Level, 74) << "level 75 is never the daily level";
        ASSERT_TRUE(LaunchGame("endless", 0));
        EXPECT_EQ(GameData::Ins()->gameModel, GameModel::EndLess);
        EXPECT_NE(std::find(endless.begin(), endless.end(), Selection().m_Level), endless.end());
    }
}

// 0 and 76 lie just outside the levels 1 to 75. A refusal must also leave the game scene unopened.
TEST_F(GameLaunchTest, UnknownModesAndLevelsOutOfRangeAreRefused) {
    EXPECT_FALSE(LaunchGame("level", 0));
    EXPECT_FALSE(LaunchGame("level", 76));
    EXPECT_FALSE(LaunchGame("arcade", 3));
    EXPECT_NE(engine->scenes().activeScene(), kGameSceneName);
}

TEST_F(GameLaunchTest, TheGameStateAnswerListsEveryBallOfEveryTrack) {
    ASSERT_TRUE(LaunchGame("level", 6));
    Run(5.0f);
    const Json s = Json::parse(driver.HandleLine(R"({"cmd":"game.state"})"));
    ASSERT_TRUE(s["ok"].get<bool>()) << s.dump();
    // Stops here if a track is missing, before the loop indexes both.
    ASSERT_EQ(s["tracks"].size(), 2u);
    for (int t = 0; t < 2; ++t) {
        size_t listed = 0;
        // Reset for each track but carried from one segment to the next, so progress must rise
        // strictly along the whole track; two balls at the same place would fail.
        float last = -1;
        for (const Json& seg : s["tracks"][t]["segments"])
            for (const Json& b : seg) {
                EXPECT_GT(b["progress"].get<float>(), last) << "in order from the start hole";
                last = b["progress"].get<float>();
                ++listed;
            }
        // Compared with the game's own count, so a ball left out of the answer is noticed even
        // when the order is right.
        EXPECT_EQ(listed, static_cast<size_t>(BallCount(t)));
    }
    EXPECT_EQ(s["cannon"]["slots"].size(), 2u);
    EXPECT_EQ(s["state"], "Playing");
}

}  // namespace
}  // namespace lp::test
