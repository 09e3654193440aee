/*
 * Supplies the current time from the system clock or from a pinned value, and converts between
 * epoch seconds, civil dates and short-date text. Local times are made by adding the zone offset
 * to UTC seconds and converting the sum as if it were UTC. The pinned state and the date pattern
 * are globals shared by all callers; the pattern drives both ShortDate and ParseShortDate, so text
 * has to be read back under the pattern it was written with.
 */
#include "core/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace lp {

namespace {
bool g_pinned = false;
int64_t g_utc = 0;
int64_t g_offset = 0;
std::string g_pattern = "yyyy/M/d";

int64_t SystemOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int64_t>(local.tm_gmtoff);
}

// Days from civil, proleptic Gregorian (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at its end.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 becomes year 1969: era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 -
    // 719468 = 0, the epoch.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

int64_t Bounded(int64_t utc) {
    return std::clamp(utc, Clock::kMinUtc, Clock::kMaxUtc);
}

// Rounds towards minus infinity where C++ division truncates: -1 / 86400 gives day -1, which
// leaves 86399 seconds, so one second before the epoch is 23:59:59 on the previous day.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

int64_t Clock::UtcSeconds() {
    if (g_pinned) return g_utc;
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::UtcOffsetSeconds() {
    return g_pinned ? g_offset : SystemOffset();
}

DateTime Clock::FromEpochSeconds(int64_t seconds) {
    // Outside the years 1..9999 (a zone offset either side) no date is meant: keep to them.
    seconds = std::clamp(seconds, kMinUtc - kMaxOffset, kMaxUtc + kMaxOffset);
    int64_t days = FloorDiv(seconds, 86400);
    int64_t rem = seconds - days * 86400;
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March = 0, so 10 and 11 are January and February, for which the year
    // is raised by one below.
    const unsigned mp = (5 * doy + 2) / 153;
    DateTime dt;
    dt.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    dt.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    dt.year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (dt.month <= 2));
    dt.hour = static_cast<int>(rem / 3600);
    dt.minute = static_cast<int>(rem % 3600 / 60);
    dt.second = static_cast<int>(rem % 60);
    int64_t wd = (days + 4) % 7;  // 1970-01-01 was a Thursday
    // The remainder keeps the sign of days + 4: day -5 gives -1, which becomes 6, a Saturday.
    dt.dayOfWeek = static_cast<int>(wd < 0 ? wd + 7 : wd);
    return dt;
}

int64_t Clock::ToEpochSeconds(const DateTime& dt) {
    return DaysFromCivil(dt.year, static_cast<unsigned>(dt.month), static_cast<unsigned>(dt.day)) *
               86400 +
           int64_t{dt.hour} * 3600 + int64_t{dt.minute} * 60 + dt.second;
}

DateTime Clock::LocalFromUtc(int64_t utcSeconds) {
    // Bounding before the addition keeps extreme timestamps from overflowing.
    return FromEpochSeconds(Bounded(utcSeconds) + UtcOffsetSeconds());
}

DateTime Clock::LocalNow() {
    return LocalFromUtc(UtcSeconds());
}

DateTime Clock::AddDays(const DateTime& dt, int days) {
    // Widened before multiplying: 24856 days in seconds already exceed a 32-bit int.
    return FromEpochSeconds(ToEpochSeconds(dt) + static_cast<int64_t>(days) * 86400);
}

std::string Clock::ShortDate(const DateTime& dt) {
    std::string out;
    const std::string& p = g_pattern;
    for (size_t i = 0; i < p.size();) {
        auto starts = [&](const char* tok) {
            return p.compare(i, std::char_traits<char>::length(tok), tok) == 0;
        };
        auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
        // Longer tokens are tried before their prefixes; otherwise MM would be read as two
        // separate M tokens.
        if (starts("yyyy")) {
            out += std::to_string(dt.year);
            i += 4;
        } else if (starts("MM")) {
            out += two(dt.month);
            i += 2;
        } else if (starts("M")) {
            out += std::to_string(dt.month);
            i += 1;
        } else if (starts("dd")) {
            out += two(dt.day);
            i += 2;
        } else if (starts("d")) {
            out += std::to_string(dt.day);
            i += 1;
        } else {
            out += p[i];
            i += 1;
        }
    }
    return out;
}

std::optional<DateTime> Clock::ParseShortDate(const std::string& text) {
    DateTime dt;
    size_t t = 0;
    const std::string& p = g_pattern;
    // Takes as many digits as allowed and leaves t behind them; at most four are asked for, so
    // stoi cannot go out of range.
    auto readNumber = [&](size_t minDigits, size_t maxDigits, int& value) {
        size_t start = t;
        while (t < text.size() && t - start < maxDigits && text[t] >= '0' && text[t] <= '9') ++t;
        if (t - start < minDigits) return false;
        value = std::stoi(text.substr(start, t - start));
        return true;
    };
    for (size_t i = 0; i < p.size();) {
        bool ok = true;
        if (p.compare(i, 4, "yyyy") == 0) {
            ok = readNumber(4, 4, dt.year);
            i += 4;
        } else if (p.compare(i, 2, "MM") == 0) {
            ok = readNumber(2, 2, dt.month);
            i += 2;
        } else if (p[i] == 'M') {
            ok = readNumber(1, 2, dt.month);
            i += 1;
        } else if (p.compare(i, 2, "dd") == 0) {
            ok = readNumber(2, 2, dt.day);
            i += 2;
        } else if (p[i] == 'd') {
            ok = readNumber(1, 2, dt.day);
            i += 1;
        } else {
            ok = t < text.size() && text[t] == p[i];
            ++t;
            ++i;
        }
        if (!ok) return std::nullopt;
    }
    // Leftover text is refused, and the month is checked here because DaysFromCivil expects 1..12.
    if (t != text.size() || dt.month < 1 || dt.month > 12 || dt.day < 1 || dt.day > 31)
        return std::nullopt;
    DateTime normalised = FromEpochSeconds(ToEpochSeconds(dt));
    if (normalised.day != dt.day) return std::nullopt;  // 2026/2/30 and the like
    // Returning the converted date also fills in dayOfWeek, which the parsing left at its default.
    return normalised;
}

void Clock::Set(int64_t utcSeconds, int64_t utcOffsetSeconds) {
    g_pinned = true;
    g_utc = Bounded(utcSeconds);
    g_offset = std::clamp(utcOffsetSeconds, -kMaxOffset, kMaxOffset);
}

void Clock::Advance(int64_t seconds) {
    // A running clock is first pinned at the present moment, so it stands still after the advance.
    if (!g_pinned) Set(UtcSeconds(), SystemOffset());
    // Both within bounds after the clamp, so the sum cannot overflow.
    g_utc = Bounded(g_utc + std::clamp(seconds, kMinUtc - kMaxUtc, kMaxUtc - kMinUtc));
}

// The short-date pattern stays as it was set.
void Clock::UseSystem() {
    g_pinned = false;
}
bool Clock::IsPinned() {
    return g_pinned;
}
void Clock::SetShortDatePattern(const std::string& pattern) {
    g_pattern = pattern;
}
const std::string& Clock::ShortDatePattern() {
    return g_pattern;
}

}  // namespace lp
