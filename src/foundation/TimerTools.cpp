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
    const auto diff = static_cast<float>(timestapMax - timestapMin);
    const float rounded = std::nearbyint(diff);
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
