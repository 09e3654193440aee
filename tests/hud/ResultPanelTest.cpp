// The end of a run through its panels, pressed as a player would: the revive offer (diamonds,
// video watched or closed, once a run), the failure page, the success page with its record
// mark and video gold, the values the lobby gets back, and the daily and endless end panels.
#include <algorithm>

#include "core/AudioBackend.h"
#include "core/Button.h"
#include "core/KeyValueStore.h"
#include "helpers/HudTestEnv.h"
#include "services/Android_SDkManager.h"

namespace lp::test {
namespace {

using ResultPanelTest = HudTest;

// Plays run endings on the loaded game scene: a loss, a win or a direct call on the UI opens a
// panel, a click on a widget path answers it, and Run moves game time past slides, counting and
// fades. The outcome is read from widget texts, stored player values and the game state. A lost
// checkpoint level goes through the revive offer before the failure page, while daily and endless
// runs end on a panel of their own. Tests that need a given balance or best score set it before
// LoadPlaying.
const std::string kRevivePage = std::string(HudTest::kResult) + "Failed/RevivePage/";
const std::string kFailPage = std::string(HudTest::kResult) + "Failed/FailPage/";
const std::string kSuccess = std::string(HudTest::kResult) + "Succeed/";

TEST_F(ResultPanelTest, ReviveByDiamondsNeedsThirty) {
    struct Case {
        int diamonds;
        bool revived;
        int left;
    };
    // Both sides of the price: 45 leaves 45 - 30 = 15, exactly 30 is enough and leaves 0, and 29
    // is refused with nothing taken.
    for (const Case& c :
         {Case{45, true, 15}, Case{30, true, 0}, Case{29, false, 29}, Case{10, false, 10}}) {
        PlayerAssets::SetUserDiamondCount(c.diamonds);
        LoadPlaying(1);
        GameOver();
        ASSERT_TRUE(Shown(kRevivePage + "diamond"));
        ASSERT_TRUE(Click(kRevivePage + "diamond"));
        EXPECT_EQ(PlayerAssets::UserDiamondCount(), c.left) << c.diamonds;
        // A paid revive first enters Revive, not Playing; a refused one leaves the run in Stop,
        // where the open offer holds it.
        EXPECT_EQ(Gm()->gameState(), c.revived ? GameState::Revive : GameState::Stop) << c.diamonds;
        EXPECT_EQ(Shown(kRevivePage + "diamond"), !c.revived) << "too few: the offer stays open";
        // Too few says so, for a second.
        EXPECT_EQ(Ui()->lastLog2, c.revived ? "" : "钻石不足, 请获取后重试") << c.diamonds;
        EXPECT_EQ(Shown("GameCanvas/ShowLogPanel2"), !c.revived) << c.diamonds;
        // Longer than the message's second, so it is gone before the next case loads.
        Run(1.1f);
        EXPECT_FALSE(Shown("GameCanvas/ShowLogPanel2"));
    }
}

// Presses the same button twice: the first video is closed early, the second runs to its end. The
// failed attempt must not use up the offer, or the second press would have nothing to click.
TEST_F(ResultPanelTest, ReviveByVideoOnlyWhenTheVideoWasWatchedToTheEnd) {
    LoadPlaying(1);
    GameOver();
    ASSERT_TRUE(Click(kRevivePage + "advert"));
    // The press only asks the host for a video; the revive has to wait for the host's answer.
    EXPECT_EQ(HostCalls("ToOnshowVideo"), 1);
    EXPECT_TRUE(Cmd({{"cmd", "game.state"}})["video"].get<bool>());
    EXPECT_FALSE(Click(kRevivePage + "close")) << "the video covers the panel";
    EXPECT_TRUE(Cmd({{"cmd", "video.close"}})["overlay"].get<bool>());
    // Gives a late reward time to arrive, so the unchanged Stop state means that none is coming.
    Run(1.0f);
    EXPECT_EQ(Gm()->gameState(), GameState::Stop) << "a closed video revives nothing";
    EXPECT_TRUE(Shown(kRevivePage + "advert"));

    ASSERT_TRUE(Click(kRevivePage + "advert"));
    // No command ends this video: the host's own timer does, and the extra 0.1 s carries the run
    // past that moment.
    Run(DesktopHostActivity::kVideoSeconds + 0.1f);  // watched to the end
    EXPECT_FALSE(DesktopHostActivity::IsVideoShowing());
    EXPECT_EQ(Gm()->gameState(), GameState::Revive);
    // Success removes the whole panel from the pop-up parent, not just the revive page.
    EXPECT_EQ(Find(std::string(kPop) + "GameOverPanel"), nullptr);
    EXPECT_EQ(TextAt("GameCanvas/TopBar/HealthText"), "3/3");
}

// Two losses in one run. The first offer is paid for with diamonds, and the second loss must go
// straight to the failure page although 30 diamonds, enough for another revive, are still there.
TEST_F(ResultPanelTest, OneOfferPerRunThenTheFailurePageWithItsValues) {
    PlayerAssets::SetUserDiamondCount(60);
    // A stored best well above the 370 scored below, so the two texts on the failure page can't be
    // mixed up unnoticed.
    GameData::Ins()->SetPassScore(1, 1234);
    LoadPlaying(1);
    GameOver();
    ASSERT_TRUE(Click(kRevivePage + "diamond"));
    // Waits out the Revive state; the run has to be Playing again before it can score and be lost
    // a second time.
    Run(1.1f);
    ASSERT_EQ(Gm()->gameState(), GameState::Playing);
    Gm()->UpdateGetScore(370);
    GameOver();
    EXPECT_FALSE(Shown(kRevivePage + "diamond")) << "no second offer";
    ASSERT_TRUE(Shown(kFailPage + "quit"));
    EXPECT_EQ(Gm()->gameState(), GameState::Failed);
    EXPECT_EQ(TextAt(kFailPage + "ScoreText"), "370");
    EXPECT_EQ(TextAt(kFailPage + "ScoreText"), TextAt("GameCanvas/TopBar/ScoreText"));
    EXPECT_EQ(TextAt(kFailPage + "BestScoreText"), "1234");
    // 60 - 30 = 30: one revive was paid for, and the second loss took nothing.
    EXPECT_EQ(PlayerAssets::UserDiamondCount(), 30);
}

TEST_F(ResultPanelTest, ClosingTheOfferFailsTheRun) {
    LoadPlaying(1);
    GameOver();
    ASSERT_TRUE(Click(kRevivePage + "close"));
    EXPECT_EQ(Gm()->gameState(), GameState::Failed);
    EXPECT_TRUE(Shown(kFailPage + "rive"));
    EXPECT_FALSE(Shown(kRevivePage + "close"));
    // The failed status is already set by closing the offer, before a button of the failure page
    // is pressed.
    EXPECT_EQ(GameData::Ins()->GameStatusCallBackPara, -1);
}

// Compares a first result with one below the stored best. The record mark, the best score text and
// the stored score must agree in both cases.
TEST_F(ResultPanelTest, TheSuccessPageShowsStarsScoresGoldAndANewRecordOnlyWhenBeaten) {
    struct Case {
        int storedBest;
        int score;
        bool record;
        const char* bestText;
    };
    // With 0 stored, 650 is a record and becomes the best text; with 9000 stored, 650 leaves the
    // text, the mark and the stored score as they were.
    for (const Case& c : {Case{0, 650, true, "650"}, Case{9000, 650, false, "9000"}}) {
        GameData::Ins()->SetPassScore(1, c.storedBest);
        LoadPlaying(1);
        Ui()->GameUISucceed(c.score, 2, 480);
        Run(2.5f);  // the page has counted up and shown its stars
        EXPECT_EQ(Shown(kSuccess + "RecordBest"), c.record) << c.storedBest;
        EXPECT_EQ(TextAt(kSuccess + "ScoreText"), std::to_string(c.score));
        EXPECT_EQ(TextAt(kSuccess + "BestScoreText"), c.bestText);
        EXPECT_EQ(TextAt(kSuccess + "GoldText"), "480");
        // The store keeps the larger of the two: max(0, 650) = 650 and max(9000, 650) = 9000.
        EXPECT_EQ(GameData::Ins()->GetPassScore(1), std::max(c.storedBest, c.score));
        // Two stars were won, so Star_0 and Star_1 show and Star_2 stays hidden.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Shown(kSuccess + "Stars/Star_" + std::to_string(i)), i < 2) << "star " << i;
    }
}

/// The HUD's sounds, heard through a recording backend (it outlives the engine).
class WinPageTest : public HudTest {
protected:
    // The base SetUp comes first, because it provides the engine that the backend is attached to.
    void SetUp() override {
        HudTest::SetUp();
        engine->SetAudioBackend(&audio);
    }
    // Counts exact matches of the clip path since the backend was attached, so a test that wants
    // only its own sounds subtracts an earlier count.
    int Played(const std::string& clip) const {
        return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), clip));
    }
    RecordingAudioBackend audio;
};

