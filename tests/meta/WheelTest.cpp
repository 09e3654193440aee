// The lucky wheel: the weighted draw, the free draw once a day, the gold draw's price, the
// video draw with its cooldown, a draw that ignores the buttons until it stops, and the prize
// granted as the award panel opens.
#include "core/Button.h"
#include "core/Image.h"
#include "foundation/CommandMethod.h"
#include "helpers/MetaPanelTestEnv.h"
#include "lobby/LobbyLink.h"
#include "lobby/RotaryTablePanel.h"

namespace lp::test {
namespace {

class WheelTest : public MetaPanelTest {
protected:
    static constexpr const char* kBoard = "PopCanvas/PopPanelTrans/TurnTablePanel/Body/Board/";
    static constexpr const char* kAward = "PopCanvas/PopPanelTrans/TurnTablePanel/Body/AwardPanel/";

    RotaryTablePanel* Open() {
        Load(RotaryTablePanel::kPath);
        RotaryTablePanel::Ins()->CreateTurntablePanel();
        Run(0.3f);
        return RotaryTablePanel::Ins();
    }
    /// Runs until the highlight has stopped on the drawn sector (at most 20 s).
    void RunUntilStopped() {
        for (int i = 0; i < 1200 && RotaryTablePanel::Ins()->isOnClickPlaying; ++i)
            engine->Tick(kFrame);
    }
    std::string AdsLabel() { return TextAt(std::string(kBoard) + "DrawByAdsBtn/TimeText"); }
    bool VideoIconShown() { return Shown(std::string(kBoard) + "DrawByAdsBtn/VideoIcon"); }
};

TEST_F(WheelTest, TheDrawFollowsTheWeightsAndTheLastSectorNeverWins) {
    const std::vector<int> weights = RotaryTablePanel().awardRandomArr;
    ASSERT_EQ(weights.size(), 9u);
    std::array<int, RotaryTablePanel::kSectorCount> wins{};
    constexpr int kDraws = 90000;
    for (int i = 0; i < kDraws; ++i) ++wins[CommandMethod::Rand(weights)];
    EXPECT_EQ(wins[9], 0);
    // Expected share of each sector: its weight of 90.
    const int expected[9] = {20, 10, 5, 10, 5, 10, 10, 10, 10};
    for (int s = 0; s < 9; ++s)
        EXPECT_NEAR(wins[s] / static_cast<double>(kDraws), expected[s] / 90.0, 0.006)
            << "sector " << s;
}

TEST_F(WheelTest, OneFreeDrawADayThenTheVideo) {
    Open();
    EXPECT_EQ(AdsLabel(), "x1");
    EXPECT_FALSE(VideoIconShown());
    ASSERT_TRUE(Click(std::string(kBoard) + "DrawByAdsBtn"));
    EXPECT_EQ(HostCalls("ToOnshowVideo"), 0) << "today's draw is free";
    EXPECT_EQ(KeyValueStore::Ins().GetString("LuckyDrawLastCheckTime"), "2026/12/23");
    EXPECT_EQ(AdsLabel(), "");
    RunUntilStopped();
    EXPECT_TRUE(VideoIconShown());
    ASSERT_TRUE(Click(std::string(kAward) + "CloseBtn"));

    ASSERT_TRUE(Click(std::string(kBoard) + "DrawByAdsBtn"));
    EXPECT_EQ(HostCalls("ToOnshowVideo"), 1) << "the next draw asks for a video";
    EXPECT_FALSE(RotaryTablePanel::Ins()->isOnClickPlaying);
    WatchVideo();
    EXPECT_TRUE(RotaryTablePanel::Ins()->isOnClickPlaying);
    EXPECT_TRUE(KeyValueStore::Ins().HasKey("WatchAdsRotaryTime"));
    EXPECT_EQ(AdsLabel(), "00:01");
    EXPECT_FALSE(Find(std::string(kBoard) + "DrawByAdsBtn")->GetComponent<Button>()->interactable);
    Run(1.1f);
    EXPECT_FALSE(KeyValueStore::Ins().HasKey("WatchAdsRotaryTime"));
    EXPECT_EQ(AdsLabel(), "");
    RunUntilStopped();

    // A new day: the free draw is back on the next opening.
    Clock::Advance(kDay);
    Open();
    EXPECT_EQ(AdsLabel(), "x1");
    EXPECT_FALSE(VideoIconShown());
}

TEST_F(WheelTest, TheGoldDrawCosts1500) {
    struct Case {
        int gold;
        bool draws;
    };
    for (const Case c : {Case{1499, false}, Case{1500, true}}) {
        SCOPED_TRACE(c.gold);
        PlayerAssets::SetUserGlodCount(c.gold);
        Open();
        Log::StartCapture();
        ASSERT_TRUE(Click(std::string(kBoard) + "DrawByDisBtn"));
        EXPECT_EQ(RotaryTablePanel::Ins()->isOnClickPlaying, c.draws);
        EXPECT_EQ(Gold(), c.draws ? 0 : 1499);
        EXPECT_EQ(LastToast(), c.draws ? "" : "金币不足");
        EXPECT_EQ(LobbyLink::IsLuckyPlaying(), c.draws);
        RunUntilStopped();
    }
}

TEST_F(WheelTest, ButtonsAreIgnoredWhileTheHighlightRuns) {
    PlayerAssets::SetUserGlodCount(5000);
    Open();
    ASSERT_TRUE(Click(std::string(kBoard) + "DrawByDisBtn"));
    Run(1.0f);
    const int goldDuringDraw = Gold();
    ASSERT_TRUE(Click(std::string(kBoard) + "DrawByDisBtn"));
    ASSERT_TRUE(Click(std::string(kBoard) + "DrawByAdsBtn"));
    ASSERT_TRUE(Click(std::string(kBoard) + "CloseBtn"));
    Run(0.5f);
    EXPECT_EQ(Gold(), goldDuringDraw);
    EXPECT_FALSE(KeyValueStore::Ins().HasKey("LuckyDrawLastCheckTime"))
        << "the free draw is still there";
    EXPECT_TRUE(Shown("PopCanvas/PopPanelTrans/TurnTablePanel")) << "close does nothing";
    EXPECT_TRUE(RotaryTablePanel::Ins()->isOnClickPlaying);
}

// The spin takes its time (speeding up and holding for 2.7 s, slowing down for 1.5 s, then up
// to a turn at the slowest step), then the highlight stops on the drawn sector and its prize is
// granted before the award is closed.
TEST_F(WheelTest, TheHighlightStopsOnTheDrawnSectorAndItsPrizeIsGrantedAtOnce) {
    struct Prize {
        int gold, diamonds, prop;
    };
    const Prize prizes[9] = {{500, 0, -1}, {1500, 0, -1}, {2500, 0, -1}, {0, 10, -1}, {0, 30, -1},
                             {0, 0, 0},    {0, 0, 1},     {0, 0, 2},     {0, 0, 3}};
    std::set<int> seen;
    for (int draw = 0; draw < 12; ++draw) {
        PlayerAssets::SetUserGlodCount(1500);
        PlayerAssets::SetUserDiamondCount(0);
        GameData::Ins()->SetPropSkillCountArr({0, 0, 0, 0, 0});
        RotaryTablePanel* wheel = Open();
        ASSERT_TRUE(Click(std::string(kBoard) + "DrawByDisBtn"));
        const int drawn = wheel->rewardIndex;
        ASSERT_TRUE(wheel->isOnClickPlaying) << draw;
        seen.insert(drawn);
        Run(4.0f);
        EXPECT_TRUE(wheel->isOnClickPlaying) << "still spinning after 4 s";
        RunUntilStopped();
        ASSERT_FALSE(wheel->isOnClickPlaying);
        EXPECT_EQ(wheel->haloIndex, drawn);
        // The lit sector is the drawn one.
        for (int s = 0; s < RotaryTablePanel::kSectorCount; ++s)
            EXPECT_EQ(wheel->rewardTransArr[s]->sprite == wheel->RotaryBgSprites[1], s == drawn);
        EXPECT_TRUE(
            Shown(std::string(kAward) + "Content/AwardGroup/Award_" + std::to_string(drawn)));
        const Prize& p = prizes[drawn];
        EXPECT_EQ(Gold(), p.gold);
        EXPECT_EQ(Diamonds(), p.diamonds);
        for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(Props()[slot], slot == p.prop ? 1 : 0);
        EXPECT_TRUE(LobbyLink::IsLuckyPlaying()) << "blocked until the award is closed";
        ASSERT_TRUE(Click(std::string(kAward) + "CloseBtn"));
        EXPECT_FALSE(LobbyLink::IsLuckyPlaying());
        EXPECT_FALSE(Shown(std::string(kAward)));
    }
    EXPECT_GT(seen.size(), 4u);
}

}  // namespace
}  // namespace lp::test
