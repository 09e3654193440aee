#include "foundation/TimerTools.h"

#include <algorithm>
#include <cmath>

namespace lp {

int64_t TimerTools::GetNowTime() {
    return Clock::UtcSeconds();
}

int TimerTools::GetSecondInterval(int64_t timestapMax, int64_t timestapMin) {
    // Through a float on purpose: long cooldown differences round the way the stored rules
    // were tuned with.
    // A damaged stored time may lie anywhere in 64 bits: subtract in double, which is exact for
    // any real timestamp and cannot overflow.
    const double diff = static_cast<double>(timestapMax) - static_cast<double>(timestapMin);
    const float rounded = std::nearbyint(static_cast<float>(diff));
    constexpr float kIntLimit = 2147483520.0f;  // largest float below 2^31
    return static_cast<int>(std::clamp(rounded, -kIntLimit, kIntLimit));
}

std::string TimerTools::TimerIntToString(int time) {
    time = std::max(time, 0);  // a countdown past its end shows 00:00, not "00:0-5"
    const int minutes = time / 60;
    const int seconds = time % 60;
    return (time < 600 ? "0" : "") + std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") +
           std::to_string(seconds);
}

void TimerTools::GetWebTime() {
    _webNowTime = Clock::LocalNow();
}

}  // namespace lp
