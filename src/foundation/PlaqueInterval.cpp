/*
 * Decides whether an interstitial may be requested now, from the time of the last granted request
 * and an interval that can be tuned online. Pass reads the stored time and asks Seconds for the
 * interval. Both turn text into numbers through ParseWhole, so a malformed value falls back to a
 * default.
 */
#include "foundation/PlaqueInterval.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "foundation/GameData.h"
#include "foundation/TimerTools.h"

namespace lp {

namespace {
// Succeeds only if the whole text is one number in range: "15" parses, while "15s", " 15" and ""
// give nullopt.
template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    T value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}
}  // namespace

int PlaqueInterval::Seconds(const std::string& name, int fallback) {
    const auto& params = GameData::Ins()->OnLineParam;
    const auto it = params.find(name);
    if (it == params.end()) return fallback;
    if (auto seconds = ParseWhole<int>(it->second)) return *seconds;
    Log::Error("在线参数 " + name + " 解析失败: " + it->second);
    return fallback;
}

bool PlaqueInterval::Pass(PlayerKey key, int fallbackSeconds) {
    KeyValueStore& store = KeyValueStore::Ins();
    const std::string name = KeyName(key);
    const int64_t now = TimerTools::GetNowTime();
    if (store.HasKey(name)) {
        const std::string text = store.GetString(name);
        if (const auto last = ParseWhole<int64_t>(text)) {
            const int elapsed = TimerTools::GetSecondInterval(now, *last);
            const int interval = Seconds(name, fallbackSeconds);
            Log::Info(name + " 弹窗广告~ 时间间隔: " + std::to_string(interval) +
                      " ..距离上次弹窗经过: " + std::to_string(elapsed));
            // With an interval of 15, 14 elapsed seconds refuse and 15 pass.
            if (elapsed < interval) return false;
        } else {
            Log::Warning(name + " 不是时间: " + text);
        }
    }
    // Refused requests never get here, so repeated attempts do not prolong the wait.
    store.SetString(name, std::to_string(now));
    return true;
}

}  // namespace lp