// Stops the page at three moments, 0.5 s, 1.2 s and 2.7 s after it opens, and checks what has and
// hasn't appeared yet. This pins the order of score, stars and gold, which a look at the finished
// page could not.
TEST_F(WinPageTest, TheScoreCountsUpThenTheStarsDropOneByOneWithTheirSoundThenTheGold) {
    LoadPlaying(1);
    // Taken before the page opens, so star sounds from loading the level are not counted as the
    // page's own.
    const int starsBefore = Played("Audio/UI/Star");
    Ui()->GameUISucceed(650, 3, 480);
    Run(0.5f);
    const int counting = std::stoi(TextAt(kSuccess + "ScoreText"));
    // Above zero shows that counting has begun, below 650 that the page doesn't jump to the final
    // value. An exact number would tie the test to the frame step.
    EXPECT_GT(counting, 0);
    EXPECT_LT(counting, 650) << "still counting";
    EXPECT_FALSE(Shown(kSuccess + "Stars/Star_0"));
    // Gold waits for its turn: it still reads 0 while the score is counting.
    EXPECT_EQ(TextAt(kSuccess + "GoldText"), "0");
    Run(0.7f);  // 1.2 s: counted, the first star in
    EXPECT_EQ(TextAt(kSuccess + "ScoreText"), "650");
    EXPECT_TRUE(Shown(kSuccess + "Stars/Star_0"));
    EXPECT_FALSE(Shown(kSuccess + "Stars/Star_1"));
    EXPECT_EQ(Played("Audio/UI/Star") - starsBefore, 1);
    // 2.7 s in all, by which time the other two stars have dropped and the gold has been counted.
    Run(1.5f);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shown(kSuccess + "Stars/Star_" + std::to_string(i)));
    EXPECT_EQ(Played("Audio/UI/Star") - starsBefore, 3) << "one sound a star";
    EXPECT_EQ(TextAt(kSuccess + "GoldText"), "480");
    // The coin sound belongs to the gold as a whole, not to a star or a counting step.
    EXPECT_EQ(Played("Audio/UI/Coin"), 1);
}

