/*
 * Forwards level progress to AnalyticsSdk. Start, failure and finish pass the level as plain
 * decimal text, while the event names come from LevelEventId. Awake reads the key that Start hands
 * to the SDK, so Awake has to run first.
 */
#include "services/UmengGameUApp.h"

#include <cstdio>

#include "core/Log.h"
#include "services/AnalyticsSdk.h"
#include "core/ServiceSettings.h"

namespace lp {

void UmengGameUApp::Awake() {
    uMengAppKey = ServiceSettings::Text("UmengAppKey");
}

void UmengGameUApp::Start() {
    AnalyticsSdk::Start(uMengAppKey, kChannel);
    AnalyticsSdk::SetLogEnabled(false);
}

void UmengGameUApp::OnDestroy() {
    Unregister();
}

std::string UmengGameUApp::LevelEventId(int level) {
    char digits[16];
    // The width in %03d is a minimum, not a limit: 1000 gives level_1000. Sixteen bytes hold the
    // longest 32-bit int.
    std::snprintf(digits, sizeof digits, "%03d", level);
    return std::string("level_") + digits;
}

void UmengGameUApp::StartLevel(int level) {
    Log::Info("友盟统计 调用开始游戏, 当前游戏关卡：" + std::to_string(level));
    AnalyticsSdk::StartLevel(std::to_string(level));
    AnalyticsSdk::Event(LevelEventId(level));
}

void UmengGameUApp::FailLevel(int level) {
    AnalyticsSdk::FailLevel(std::to_string(level));
}

void UmengGameUApp::FinishLevel(int level) {
    AnalyticsSdk::FinishLevel(std::to_string(level));
}

void UmengGameUApp::LevelStar(int level, int star) {
    // Level 7 with 3 stars is sent as level_007_3.
    AnalyticsSdk::Event(LevelEventId(level) + "_" + std::to_string(star));
}

}  // namespace lp
