// The skill upgrade (costs, the strict gold rule, the top level), the settings (switches
// stored under the pause panel's keys, the two web pages) and the rating panel.
#include "core/Image.h"
#include "core/Toggle.h"
#include "foundation/PlayerKey.h"
#include "helpers/MetaPanelTestEnv.h"
#include "lobby/GoodReputationPanel.h"
#include "lobby/SettingPanel.h"
#include "lobby/UpgradePanel.h"
#include "scenes/art/ColourMarkArt.h"
#include "services/QNGoodReputationSDK_IOS.h"

namespace lp::test {
namespace {

// These tests open the skill upgrade, settings and rating panels, click their controls and check
// what reaches the stored data, the log and the recorded page openings. Each fixture has an Open
// helper that loads its panel, creates it and runs 0.3 s before the test touches it, and small
// path builders that keep the node names in one place. Calling Open again within a test rebuilds
// the view from stored data, which is how the tests show that a change was saved and not just
// drawn.
class UpgradeTest : public MetaPanelTest {
protected:
    static constexpr const char* kList = "PopCanvas/PopPanelTrans/UpgradePanel/Body/Board/Skills/";
    void Open() {
        Load(UpgradePanel::kPath);
        UpgradePanel::Ins()->CreateUpgradePanel();
        Run(0.3f);
    }
    // The path ends in a slash, so callers append a child's name directly.
    static std::string Row(int slot) {
        return std::string(kList) + "Skill_" + std::to_string(slot) + "/";
    }
    static std::string Button(int slot) { return Row(slot) + "UpSkill_" + std::to_string(slot); }
    static std::string Cost(int slot) { return TextAt(Button(slot) + "/Text"); }
    static float Bar(int slot) {
        return Find(Row(slot) + "Bar/Fill")->GetComponent<Image>()->fillAmount;
    }
};

TEST_F(UpgradeTest, ANewPlayerSeesEveryBarEmptyAtLevelZero) {
    Open();
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(TextAt(Row(slot) + "Level"), "LV.0");
        // The price at level n is 5000 << n, so level 0 costs 5000.
        EXPECT_EQ(Cost(slot), "5000");
        EXPECT_EQ(Bar(slot), 0.0f);
    }
}

TEST_F(UpgradeTest, CostsDoubleEachLevelAndNeedStrictlyMoreGold) {
    struct Case {
        int level;
        int gold;
        bool upgrades;
        const char* costAfter;
    };
    // The pairs sit on either side of the price: at level 3 it is 5000 << 3 = 40000, so 40001 gold
    // upgrades and 40000 does not. At level 7 even 1000000 gold buys nothing, although the label
    // still shows 5000 << 7 = 640000.
    const Case cases[] = {
        {3, 40001, true, "80000"}, {3, 40000, false, "40000"},  {0, 5001, true, "10000"},
        {0, 5000, false, "5000"},  {6, 320001, true, "640000"}, {7, 1000000, false, "640000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.gold));
        // Only slot 2 gets a level; the other zeros let the later comparison show that the click
        // raised no other skill.
        GameData::Ins()->SetPropLevelArr({0, 0, c.level, 0, 0});
        PlayerAssets::SetUserGlodCount(c.gold);
        Open();
        // Started after the panel is open and again for each case, so that a shop line logged by
        // {3, 40000} cannot count for {0, 5001}.
        Log::StartCapture();
        ASSERT_TRUE(Click(Button(2)));
        const int levelAfter = c.upgrades ? c.level + 1 : c.level;
        EXPECT_EQ(GameData::Ins()->GetPropLevelArr(), (std::vector<int>{0, 0, levelAfter, 0, 0}));
        // The price is that of the level before the click: from 40001 gold at level 3, 40000 is
        // taken and 1 is left.
        EXPECT_EQ(Gold(), c.upgrades ? c.gold - (5000 << c.level) : c.gold);
        EXPECT_EQ(TextAt(Row(2) + "Level"), "LV." + std::to_string(levelAfter));
        EXPECT_EQ(Cost(2), c.costAfter);
        // Seven levels fill the bar, so level 4 shows 4/7 and level 7 a full bar.
        EXPECT_FLOAT_EQ(Bar(2), levelAfter / 7.0f);
        // The two refusals differ: at the top level a toast appears and the shop stays shut, while
        // too little gold opens the shop without a toast.
        const bool top = c.level == 7;
        EXPECT_EQ(LastToast(), top ? "技能加点已到上限。" : "");
        // Short of gold, the shop opens on its gold page, without a toast.
        EXPECT_EQ(Log::Contains("打开商店: 1"), !c.upgrades && !top);
    }
}

// Fixture for the settings panel; the rating panel's test borrows it only for the shared
// environment and loads its own panel.
class SettingTest : public MetaPanelTest {
protected:
    static constexpr const char* kBoard = "PopCanvas/PopPanelTrans/SettingPanel/Body/Board/";
    void Open() {
        Load(SettingPanel::kPath);
        SettingPanel::Ins()->CreateSetPanel();
        Run(0.3f);
    }
    // `row` is the node name under Switches, such as "Music", which differs from the key its value
    // is stored under.
    static std::string Switch(const std::string& row) {
        return std::string(kBoard) + "Switches/" + row + "/Switch";
    }
    static bool On(const std::string& row) {
        return Find(Switch(row))->GetComponent<Toggle>()->isOn();
    }
    // The off mark is a separate child node, so it is checked apart from the toggle's own state;
    // the two must always disagree.
    static bool OffMarkShown(const std::string& row) { return Shown(Switch(row) + "/OffMark"); }
};

TEST_F(SettingTest, SwitchesStoreZeroForOnAndOneForOff) {
    struct Case {
        const char* row;
        const char* key;
    };
    // Each round goes through both directions: on at first, a click stores 1, reopening shows off,
    // and a second click stores 0.
    for (const Case c : {Case{"Music", "BGMSoundSwitch"}, Case{"Sound", "BGMEffSwitch"},
                         Case{"Vibration", "VibrationSwitch"}}) {
        SCOPED_TRACE(c.row);
        Open();
        // Nothing has been stored for this row yet, so a first start must look the same as a
        // stored 0.
        EXPECT_TRUE(On(c.row));
        EXPECT_FALSE(OffMarkShown(c.row));
        ASSERT_TRUE(Click(Switch(c.row)));
        EXPECT_EQ(KeyValueStore::Ins().GetInt(c.key), 1);
        EXPECT_TRUE(OffMarkShown(c.row));
        // Opened again, the switch shows what is stored.
        Open();
        EXPECT_FALSE(On(c.row));
        EXPECT_TRUE(OffMarkShown(c.row));
        ASSERT_TRUE(Click(Switch(c.row)));
        EXPECT_EQ(KeyValueStore::Ins().GetInt(c.key), 0);
        EXPECT_FALSE(OffMarkShown(c.row));
    }
}

// Our own switch, off at first, stored the other way round: 1 means marks on the balls.
TEST_F(SettingTest, ColourMarksSwitchStartsOffAndTurnsTheBallMarksOn) {
    Open();
    EXPECT_FALSE(On("ColourMarks"));
    EXPECT_TRUE(OffMarkShown("ColourMarks"));
    ASSERT_TRUE(Click(Switch("ColourMarks")));
    EXPECT_EQ(KeyValueStore::Ins().GetInt(kColourMarksKey), 1);
    // The drawing side is asked as well as the store, so a switch that saved its value under a key
    // the ball marks do not read would fail here.
    EXPECT_TRUE(ColourMarkArt::Wanted());
    Open();
    EXPECT_TRUE(On("ColourMarks"));
    ASSERT_TRUE(Click(Switch("ColourMarks")));
    EXPECT_EQ(KeyValueStore::Ins().GetInt(kColourMarksKey), 0);
    EXPECT_FALSE(ColourMarkArt::Wanted());
}

TEST_F(SettingTest, TheLinksOpenTheirPagesInTheBrowserAndFeedbackIsHidden) {
    Open();
    EXPECT_FALSE(Shown(std::string(kBoard) + "Suggest"));
    ASSERT_TRUE(Click(std::string(kBoard) + "Server"));
    ASSERT_TRUE(Click(std::string(kBoard) + "Privacy"));
    // An ASSERT, because the lines below index both entries; the order is that of the clicks.
    ASSERT_EQ(appServices->openedUrls.size(), 2u);
    EXPECT_EQ(appServices->openedUrls[0], "https://www.longpo.invalid/info/services.html");
    EXPECT_EQ(appServices->openedUrls[1], "https://www.longpo.invalid/info/privacy.html");
}

TEST_F(SettingTest, CloseReturnsThePanelToThePoolAtOnce) {
    Open();
    ASSERT_TRUE(Click(std::string(kBoard) + "CloseObj"));
    // No frames are run between the click and this check, so the panel has to be hidden within the
    // click itself.
    EXPECT_FALSE(Shown("PopCanvas/PopPanelTrans/SettingPanel"));
    EXPECT_EQ(PoolManager::Ins()->objectPool.size(), 1u);
}

TEST_F(SettingTest, TheRatingPanelRecordsWhenTheStorePageWasOpened) {
    Load(GoodReputationPanel::kPath);
    GoodReputationPanel::Ins()->CreateGoodReputationPanel();
    Run(0.3f);
    const std::string board = "PopCanvas/PopPanelTrans/GoodReputationPanel/Body/Board/";
    ASSERT_TRUE(Click(board + "CommentBtn"));
    // The time is stored as the clock's plain number in text, not as a date like the sign-in's
    // "2026/12/23".
    EXPECT_EQ(KeyValueStore::Ins().GetString("RateWithUrlTime"), std::to_string(kWednesday));
    EXPECT_TRUE(Shown(board)) << "the panel stays open";
    // Neither this button nor the comment button may hide the panel; only the close button does.
    ASSERT_TRUE(Click(board + "SuggestBtn"));
    EXPECT_TRUE(Shown(board));
    ASSERT_TRUE(Click(board + "CloseBtn"));
    EXPECT_FALSE(Shown(board));
}

}  // namespace
}  // namespace lp::test
