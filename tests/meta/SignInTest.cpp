// The weekly sign-in: today's sign-in, make-up by video once today is signed, each day's
// reward, Sunday's big one, and the record cleared when a new week begins.
#include "core/Image.h"
#include "helpers/MetaPanelTestEnv.h"
#include "lobby/SigninWeekPanel.h"

namespace lp::test {
namespace {

// These tests drive the weekly sign-in panel through clicks, then read the outcome from the tiles'
// labels, the player's balances and the key-value store. OpenOn fixes the clock before it loads
// the panel, since the date decides which tile counts as today. Days are numbered from Monday 0 to
// Sunday 6, so Wednesday is 2. The state behind it all is a pair of stored strings: the list of
// signed days and the date of the last sign-in. Tests that reopen the panel in a loop delete both
// keys first, so that one case does not colour the next.
class SignInTest : public MetaPanelTest {
protected:
    static constexpr const char* kDays = "PopCanvas/PopPanelTrans/SigninWeekPanel/Body/Board/Days/";
    static constexpr const char* kReward =
        "PopCanvas/PopPanelTrans/SigninWeekPanel/Body/SigninSuccess/";

    /// Sets the clock to `daysFromWednesday` days after Wednesday 2026/12/23 and opens the panel.
    SigninWeekPanel* OpenOn(int daysFromWednesday) {
        // The offset may be negative: -2 gives Monday 2026/12/21 and 4 gives Sunday 2026/12/27.
        Clock::Set(kWednesday + daysFromWednesday * kDay, 0);
        Load(SigninWeekPanel::kPath);
        SigninWeekPanel::Ins()->CreateSigninPanel();
        Run(0.3f);
        return SigninWeekPanel::Ins();
    }
    static std::string Day(int d) { return std::string(kDays) + "Day_" + std::to_string(d); }
    static std::string State(int d) { return TextAt(Day(d) + "/State"); }
    // Compares the tile's current sprite with one entry of the panel's own sprite list, so
    // `sprite` must be one of the panel's kSprite indices and the panel must be open.
    static bool Lit(int d, int sprite) {
        return Find(Day(d))->GetComponent<Image>()->sprite ==
               SigninWeekPanel::Ins()->SignInBtnBgSprites[sprite];
    }
    // The raw stored text, such as "[2,1]"; comparing it as text also checks the order in which
    // the days were signed.
    static std::string Record() { return KeyValueStore::Ins().GetString("SigninAlreadyDaysList"); }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
    // checks still run and may fail as a consequence.
    void CloseReward() { ASSERT_TRUE(Click(std::string(kReward) + "CloseBtn")); }
};

TEST_F(SignInTest, FirstOpenedOnAWednesday) {
    OpenOn(0);
    EXPECT_EQ(SigninWeekPanel::Ins()->weekToday, 2);
    EXPECT_EQ(State(2), "点击签到");
    EXPECT_TRUE(Lit(2, SigninWeekPanel::kSpriteToday));
    // Sunday is left out of the loop; the labels of tile 6 are not checked in these tests.
    for (int d : {0, 1, 3, 4, 5}) {
        EXPECT_EQ(State(d), "未签到") << d;
        EXPECT_TRUE(Lit(d, SigninWeekPanel::kSpriteNormal)) << d;
    }
    // Missed days cannot be made up before today is signed, nor future days signed.
    for (int d : {0, 3, 6}) ASSERT_TRUE(Click(Day(d)));
    // One click each on a past day, a future day and Sunday: none may ask for a video, write the
    // record or open the reward.
    EXPECT_EQ(HostCalls("ToOnshowVideo"), 0);
    EXPECT_FALSE(KeyValueStore::Ins().HasKey("SigninAlreadyDaysList"));
    EXPECT_FALSE(Shown(kReward));
}

TEST_F(SignInTest, SigningTodayThenAMakeUpByVideo) {
    OpenOn(0);
    ASSERT_TRUE(Click(Day(2)));
    EXPECT_EQ(Gold(), 300);
    EXPECT_TRUE(Shown(std::string(kReward) + "Content/SigninGroup/Reward_2"));
    EXPECT_FALSE(Shown(std::string(kReward) + "Content/SigninGroup/Reward_1"));
    CloseReward();
    // The record holds weekday numbers and the date sits under its own key, because numbers alone
    // could not tell one week from another.
    EXPECT_EQ(Record(), "[2]");
    EXPECT_EQ(KeyValueStore::Ins().GetString("SigninLastCheckTime"), "2026/12/23");
    // Signing today is what turns the missed Monday and Tuesday into make-up days; Thursday is
    // still ahead and keeps its plain label.
    for (int d : {0, 1}) {
        EXPECT_EQ(State(d), "可补签") << d;
        EXPECT_TRUE(Lit(d, SigninWeekPanel::kSpriteMakeUp)) << d;
        EXPECT_TRUE(Shown(Day(d) + "/Video")) << d;
    }
    EXPECT_EQ(State(2), "已签到");
    EXPECT_TRUE(Shown(Day(2) + "/Check"));
    EXPECT_EQ(State(3), "未签到");

    // A video closed early changes nothing.
    ASSERT_TRUE(Click(Day(1)));
    DesktopHostActivity::CloseVideo();
    EXPECT_EQ(Record(), "[2]");
    // Tuesday's reward is one prop in slot 3, so a 0 here shows that closing the video early
    // granted nothing.
    EXPECT_EQ(Props()[3], 0);

    ASSERT_TRUE(Click(Day(1)));
    // The count includes the request whose video was closed early, so the second attempt brings it
    // to 2.
    EXPECT_EQ(HostCalls("ToOnshowVideo"), 2);
    WatchVideo();
    EXPECT_EQ(Props()[3], 1);
    EXPECT_TRUE(Shown(std::string(kReward) + "Content/SigninGroup/Reward_1"));
    // A made-up day is appended, not sorted in: Wednesday was signed first, hence 2 before 1.
    EXPECT_EQ(Record(), "[2,1]");
    CloseReward();
    EXPECT_EQ(State(1), "已签到");
    EXPECT_FALSE(Shown(Day(1) + "/Video"));
    EXPECT_EQ(State(0), "可补签");
    // A signed day cannot be signed again.
    ASSERT_TRUE(Click(Day(1)));
    EXPECT_EQ(HostCalls("ToOnshowVideo"), 2);
}

TEST_F(SignInTest, EachDayGivesItsReward) {
    struct Case {
        int day;
        int gold, diamonds;
        std::vector<int> props;
    };
    // Each row gives the day, gold, diamonds and the five prop slots. Friday gives 10 diamonds,
    // for example, and Sunday gives 500 gold plus one prop in each of slots 1, 3 and 4.
    const Case cases[] = {
        {0, 100, 0, {0, 0, 0, 0, 0}}, {1, 0, 0, {0, 0, 0, 1, 0}},  {2, 300, 0, {0, 0, 0, 0, 0}},
        {3, 0, 0, {0, 0, 0, 0, 1}},   {4, 0, 10, {0, 0, 0, 0, 0}}, {5, 0, 0, {1, 0, 0, 0, 0}},
        {6, 500, 0, {0, 1, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        KeyValueStore::Ins().DeleteKey("SigninLastCheckTime");
        KeyValueStore::Ins().DeleteKey("SigninAlreadyDaysList");
        // With every balance at zero, the totals after the click are the reward itself and can be
        // compared exactly.
        PlayerAssets::SetUserGlodCount(0);
        PlayerAssets::SetUserDiamondCount(0);
        GameData::Ins()->SetPropSkillCountArr({0, 0, 0, 0, 0});
        // Turns a weekday number into an offset from Wednesday: Monday 0 becomes -2, Sunday 6
        // becomes 4.
        OpenOn(c.day - 2);
        ASSERT_TRUE(Click(Day(c.day)));
        EXPECT_EQ(Gold(), c.gold);
        EXPECT_EQ(Diamonds(), c.diamonds);
        EXPECT_EQ(Props(), c.props);
        EXPECT_TRUE(
            Shown(std::string(kReward) + "Content/SigninGroup/Reward_" + std::to_string(c.day)));
    }
}

TEST_F(SignInTest, SundayIsNeverHighlightedAndOpensTheWholeWeekForMakeUp) {
    OpenOn(4);
    EXPECT_EQ(SigninWeekPanel::Ins()->weekToday, 6);
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(State(d), "未签到") << d;
        EXPECT_TRUE(Lit(d, SigninWeekPanel::kSpriteNormal)) << d;
    }
    ASSERT_TRUE(Click(Day(6)));
    EXPECT_EQ(Gold(), 500);
    // Sunday adds {0,1,0,1,1}, so the player started with {1,1,1,0,0}. Unlike the reward table
    // test, this one leaves the starting props in place.
    EXPECT_EQ(Props(), (std::vector<int>{1, 2, 1, 1, 1})) << "on top of the first-start props";
    CloseReward();
    EXPECT_TRUE(Shown(Day(6) + "/Check"));
    // All six other days lie before Sunday, so signing it leaves no day that is still to come.
    for (int d = 0; d < 6; ++d) EXPECT_EQ(State(d), "可补签") << d;
}

TEST_F(SignInTest, ANewWeekClearsTheRecordOnlyAfterItsMonday) {
    struct Case {
        int signedOn;  ///< days after Wednesday
        int openedOn;
        bool cleared;
    };
    // Both clearing rows reopen on a Monday: 5 days after Wednesday is 2026/12/28 and 12 days
    // after is 2027/01/04, which also crosses the year. The row from -2 to 4 is the widest gap
    // within one week, six days, and must keep the record.
    const Case cases[] = {
        {4, 5, true},     // Sunday, then the next Monday
        {-2, -1, false},  // Monday, then Tuesday of the same week
        {-2, 4, false},   // Monday, then Sunday of the same week
        {0, 12, true},    // two weeks later
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.signedOn) + " -> " + std::to_string(c.openedOn));
        KeyValueStore::Ins().DeleteKey("SigninLastCheckTime");
        KeyValueStore::Ins().DeleteKey("SigninAlreadyDaysList");
        SigninWeekPanel* panel = OpenOn(c.signedOn);
        // Saved now because `panel` is reassigned by the second OpenOn, after which weekToday
        // belongs to the later date.
        const int signedDay = panel->weekToday;
        ASSERT_TRUE(Click(Day(signedDay)));
        CloseReward();
        panel = OpenOn(c.openedOn);
        // The list and the date must go or stay together.
        EXPECT_EQ(KeyValueStore::Ins().HasKey("SigninAlreadyDaysList"), !c.cleared);
        EXPECT_EQ(KeyValueStore::Ins().HasKey("SigninLastCheckTime"), !c.cleared);
        if (c.cleared) {
            // After clearing, the panel must look like a first opening: only today invites a
            // click, and no day is offered for make-up.
            for (int d = 0; d < 6; ++d)
                EXPECT_EQ(State(d), d == panel->weekToday ? "点击签到" : "未签到") << d;
        } else if (signedDay < 6) {
            EXPECT_EQ(State(signedDay), "已签到");
        }
    }
}

TEST_F(SignInTest, AStoredDayThatIsNotADateKeepsTheRecordAndTodayCanBeSigned) {
    // With no readable date the panel cannot tell whether a new week has begun; the test requires
    // that it then keeps the list.
    KeyValueStore::Ins().SetString("SigninLastCheckTime", "garbled");
    KeyValueStore::Ins().SetString("SigninAlreadyDaysList", "[0,1]");
    OpenOn(0);
    EXPECT_EQ(State(0), "已签到");
    EXPECT_EQ(State(2), "点击签到");
    ASSERT_TRUE(Click(Day(2)));
    // Today is added to the kept days, and the unreadable date is replaced by a proper one.
    EXPECT_EQ(Record(), "[0,1,2]");
    EXPECT_EQ(KeyValueStore::Ins().GetString("SigninLastCheckTime"), "2026/12/23");
}

}  // namespace
}  // namespace lp::test