// Follows the four ways back from level 5 and checks the three values left for the lobby: the
// button's name, the level to open and how the run ended. They are read straight after the press,
// before the scene changes.
TEST_F(ResultPanelTest, TheLobbyButtonsHandBackWhatTheLobbyShouldOpen) {
    struct Case {
        bool won;
        const char* button;
        const char* stored;
        int callBack;
        int status;
    };
    // From level 5, next hands back 5 + 1 = 6, rive hands back 5 again, and quit hands back -1 for
    // no level. Status 1 from the win and -1 from the failure survive next and rive; quit
    // overwrites the failure with 0.
    const Case cases[] = {{true, "next", "next", 6, 1},
                          {true, "rive", "rive", 5, 1},
                          {false, "rive", "rive", 5, -1},
                          {false, "quit", "quit", -1, 0}};
    for (const Case& c : cases) {
        LoadPlaying(5);
        KeyValueStore::Ins().SetString("IsNextOrRive", "");
        if (c.won) {
            GameData::Ins()->GameStatusCallBackPara = 1;  // as a won level sets it
            Ui()->GameUISucceed(500, 1, 100);
        } else {
            GameOver();
            // The failure page lies behind the revive offer, so the offer has to be closed before
            // rive or quit can be pressed.
            ASSERT_TRUE(Click(kRevivePage + "close"));
        }
        Run(0.3f);
        // Both pages have a button named rive; the prefix picks the one on the page that is open.
        ASSERT_TRUE(Click((c.won ? kSuccess : kFailPage) + c.button)) << c.button;
        EXPECT_EQ(KeyValueStore::Ins().GetString("IsNextOrRive"), c.stored);
        EXPECT_EQ(GameData::Ins()->GameCallBackPara, c.callBack) << c.button;
        EXPECT_EQ(GameData::Ins()->GameStatusCallBackPara, c.status) << c.button;
        Run(1.1f);
        EXPECT_EQ(engine->scenes().activeScene(), "Scenes/LobbyScene");
    }
}

