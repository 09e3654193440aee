// Timestamps, intervals and countdown texts of the cooldown rules.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/Clock.h"
#include "foundation/TimerTools.h"

namespace lp {
namespace {

TEST(TimerTools, CountdownTextIsMinutesAndSeconds) {
    const std::pair<int, const char*> cases[] = {{0, "00:00"},   {9, "00:09"},    {59, "00:59"},
                                                 {60, "01:00"},  {65, "01:05"},   {599, "09:59"},
                                                 {600, "10:00"}, {3600, "60:00"}, {-5, "00:00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(TimerTools::TimerIntToString(seconds), text);
}

TEST(TimerTools, IntervalIsSignedAndGoesThroughAFloat) {
    struct Case {
        int64_t max, min;
        int expected;
    };
    const Case cases[] = {
        {1000, 1000, 0},
        {1000, 1010, -10},  // a stored time later than now (clock moved back)
        {1'700'000'600, 1'700'000'000, 600},
        {16'777'216, 0, 16'777'216},
        {16'777'217, 0, 16'777'216},         // past the float's exact range
        {int64_t{1} << 40, 0, 2147483520},   // far beyond an int: clamped, not undefined
        {INT64_MAX, INT64_MIN, 2147483520},  // damaged stored times: no overflow
        {INT64_MIN, INT64_MAX, -2147483520},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimerTools::GetSecondInterval(c.max, c.min), c.expected) << c.max << "-" << c.min;
}

TEST(TimerTools, NowIsTheClocksUtcSecondsWhateverTheZone) {
    Clock::Set(1'750'000'000, 8 * 3600);
    EXPECT_EQ(TimerTools::GetNowTime(), 1'750'000'000);
    Clock::Advance(75);
    EXPECT_EQ(TimerTools::GetSecondInterval(TimerTools::GetNowTime(), 1'750'000'000), 75);
    Clock::UseSystem();
}

}  // namespace
}  // namespace lp
