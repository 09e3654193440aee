#pragma once
// The clock of every cooldown, regeneration and advert-frequency rule: timestamps are whole
// seconds since 1970-01-01 UTC from the device clock (lp::Clock). The operations depend only on
// their arguments and the clock, so they are static and need no instance.
#include <cstdint>
#include <string>

#include "core/Clock.h"
#include "core/Singleton.h"

namespace lp {

class TimerTools : public Singleton<TimerTools> {
public:
    /// Current timestamp.
    static int64_t GetNowTime();
    /// Seconds from timestapMin to timestapMax (negative when max is earlier). Goes through a
    /// single-precision float, so it is exact only up to 16,777,216 s in magnitude.
    static int GetSecondInterval(int64_t timestapMax, int64_t timestapMin);
    /// Countdown text minutes:seconds, "01:05"; minutes are not wrapped into hours.
    static std::string TimerIntToString(int time);

    /// Refreshes _webNowTime. The game keeps to the device clock: this stores the local time.
    void GetWebTime();

    DateTime _webNowTime;
};

}  // namespace lp