// Calls the two handlers directly with a name that neither of them knows, which no click could do.
// The revive handler must leave the offer alone; the lobby handler may close the panel but must
// neither change scene nor touch the stored button name.
TEST_F(ResultPanelTest, UnknownButtonNamesOnlyCloseTheResultPanelOrDoNothing) {
    LoadPlaying(5);
    KeyValueStore::Ins().SetString("IsNextOrRive", "keep");
    GameOver();
    Ui()->ReviveGameByName("share");
    Run(0.1f);
    EXPECT_TRUE(Shown(kRevivePage + "diamond")) << "the offer stays";
    EXPECT_EQ(Gm()->gameState(), GameState::Stop);
    Ui()->BackLobbyByName("share");
    // As long as a real return to the lobby takes, so a scene change started by mistake would have
    // happened by now.
    Run(1.2f);
    EXPECT_EQ(Find(std::string(kPop) + "GameOverPanel"), nullptr);
    EXPECT_EQ(engine->scenes().activeScene(), kGameSceneName) << "no way back to the lobby";
    // A marker that no button writes, so finding it again proves that nothing was stored.
    EXPECT_EQ(KeyValueStore::Ins().GetString("IsNextOrRive"), "keep");
}

// Takes two panels. On the first the video is closed early, which pays nothing and still uses up
// the button; on the second it is watched and pays exactly once.
TEST_F(ResultPanelTest, VideoGoldIsPaidOncePerPanelAndOnlyForAWatchedVideo) {
    PlayerAssets::SetUserGlodCount(100);
    LoadPlaying(1);
    Ui()->GameUISucceed(500, 1, 0);
    Run(0.3f);
    const std::string watch = kSuccess + "WatchAds";
    ASSERT_TRUE(Click(watch));
    Cmd({{"cmd", "video.close"}});
    // The click itself still lands, as ASSERT_TRUE shows; that the press has no effect is seen
    // from the video count, which stays at 1.
    ASSERT_TRUE(Click(watch));
    EXPECT_EQ(HostCalls("ToOnshowVideo"), 1) << "the button went unclickable with the first press";
    EXPECT_EQ(PlayerAssets::UserGlodCount(), 100);

    // Loading the level again brings a new panel, and with it a button that can be pressed once
    // more.
    LoadPlaying(1);
    Ui()->GameUISucceed(500, 1, 0);
    Run(0.3f);
    ASSERT_TRUE(Click(watch));
    Cmd({{"cmd", "video.complete"}});
    // 100 + 1500 = 1600. The 100 is still whole because the closed video paid nothing.
    EXPECT_EQ(PlayerAssets::UserGlodCount(), 1600);
    EXPECT_FALSE(Shown(watch));
    EXPECT_TRUE(Shown("GameCanvas/ShowLogPanel"));
    EXPECT_EQ(TextAt("GameCanvas/ShowLogPanel/Text"), "恭喜获得1500金币");
    // A second completion with no new press: the reward must be gone after its first use, or this
    // would pay 1500 again.
    Cmd({{"cmd", "video.complete"}});
    EXPECT_EQ(PlayerAssets::UserGlodCount(), 1600) << "the reward cleared itself";
    Run(0.3f);  // the toast slides in
    ASSERT_TRUE(Click("GameCanvas/ShowLogPanel/SureBtn"));
    EXPECT_FALSE(Shown("GameCanvas/ShowLogPanel"));
}

