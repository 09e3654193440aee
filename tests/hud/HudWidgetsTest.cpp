// The HUD as the player sees it: extra lives, the score bar's star markers and endless marks,
// the pause button's first seconds, the pause panel's switches and its restart.
#include "core/AudioSource.h"
#include "core/Image.h"
#include "core/KeyValueStore.h"
#include "core/Slider.h"
#include "helpers/HudTestEnv.h"

namespace lp::test {
namespace {

using HudWidgetsTest = HudTest;

TEST_F(HudWidgetsTest, TheLifePropsThreeExtraLivesCountDownBeforeTheMainOnes) {
    // The prop is set before loading so that the level starts with the extra lives.
    GameData::Ins()->LevelDataIns.Prop1 = true;
    LoadPlaying(1);
    const std::string extra = "GameCanvas/TopBar/ExHealthText";
    const std::string main = "GameCanvas/TopBar/HealthText";
    ASSERT_TRUE(Shown(extra));
    EXPECT_EQ(TextAt(extra), "3");
    // Three hits take the extra counter from 3 to 0 while the main one stays at 3/3.
    for (const char* left : {"2", "1", "0"}) {
        Gm()->ReducedHealth();
        EXPECT_EQ(TextAt(extra), left);
        EXPECT_EQ(TextAt(main), "3/3") << "the main lives wait while extra ones are left";
    }
    // The fourth hit finds no extra life left: the extra counter disappears and the main one drops
    // to 2/3.
    Gm()->ReducedHealth();
    EXPECT_FALSE(Shown(extra));
    EXPECT_EQ(TextAt(main), "2/3");
}

TEST_F(HudWidgetsTest, StarMarkersSitAtTheirThresholdsAndLightWithTheScore) {
    LoadPlaying(1);  // thresholds 200, 400, 800
    ASSERT_EQ(Ui()->ScoreStars.size(), 3u);
    // The star object itself is switched on and off, so the position is read from its parent, the
    // marker. The three values fit x = 266 * threshold / 800 - 66: 200 gives 0.5, 400 gives 67 and
    // 800 gives 200.
    EXPECT_NEAR(Ui()->ScoreStars[0]->transform.parent()->localPosition.x, 0.5f, 1e-3f);
    EXPECT_NEAR(Ui()->ScoreStars[1]->transform.parent()->localPosition.x, 67.0f, 1e-3f);
    EXPECT_NEAR(Ui()->ScoreStars[2]->transform.parent()->localPosition.x, 200.0f, 1e-3f)
        << "the third marker stays at the bar's full end";
    EXPECT_TRUE(Shown("GameCanvas/TopBar/ScoreBar/ScoreStars"));
    EXPECT_FALSE(Shown("GameCanvas/TopBar/ScoreBar/DifficultLines"));

    struct Case {
        int score;
        float bar;
        bool lit[3];
    };
    // The bar is the score divided by the last threshold, 800. Reaching a threshold is enough to
    // light its star: 399 lights one, 400 lights two.
    const Case cases[] = {{0, 0, {false, false, false}},
                          {399, 399 / 800.0f, {true, false, false}},
                          {400, 0.5f, {true, true, false}},
                          {800, 1, {true, true, true}}};
    for (const Case& c : cases) {
        Ui()->UpdateScoreProgress(c.score);
        EXPECT_EQ(TextAt("GameCanvas/TopBar/ScoreText"), std::to_string(c.score));
        EXPECT_FLOAT_EQ(Ui()->ScoreSlider->value(), c.bar) << c.score;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Ui()->ScoreStars[i]->activeInHierarchy(), c.lit[i])
                << c.score << " star " << i;
    }
}

TEST_F(HudWidgetsTest, EndlessShowsTheMarksOfTheTiersReachedAndNoStars) {
    LoadPlaying(1, GameModel::EndLess);
    EXPECT_FALSE(Shown("GameCanvas/TopBar/ScoreBar/ScoreStars"));
    EXPECT_FALSE(Shown("GameCanvas/TopBar/LevelBadge/LevelText"));
    EXPECT_EQ(TextAt("GameCanvas/TopBar/EveryDayText"), "无尽模式：随着分数增长游戏难度增加");
    // The tier is set by hand, ahead of the update that redraws the bar. At tier 2 the marks
    // Line_0 to Line_2 show and Line_3 to Line_5 stay hidden, so the mark of the current tier is
    // included.
    GameData::Ins()->SetDifficultyEndLess(2);
    Ui()->UpdateScoreProgress(6010);
    EXPECT_FLOAT_EQ(Ui()->ScoreSlider->value(), 0.4f);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Shown("GameCanvas/TopBar/ScoreBar/DifficultLines/Line_" + std::to_string(i)),
                  i <= 2)
            << "mark " << i;
}

TEST_F(HudWidgetsTest, ThePauseButtonDoesNothingForThreeSecondsThenOpensThePanel) {
    // Load is used rather than LoadPlaying so that the seconds can be counted from the start of
    // the scene: the first click comes at 2.0, the second at 3.1.
    Load(1);
    Run(2.0f);
    // With the state already Playing, a refused click can be put down to the button's time limit
    // and not to the game state.
    Gm()->SetGameState(GameState::Playing);  // the button's own rule, whatever the ribbon does
    ASSERT_TRUE(Click(kStopBtn));
    EXPECT_EQ(Find(std::string(kPop) + "PausePanel"), nullptr);
    EXPECT_EQ(Gm()->gameState(), GameState::Playing);
    Run(1.1f);
    ASSERT_TRUE(Click(kStopBtn));
    Run(0.3f);
    EXPECT_TRUE(Shown(std::string(kPop) + "PausePanel"));
    EXPECT_EQ(Gm()->gameState(), GameState::Stop);
    EXPECT_EQ(Cmd({{"cmd", "game.state"}})["panel"], "pause");

    // Continue takes effect within the click: the state and the missing panel are checked without
    // running another frame.
    ASSERT_TRUE(Click(std::string(kPause) + "Continue"));
    EXPECT_EQ(Gm()->gameState(), GameState::Playing);
    EXPECT_EQ(Find(std::string(kPop) + "PausePanel"), nullptr);
}

