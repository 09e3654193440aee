/*
 * Decides when a rating prompt may appear and keeps the counters behind that decision in the
 * key-value store, so they outlast the object. VersionUpdating has to run before GetGoodReputation
 * for a new version to start with fresh counters. RateWithUrl and RateBlock form a pair: the first
 * stores the time the page was opened, the second measures the absence from it and may set the
 * rated flag, which stops further prompts. GetParamBack can change both limits while the game
 * runs; they live in the object and start from their defaults again with a new one.
 */
#include "services/QNGoodReputationSDK_IOS.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "core/AppServices.h"
#include "core/Clock.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "foundation/GameData.h"
#include "foundation/PlayerKey.h"
#include "foundation/TimerTools.h"
#include "services/NativeParamMessage.h"
#include "core/ServiceSettings.h"

namespace lp {

namespace {

// These names identify values already saved on players' devices; renaming one makes its saved
// value unreachable and the getter falls back to its default.
constexpr const char* kIsVersionComment = "IsVersionCommentKey";
constexpr const char* kVersionPopupCount = "VersionPopupCount";
constexpr const char* kTodayPopupCount = "TodayPopupCount";
constexpr const char* kTodayPopupTime = "TodayPopupTime";
constexpr const char* kVersionMarkerPrefix = "CFBundleVersion_";
/// Seconds away on the store page after which the player counts as having rated.
constexpr int kRatedAfterSeconds = 5;

KeyValueStore& Store() {
    return KeyValueStore::Ins();
}

// Accepts only text that is an integer from first to last character, and uses 64 bits because it
// reads back stored times.
std::optional<int64_t> ParseInteger(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

void QNGoodReputationSDK_IOS::Awake() {
    QNKey = ServiceSettings::Text(kKeySetting);
    AppID = ServiceSettings::Text(kAppIdSetting);
}

void QNGoodReputationSDK_IOS::OnDestroy() {
    Unregister();
}

int QNGoodReputationSDK_IOS::IsVersionComment() {
    return Store().GetInt(kIsVersionComment, 0);
}
void QNGoodReputationSDK_IOS::SetIsVersionComment(int value) {
    Store().SetInt(kIsVersionComment, value);
}
int QNGoodReputationSDK_IOS::VersionPopupCount() {
    return Store().GetInt(kVersionPopupCount, 0);
}
void QNGoodReputationSDK_IOS::SetVersionPopupCount(int value) {
    Store().SetInt(kVersionPopupCount, value);
}
int QNGoodReputationSDK_IOS::TodayPopupCount() {
    return Store().GetInt(kTodayPopupCount, 0);
}
void QNGoodReputationSDK_IOS::SetTodayPopupCount(int value) {
    Store().SetInt(kTodayPopupCount, value);
}
std::string QNGoodReputationSDK_IOS::TodayPopupTime() {
    return Store().GetString(kTodayPopupTime, "");
}
void QNGoodReputationSDK_IOS::SetTodayPopupTime(const std::string& value) {
    Store().SetString(kTodayPopupTime, value);
}

// GameData must already exist, since its instance is used without a check; VersionUpdating depends
// on this too.
std::string QNGoodReputationSDK_IOS::VersionTag() {
    return AppServices::Version() + "_" + GameData::Ins()->BuildVersion;
}

void QNGoodReputationSDK_IOS::RateWithUrl(const std::string&) {
    Log::Info("游戏调用评论时候调用 -- 记录弹出时间...");
    // Saved as decimal text, the form RateBlock parses when the player returns.
    Store().SetString(KeyName(PlayerKey::RateWithUrlTime),
                      std::to_string(TimerTools::GetNowTime()));
}

void QNGoodReputationSDK_IOS::RateBlock() {
    const std::string key = KeyName(PlayerKey::RateWithUrlTime);
    if (Store().HasKey(key)) {
        const std::optional<int64_t> opened = ParseInteger(Store().GetString(key));
        if (!opened) {
            Log::Warning("评论时间无法解析: " + Store().GetString(key));
        } else {
            const int away = TimerTools::GetSecondInterval(TimerTools::GetNowTime(), *opened);
            Log::Info("好评回调 时间大于5S 则认为好评成功... 实际过了几秒 " + std::to_string(away));
            // The comparison is strict: 5 seconds away does not count, 6 does.
            if (away > kRatedAfterSeconds) SetIsVersionComment(1);
        }
    }
    // Runs whether or not a rating was counted, and also when no opening time is stored.
    if (clearLobbySelection) clearLobbySelection();
}

// A true result has already been counted, so call this once per prompt and show the prompt when it
// returns true. With limits of 2 a day and 5 a version, and a request at every chance, it grants
// two prompts on the first day, two on the second and one on the third, then refuses until the
// version counter is reset.
bool QNGoodReputationSDK_IOS::GetGoodReputation() {
    if (IsVersionComment() == 1) return false;
    if (VersionPopupCount() >= QNAdgameByVersions) return false;
    const std::string today = Clock::TodayShortDate();
    int n = 1;
    // Days are compared as text for equality only, so moving the device clock back also starts a
    // new day with n = 1.
    if (!Store().HasKey(kTodayPopupTime) || TodayPopupTime() != today) {
        SetTodayPopupTime(today);
    } else {
        if (TodayPopupCount() >= QNAdgameByOnDay) return false;
        n = TodayPopupCount() + 1;
    }
    SetTodayPopupCount(n);
    SetVersionPopupCount(VersionPopupCount() + 1);
    return true;
}

void QNGoodReputationSDK_IOS::VersionUpdating() {
    const std::string tag = VersionTag();
    Log::Info("当前Build号：" + AppServices::Version() + "_" + tag);
    const std::string marker = kVersionMarkerPrefix + tag;
    // The marker is kept for good, so going back to a tag seen before does not reset the counters
    // again.
    if (Store().HasKey(marker)) return;
    Store().SetInt(marker, 1);
    SetIsVersionComment(0);
    SetTodayPopupCount(0);
    SetVersionPopupCount(0);
    // A past date makes the next GetGoodReputation call take the new-day branch.
    SetTodayPopupTime("2000/01/01");
}

void QNGoodReputationSDK_IOS::GetParamBack(const std::string& msg) {
    Log::Warning("获取在线参数 ==>  " + msg);
    const NativeParamMessage message = NativeParamMessage::Parse(msg);
    // A name given again (here or in an earlier message) takes the latest value.
    for (const auto& [name, value] : message.params) GameData::Ins()->OnLineParam[name] = value;
    // Reads this message alone, not the values gathered earlier, and leaves the limit as it was
    // when the name is absent or its value is no integer. "QNAdgameByOnDay=3&QNAdgameByVersions=x"
    // sets the daily limit to 3, keeps the version limit and logs a warning. A version limit of 0
    // turns prompts off, because a count of 0 already reaches it.
    auto apply = [&message](const char* name, int& limit) {
        const auto it = message.params.find(name);
        if (it == message.params.end()) return;
        if (const std::optional<int> value = NativeParamMessage::ParseInt(it->second)) {
            limit = *value;
            return;
        }
        Log::Warning(std::string("在线参数 ") + name + " 不是整数: " + it->second);
    };
    apply("QNAdgameByOnDay", QNAdgameByOnDay);
    apply("QNAdgameByVersions", QNAdgameByVersions);
}

void QNGoodReputationSDK_IOS::RateTipOkBlock() {
    Log::Info("--- 好评成功回调 ---");
}

void QNGoodReputationSDK_IOS::RateTipCancelBlock() {
    Log::Info("~~~ 取消好评回调 ~~~");
}

}  // namespace lp