// The diamonds are paid by the win itself, the gold only by the video. Checking both balances at
// each stage shows that neither payment sets off the other.
TEST_F(ResultPanelTest, ADailyWinPaysTenDiamondsBeforeAnyPress) {
    PlayerAssets::SetUserDiamondCount(5);
    PlayerAssets::SetUserGlodCount(0);
    GameData::Ins()->SetEveryDayByModel(3);
    LoadPlaying(1, GameModel::EveryDay);
    Gm()->GameSucceedByEveryDay();
    // 5 + 10 = 15, read before any time has passed, so the payment can't depend on the panel's
    // animation or on a button.
    EXPECT_EQ(PlayerAssets::UserDiamondCount(), 15);
    Run(0.3f);
    const std::string daily = std::string(kEnd) + "Succeed/EveryDayUI/";
    EXPECT_TRUE(Shown(daily + "AwardText"));
    // Daily and endless results share one end panel, so the other mode's part has to be hidden.
    EXPECT_FALSE(Shown(std::string(kEnd) + "Succeed/EndLessUI"));
    EXPECT_EQ(TextAt(daily + "AwardText"), "+10");
    EXPECT_EQ(TextAt(daily + "ContextText"), "过关条件: 累计达到5000分过关");
    ASSERT_TRUE(Click(std::string(kEnd) + "Succeed/WatchAds"));
    Cmd({{"cmd", "video.complete"}});
    EXPECT_EQ(PlayerAssets::UserGlodCount(), 1500);
    EXPECT_FALSE(Shown(std::string(kEnd) + "Succeed/WatchAds"));
    // Still 15: watching the video doesn't pay the daily diamonds a second time.
    EXPECT_EQ(PlayerAssets::UserDiamondCount(), 15);
}

// Ends an endless run once for each tier and checks that the tier's own reward is paid and that
// the others stay at zero. Tier 0 is the odd case: it shows the failure side and pays nothing.
TEST_F(ResultPanelTest, EndlessPaysTheRewardOfItsTierAboveThreeThousand) {
    struct Case {
        int score;
        int tier;
        int award;  ///< award picture shown, -1 none
        int gold, diamonds, lifeProps, meteors;
    };
    // Scores sit 10 points above the tier steps, while the first row sits exactly on 3000 and is
    // still tier 0. For example 10010 is tier 3, which shows Award_2 and pays 2500 gold, and 14010
    // is tier 4, which shows Award_3 and pays 25 diamonds.
    const Case cases[] = {{3000, 0, -1, 0, 0, 0, 0},  {3010, 1, 0, 0, 0, 1, 0},
                          {6010, 2, 1, 0, 0, 0, 1},   {10010, 3, 2, 2500, 0, 0, 0},
                          {14010, 4, 3, 0, 25, 0, 0}, {20010, 5, 4, 0, 50, 0, 0}};
    for (const Case& c : cases) {
        // Every balance starts from zero, so what is read after the run is the reward alone. The
        // record is reset too, or a higher score from an earlier case could hide the record mark.
        PlayerAssets::SetUserGlodCount(0);
        PlayerAssets::SetUserDiamondCount(0);
        GameData::Ins()->SetPropSkillCountArr({0, 0, 0, 0, 0});
        GameData::Ins()->SetHighestScoreByEndLess(0);
        LoadPlaying(1, GameModel::EndLess);
        Gm()->totalScore = c.score;
        // Score and tier are set by hand and have to match, since no play takes place here that
        // would raise the tier along with the score.
        GameData::Ins()->SetDifficultyEndLess(c.tier);
        GameOver();
        const std::vector<int> props = GameData::Ins()->GetPropSkillCountArr();
        EXPECT_EQ(PlayerAssets::UserGlodCount(), c.gold) << c.score;
        EXPECT_EQ(PlayerAssets::UserDiamondCount(), c.diamonds) << c.score;
        // Slot 0 holds the life prop and slot 4 the meteor; the Huo count on the HUD further down
        // must show the same number as slot 4.
        EXPECT_EQ(props[0], c.lifeProps) << c.score;
        EXPECT_EQ(props[4], c.meteors) << c.score;
        if (c.award < 0) {
            EXPECT_TRUE(Shown(std::string(kEnd) + "Failed/ContextTextEnd")) << c.score;
            EXPECT_FALSE(Shown(std::string(kEnd) + "Failed/ContextTextEvery"));
            EXPECT_FALSE(Shown(std::string(kEnd) + "Succeed"));
            EXPECT_EQ(GameData::Ins()->HighestScoreByEndLess(), 0)
                << "a failed run keeps no record";
            // Tier 0 has no success page, so the checks below don't apply to it.
            continue;
        }
        const std::string ui = std::string(kEnd) + "Succeed/EndLessUI/";
        EXPECT_EQ(TextAt(ui + "ScoreText"), std::to_string(c.score));
        EXPECT_EQ(TextAt(ui + "BestScoreText"), std::to_string(c.score));
        EXPECT_TRUE(Shown(ui + "RecordBest"));
        // Exactly one picture may show, the tier's own: for 6010 that is Award_1, with the other
        // four hidden.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Shown(ui + "Award/Award_" + std::to_string(i)), i == c.award)
                << c.score << " award " << i;
        EXPECT_EQ(TextAt("GameCanvas/Skills/Huo/Count"), std::to_string(c.meteors))
            << "the skill counts are refreshed";
    }
}

