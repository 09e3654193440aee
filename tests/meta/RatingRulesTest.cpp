// The rating prompt rules: at most two prompts a day and five a version, none once rated, a
// new version tag resets the counters, and a return from the store page after more than five
// seconds counts as a rating.
#include "core/AppServices.h"
#include "helpers/MetaPanelTestEnv.h"
#include "services/QNFeedback_IOS.h"
#include "services/QNGoodReputationSDK_IOS.h"

namespace lp::test {
namespace {

// Drives the rating service through prompt requests, version updates, store page visits, feedback
// and online parameters, with the test clock deciding which day or second it is. The service is a
// singleton whose answers depend on stored counters and a rated flag, so each test sets the clock
// and flag before asking. A granted request uses up part of both limits, so the order of calls
// matters.
class RatingRulesTest : public MetaPanelTest {
protected:
    static QNGoodReputationSDK_IOS& Rating() { return *QNGoodReputationSDK_IOS::Ins(); }
};

// Day 0 and day 1 each grant two prompts and refuse the third, which makes four. Day 2 grants the
// fifth and then refuses although only one was shown that day, so the version limit is what stops
// it. Day 3 is refused outright.
TEST_F(RatingRulesTest, TwoPromptsADayAndFiveAVersion) {
    // Requests over four days: day, expected answer.
    struct Ask {
        int day;
        bool allowed;
    };
    const Ask asks[] = {{0, true},  {0, true}, {0, false}, {1, true}, {1, true},
                        {1, false}, {2, true}, {2, false}, {3, false}};
    for (const Ask& a : asks) {
        Clock::Set(kWednesday + a.day * kDay, 0);
        EXPECT_EQ(Rating().GetGoodReputation(), a.allowed) << "day " << a.day;
    }
    EXPECT_EQ(QNGoodReputationSDK_IOS::VersionPopupCount(), 5);
    EXPECT_EQ(QNGoodReputationSDK_IOS::TodayPopupCount(), 1) << "the third day's only prompt";
    // The refused request on day 3 leaves the stored day and its count as day 2 left them.
    EXPECT_EQ(QNGoodReputationSDK_IOS::TodayPopupTime(), "2026/12/25");
}

TEST_F(RatingRulesTest, ANewVersionTagResetsTheCountersOnce) {
    // One prompt a day uses up the version limit of five without touching the daily limit of two.
    for (int i = 0; i < 5; ++i) {
        Clock::Set(kWednesday + i * kDay, 0);
        ASSERT_TRUE(Rating().GetGoodReputation());
    }
    QNGoodReputationSDK_IOS::SetIsVersionComment(1);
    Rating().VersionUpdating();  // the first start of this tag
    EXPECT_EQ(QNGoodReputationSDK_IOS::IsVersionComment(), 0);
    EXPECT_EQ(QNGoodReputationSDK_IOS::VersionPopupCount(), 0);
    // The stored day goes back to a fixed old date, which cannot match the clock's day.
    EXPECT_EQ(QNGoodReputationSDK_IOS::TodayPopupTime(), "2000/01/01");
    EXPECT_TRUE(KeyValueStore::Ins().HasKey("CFBundleVersion_" + AppServices::Version() + "_0"));
    EXPECT_TRUE(Rating().GetGoodReputation());
    // The same tag again (a later start) keeps the counts; a rating stays.
    QNGoodReputationSDK_IOS::SetIsVersionComment(1);
    Rating().VersionUpdating();
    EXPECT_EQ(QNGoodReputationSDK_IOS::IsVersionComment(), 1);
    // Only one prompt has been granted since the reset, so neither limit is reached and the
    // refusal comes from the rated flag.
    EXPECT_FALSE(Rating().GetGoodReputation());
    // A new build tag clears it.
    GameData::Ins()->BuildVersion = "1";
    // The app version is unchanged here; a different BuildVersion alone is enough to make a new
    // tag.
    Rating().VersionUpdating();
    EXPECT_EQ(QNGoodReputationSDK_IOS::IsVersionComment(), 0);
    EXPECT_TRUE(Rating().GetGoodReputation());
}

// The limit is exclusive: 5 seconds away does not count, 6 does.
TEST_F(RatingRulesTest, BackFromTheStorePageAfterMoreThanFiveSecondsCountsAsRated) {
    struct Case {
        int away;
        bool rated;
    };
    for (const Case c : {Case{5, false}, Case{6, true}, Case{0, false}, Case{3600, true}}) {
        SCOPED_TRACE(c.away);
        // The flag may still be 1 from the case before, and a short visit would then look like a
        // rating.
        QNGoodReputationSDK_IOS::SetIsVersionComment(0);
        Clock::Set(kWednesday, 0);
        Rating().RateWithUrl("评论成功");
        Clock::Advance(c.away);
        Rating().RateBlock();
        EXPECT_EQ(QNGoodReputationSDK_IOS::IsVersionComment(), c.rated ? 1 : 0);
    }
    // An unreadable departure time must not count as a rating.
    KeyValueStore::Ins().SetString("RateWithUrlTime", "not a time");
    QNGoodReputationSDK_IOS::SetIsVersionComment(0);
    Rating().RateBlock();
    EXPECT_EQ(QNGoodReputationSDK_IOS::IsVersionComment(), 0);
}

// Each callback must run exactly once, and the rated flag then blocks further prompts.
TEST_F(RatingRulesTest, SentFeedbackCountsAsRatedAndAsksTheLobbyBack) {
    int cleared = 0, shown = 0;
    Rating().clearLobbySelection = [&] { ++cleared; };
    Rating().showLobbyMainPanel = [&] { ++shown; };
    QNFeedback_IOS::Ins()->OnFeedBackSuccess();
    EXPECT_EQ(QNGoodReputationSDK_IOS::IsVersionComment(), 1);
    EXPECT_FALSE(Rating().GetGoodReputation());
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(shown, 1);
}

// Each key is judged separately: with x for the day and 4 for the version, the day limit stays 2
// and the version limit becomes 4. A number too large for an int is ignored like text.
TEST_F(RatingRulesTest, OnlineLimitsReplaceTheDefaultsWhenTheyAreIntegers) {
    struct Case {
        const char* message;
        int perDay, perVersion;
    };
    const Case cases[] = {
        {"QNAdgameByOnDay=3&QNAdgameByVersions=9", 3, 9},
        {"QNAdgameByOnDay=x&QNAdgameByVersions=4", 2, 4},
        {"LobbyPlaqueTime=90", 2, 5},
        {"QNAdgameByOnDay=99999999999", 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Limits persist on the singleton, so each case starts again from 2 and 5.
        GameData::Ins()->OnLineParam.clear();
        Rating().QNAdgameByOnDay = 2;
        Rating().QNAdgameByVersions = 5;
        Rating().GetParamBack(c.message);
        EXPECT_EQ(Rating().QNAdgameByOnDay, c.perDay);
        EXPECT_EQ(Rating().QNAdgameByVersions, c.perVersion);
    }
    // Parameters that are not limits are still kept, as text under their key.
    Rating().GetParamBack("LobbyPlaqueTime=90");
    EXPECT_EQ(GameData::Ins()->OnLineParam["LobbyPlaqueTime"], "90");
    EXPECT_FALSE(Rating().IsCanRate());
}

}  // namespace
}  // namespace lp::test
