// The injectable clock (dates, zones, short-date text) and the shared random source.
#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/Random.h"

namespace lp {
namespace {

// Sets the clock to a known instant and zone and reads dates back from it, then seeds the random
// source and checks the range, spread and repeatability of its draws. Clock, date pattern and
// random state are all reached through static calls and outlast a test, so the fixture restores
// the clock and pattern afterwards, and each random test seeds before it draws.
class ClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        Clock::UseSystem();
        Clock::SetShortDatePattern("yyyy/M/d");
    }
};

TEST_F(ClockTest, LocalDateFollowsTheZoneOffset) {
    // 2026-12-22 23:30:00 UTC is already the 23rd in UTC+8, still the 22nd in UTC-5.
    const int64_t utc = 1797982200;
    struct Case {
        int64_t offset;
        int day, hour, dayOfWeek;
        const char* shortDate;
    } cases[] = {{0, 22, 23, 2, "2026/12/22"},
                 {8 * 3600, 23, 7, 3, "2026/12/23"},
                 {-5 * 3600, 22, 18, 2, "2026/12/22"}};
    // The offset moves only the local view: 23:30 plus 8 hours is 07:30 the next day, a Wednesday
    // (3, with Sunday as 0), while UtcSeconds stays as set.
    for (const auto& c : cases) {
        Clock::Set(utc, c.offset);
        DateTime now = Clock::LocalNow();
        EXPECT_EQ(now.day, c.day) << c.offset;
        EXPECT_EQ(now.hour, c.hour) << c.offset;
        EXPECT_EQ(now.dayOfWeek, c.dayOfWeek) << c.offset;
        EXPECT_EQ(Clock::TodayShortDate(), c.shortDate);
        EXPECT_EQ(Clock::UtcSeconds(), utc);
    }
}

TEST_F(ClockTest, ShortDatePatternsFormatAndParseBack) {
    DateTime d = Clock::FromEpochSeconds(Clock::ToEpochSeconds({2027, 3, 5, 0, 0, 0}));
    struct Case {
        const char* pattern;
        const char* text;
    } cases[] = {{"yyyy/M/d", "2027/3/5"}, {"yyyy-MM-dd", "2027-03-05"}, {"M/d/yyyy", "3/5/2027"}};
    for (const auto& c : cases) {
        Clock::SetShortDatePattern(c.pattern);
        EXPECT_EQ(Clock::ShortDate(d), c.text);
        auto parsed = Clock::ParseShortDate(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.pattern;
        EXPECT_EQ(parsed->year, 2027);
        EXPECT_EQ(parsed->month, 3);
        EXPECT_EQ(parsed->day, 5);
    }
    // The loop above leaves M/d/yyyy in force, so the pattern is set back first. Under it
    // 2027/2/30 has the right shape but names no real day, and 2027-3-5 has the wrong separators.
    Clock::SetShortDatePattern("yyyy/M/d");
    for (const char* bad : {"", "2027/13/1", "2027/2/30", "2027/3/5x", "abc", "2027-3-5"})
        EXPECT_FALSE(Clock::ParseShortDate(bad).has_value()) << bad;
}

TEST_F(ClockTest, DayArithmeticCrossesMonthsYearsAndLeapDays) {
    DateTime d{2028, 2, 28, 12, 0, 0};
    EXPECT_EQ(Clock::AddDays(d, 1).day, 29);
    EXPECT_EQ(Clock::AddDays(d, 2).month, 3);
    DateTime y = Clock::AddDays({2026, 12, 31, 0, 0, 0}, 1);
    EXPECT_EQ(y.year, 2027);
    EXPECT_EQ(y.month, 1);
    EXPECT_EQ(Clock::FromEpochSeconds(0).dayOfWeek, 4) << "1970-01-01 was a Thursday";
    // This is 1969-12-31 23:59:59, so days must round down; dividing toward zero would land in
    // 1970.
    EXPECT_EQ(Clock::FromEpochSeconds(-1).year, 1969);
}

TEST(RandomTest, IntegerDrawsStayInRangeAndEqualBoundsGiveTheLowerBound) {
    Random::Seed(7);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++seen[v];
    }
    for (int n : seen) EXPECT_GT(n, 800) << "roughly uniform";
    for (int i = 0; i < 1000; ++i) {
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
}

TEST(RandomTest, TheSameSeedRepeatsTheSameDraws) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(Random::Range(0, 1000));
        return v;
    };
    Random::Seed(42);
    auto a = draw();
    // Draws move the shared state on, so only seeding again returns to the start of the sequence.
    Random::Seed(42);
    EXPECT_EQ(a, draw());
    Random::Seed(43);
    EXPECT_NE(a, draw());
}

}  // namespace
}  // namespace lp