// Leaving by the end panel's back button hands back no level (-1) and a neutral status (0),
// although the run was lost. The lobby gets the same two values as after quit on the failure page.
TEST_F(ResultPanelTest, LeavingTheEndPanelIsAPlainExit) {
    LoadPlaying(1, GameModel::EveryDay);
    GameOver();
    EXPECT_TRUE(Shown(std::string(kEnd) + "Failed/ContextTextEvery"));
    EXPECT_EQ(TextAt(std::string(kEnd) + "Failed/ContextTextEvery"),
              "过关条件: \n" + GameData::Ins()->GetTitleByEveryDay());
    ASSERT_TRUE(Click(std::string(kEnd) + "Failed/BackBtn"));
    EXPECT_EQ(GameData::Ins()->GameCallBackPara, -1);
    EXPECT_EQ(GameData::Ins()->GameStatusCallBackPara, 0);
    Run(1.1f);
    EXPECT_EQ(engine->scenes().activeScene(), "Scenes/LobbyScene");
}

// Opens each kind of panel on each screen shape and looks for parts that reach beyond the canvas.
// Boards are checked together with the titles, badges and close buttons at their edges, because
// those leave the screen first.
TEST_F(ResultPanelTest, EveryPanelFitsOnPortraitTallAndSquarishScreens) {
    const std::string pause = kPause;
    const std::string end = std::string(kEnd) + "Succeed/";
    struct Panel {
        GameModel mode;
        // A plain function pointer is enough because the lambdas capture nothing; one that
        // captured a local would no longer convert.
        void (*open)();
        std::vector<std::string> parts;  ///< boards and what sticks out of them
    };
    const Panel panels[] = {
        {GameModel::CheckPoint,
         [] { Ui()->InitPausePanel(); },
         {pause + "Title", pause + "Badge", pause + "Restart", pause + "Continue"}},
        {GameModel::CheckPoint,
         [] { Ui()->GameUISucceed(500, 3, 100); },
         {kSuccess + "Decor/Title", kSuccess + "RecordBest", kSuccess + "rive", kSuccess + "next"}},
        {GameModel::CheckPoint,
         [] { Ui()->GameUIFailed(); },
         {kRevivePage + "Title", kRevivePage + "close", kRevivePage + "advert"}},
        {GameModel::EndLess,
         [] { Ui()->SuccessByEndLess(3010); },
         {end + "Frame", end + "EndLessUI/Title", end + "BackBtn"}},
    };
    for (Vec2 screen : {Vec2{540, 960}, Vec2{540, 1170}, Vec2{600, 800}}) {
        // Set before LoadPlaying, so the canvas and the panel are both made for this size.
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        for (const Panel& p : panels) {
            LoadPlaying(1, p.mode);
            p.open();
            Run(0.3f);  // slid in
            for (const std::string& part : p.parts)
                EXPECT_EQ(OffCanvas(part), "") << screen.x << "x" << screen.y;
        }
    }
}

}  // namespace
}  // namespace lp::test
