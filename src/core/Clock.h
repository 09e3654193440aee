#pragma once
// The device clock. Everything time-based in the game reads it here, so tests and the
// automation driver can set the date, the time zone and the short-date pattern.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace lp {

struct DateTime {
    int year = 1970, month = 1, day = 1;  ///< month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int dayOfWeek = 4;  ///< 0 Sunday .. 6 Saturday
    bool operator==(const DateTime&) const = default;
};

class Clock {
public:
    /// The clock keeps to the years 1..9999: 0001-01-01 00:00:00 and 9999-12-31 23:59:59 UTC.
    static constexpr int64_t kMinUtc = -62135596800;
    static constexpr int64_t kMaxUtc = 253402300799;
    /// Zone offsets beyond 18 hours either way do not exist.
    static constexpr int64_t kMaxOffset = 18 * 3600;

    /// Whole seconds since 1970-01-01 00:00:00 UTC.
    static int64_t UtcSeconds();
    /// Local time zone offset in seconds east of UTC.
    static int64_t UtcOffsetSeconds();
    static DateTime LocalNow();
    /// Local date-time of a UTC timestamp in the current time zone.
    static DateTime LocalFromUtc(int64_t utcSeconds);
    /// Civil conversion with no time zone applied (seconds since the epoch, same frame).
    static DateTime FromEpochSeconds(int64_t seconds);
    static int64_t ToEpochSeconds(const DateTime& dt);
    /// Short date in the current pattern, e.g. "2026/12/22" for "yyyy/M/d".
    static std::string ShortDate(const DateTime& dt);
    static std::string TodayShortDate() { return ShortDate(LocalNow()); }
    /// Parses a short date written in the current pattern; nothing if it does not fit.
    static std::optional<DateTime> ParseShortDate(const std::string& text);
    /// Adds whole days to a date (time of day kept).
    static DateTime AddDays(const DateTime& dt, int days);

    /// Pins the clock: UTC seconds and the zone offset (each kept within its bounds). Time then
    /// stands still until advanced.
    static void Set(int64_t utcSeconds, int64_t utcOffsetSeconds);
    static void Advance(int64_t seconds);
    /// Back to the system clock and the system time zone.
    static void UseSystem();
    static bool IsPinned();
    /// Pattern with tokens yyyy, MM, M, dd, d and any other characters kept as they are.
    static void SetShortDatePattern(const std::string& pattern);
    static const std::string& ShortDatePattern();
};

}  // namespace lp
