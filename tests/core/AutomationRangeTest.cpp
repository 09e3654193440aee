// Automation numbers outside what a command can mean are refused (ok:false), never cut,
// wrapped or let through to overflow: huge and negative frame counts, store values beyond an
// int, and clocks set far into the past or the future.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/AutomationDriver.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/Json.h"
#include "core/KeyValueStore.h"
#include "core/MemoryKeyValueStore.h"

namespace lp {
namespace {

class AutomationRangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
        driver.stepFrame = [this](float) { ++stepped; };
    }
    void TearDown() override { Clock::UseSystem(); }
    Json Ask(const std::string& line) { return Json::parse(driver.HandleLine(line)); }

    Engine engine;
    AutomationDriver driver;
    long stepped = 0;
};

TEST_F(AutomationRangeTest, AutomationNumbersOutOfRangeAnswerOkFalse) {
    const char* refused[] = {
        R"({"cmd":"step","frames":4294967297})",  // would read as 1
        R"({"cmd":"step","frames":18446744073709551615})",
        R"({"cmd":"step","frames":-1})",
        R"({"cmd":"step","frames":1000001})",
        R"({"cmd":"store.set","key":"Gold","value":18446744073709551615})",  // would be -1
        R"({"cmd":"store.set","key":"Gold","value":2147483648})",
        R"({"cmd":"store.set","key":"Gold","value":-2147483649})",
        R"({"cmd":"clock.set","utc":9223372036854775807})",
        R"({"cmd":"clock.set","utc":-9223372036854775808})",
        R"({"cmd":"clock.set","utc":18446744073709551615})",
        R"({"cmd":"clock.set","utc":253402300800})",  // the year 10000
        R"({"cmd":"clock.set","utc":-62135596801})",  // before the year 1
        R"({"cmd":"clock.set","utc":0,"offset":9223372036854775807})",
        R"({"cmd":"clock.set","utc":0,"offset":64801})",
        R"({"cmd":"clock.set","utc":0,"offset":"8h"})",
    };
    for (const char* line : refused) {
        Json answer = Ask(line);
        EXPECT_FALSE(answer["ok"].get<bool>()) << line;
    }
    EXPECT_EQ(stepped, 0);
    EXPECT_FALSE(KeyValueStore::Ins().HasKey("Gold"));
    EXPECT_FALSE(Clock::IsPinned());

    // The edges themselves are fine.
    EXPECT_TRUE(Ask(R"({"cmd":"step","frames":1000000})")["ok"].get<bool>());
    EXPECT_EQ(stepped, 1000000);
    EXPECT_TRUE(Ask(R"({"cmd":"store.set","key":"Gold","value":2147483647})")["ok"].get<bool>());
    EXPECT_EQ(KeyValueStore::Ins().GetInt("Gold"), INT_MAX);
    Json far = Ask(R"({"cmd":"clock.set","utc":253402300799,"offset":64800})");
    EXPECT_TRUE(far["ok"].get<bool>());
    EXPECT_EQ(far["today"], "10000/1/1");
    Json early = Ask(R"({"cmd":"clock.set","utc":-62135596800,"offset":-64800})");
    EXPECT_TRUE(early["ok"].get<bool>());
    EXPECT_EQ(early["today"], "0/12/31");
}

TEST_F(AutomationRangeTest, ClockFarInThePastAndFutureDoesNotOverflow) {
    // Under UBSan an overflow here ends the run; the dates must stay the edge years.
    Clock::Set(INT64_MAX, INT64_MAX);
    EXPECT_EQ(Clock::UtcSeconds(), Clock::kMaxUtc);
    EXPECT_EQ(Clock::UtcOffsetSeconds(), Clock::kMaxOffset);
    Clock::Advance(INT64_MAX);
    EXPECT_EQ(Clock::UtcSeconds(), Clock::kMaxUtc);
    EXPECT_LE(Clock::LocalNow().year, 10000);
    Clock::Set(INT64_MIN, INT64_MIN);
    Clock::Advance(INT64_MIN);
    EXPECT_EQ(Clock::UtcSeconds(), Clock::kMinUtc);
    EXPECT_GE(Clock::LocalNow().year, 0);
    EXPECT_EQ(Clock::FromEpochSeconds(INT64_MAX).year, 10000);
    EXPECT_EQ(Clock::FromEpochSeconds(INT64_MIN).year, 0);
    DateTime d = Clock::AddDays(Clock::FromEpochSeconds(0), INT_MAX);
    EXPECT_GT(d.year, 1970);
}

}  // namespace
}  // namespace lp