// Continue sets the state to Playing, so a panel opened over a finished run would offer a way back
// into it. The click must therefore leave Succeed as it is.
TEST_F(HudWidgetsTest, AFinishedRunCannotBePausedBackIntoPlay) {
    LoadPlaying(1);
    Gm()->SetGameState(GameState::Succeed);  // the chains roll home before the result
    ASSERT_TRUE(Click(kStopBtn));
    EXPECT_EQ(Find(std::string(kPop) + "PausePanel"), nullptr);
    EXPECT_EQ(Gm()->gameState(), GameState::Succeed);
}

TEST_F(HudWidgetsTest, EachSwitchIsStoredAndTheMusicStopsAtOnce) {
    LoadPlaying(1);
    ASSERT_TRUE(Ui()->BGMAudioSource->isPlaying());
    Run(0.5f);
    ASSERT_TRUE(Click(kStopBtn));
    Run(0.3f);
    struct Case {
        const char* row;
        const char* key;
    };
    // The row names in the panel differ from the stored keys: the Sound row, for one, is kept
    // under BGMEffSwitch.
    const Case cases[] = {
        {"Music", "BGMSoundSwitch"}, {"Sound", "BGMEffSwitch"}, {"Vibration", "VibrationSwitch"}};
    for (const Case& c : cases) {
        const std::string toggle = std::string(kPause) + c.row + "/Toggle";
        Image* offMark = Find(toggle + "/OffMark")->GetComponent<Image>();
        EXPECT_FALSE(offMark->enabled) << c.row << " starts on";
        ASSERT_TRUE(Click(toggle));
        // The stored value is inverted: 1 means switched off and 0 means on. The default of -1
        // tells a key that was never written from a stored 0.
        EXPECT_EQ(KeyValueStore::Ins().GetInt(c.key, -1), 1) << c.row;
        EXPECT_TRUE(offMark->enabled) << c.row;
        if (std::string(c.row) == "Music") {
            EXPECT_FALSE(Ui()->BGMAudioSource->isPlaying()) << "the music stops at once";
        }
    }
    // Switching back on stores 0 and restarts the music at once. The click after these checks
    // turns it off again, so that the next game has a stored "off" to read.
    ASSERT_TRUE(Click(std::string(kPause) + "Music/Toggle"));
    EXPECT_EQ(KeyValueStore::Ins().GetInt("BGMSoundSwitch", -1), 0);
    EXPECT_TRUE(Ui()->BGMAudioSource->isPlaying());
    ASSERT_TRUE(Click(std::string(kPause) + "Music/Toggle"));

    LoadPlaying(1);
    EXPECT_FALSE(Ui()->BGMAudioSource->isPlaying()) << "the next game starts silent";
    // The new game starts the pause button's waiting time afresh, so the click comes after three
    // seconds.
    Run(3.1f);
    ASSERT_TRUE(Click(kStopBtn));
    Run(0.3f);
    // The reopened panel must show the stored state, not the "on" that the switches began with.
    EXPECT_TRUE(Find(std::string(kPause) + "Music/Toggle/OffMark")->GetComponent<Image>()->enabled);
}

TEST_F(HudWidgetsTest, RestartLeavesThroughTheFadeWithTheValuesOfItsMode) {
    struct Case {
        GameModel mode;
        int callBack;
        int status;
    };
    // A CheckPoint restart hands over the level, 5, and leaves the status at -1. The other two
    // modes do the reverse: no level, and status 0.
    const Case cases[] = {
        {GameModel::CheckPoint, 5, -1}, {GameModel::EveryDay, -1, 0}, {GameModel::EndLess, -1, 0}};
    for (const Case& c : cases) {
        // Each round ends in the lobby, so the game scene is loaded again in the next mode.
        LoadPlaying(5, c.mode);
        GameData::Ins()->LevelDataIns.m_Level = 5;
        Run(0.5f);
        ASSERT_TRUE(Click(kStopBtn));
        Run(0.3f);
        ASSERT_TRUE(Click(std::string(kPause) + "Restart"));
        // The values for the lobby are checked right after the click, because they have to be in
        // place before the fade ends and the scene changes.
        EXPECT_EQ(KeyValueStore::Ins().GetString("IsNextOrRive"), "rive")
            << "the lobby reopens the level selected";
        EXPECT_EQ(GameData::Ins()->GameCallBackPara, c.callBack);
        EXPECT_EQ(GameData::Ins()->GameStatusCallBackPara, c.status);
        // The scene changes between 0.8 and 1.1 seconds after the click, so the two checks bracket
        // the end of the fade.
        Run(0.8f);
        EXPECT_EQ(engine->scenes().activeScene(), kGameSceneName) << "the fade takes a second";
        Run(0.3f);
        EXPECT_EQ(engine->scenes().activeScene(), "Scenes/LobbyScene");
    }
}

}  // namespace
}  // namespace lp::test
