/*
 * Receives the advert events of the iOS build by method call and writes each message to the log.
 * Video close and video completion then run separate actions, so a reward tied to completion is
 * not triggered by closing alone.
 */
#include "services/AdZoneAggregate_IOS.h"

#include "core/Log.h"
#include "services/CallbackSlot.h"
#include "core/ServiceSettings.h"

namespace lp {

// The key is read here once; a setting changed later is not picked up until Awake runs again.
void AdZoneAggregate_IOS::Awake() {
    appKey = ServiceSettings::Text("IOSAdZoneAppKey");
}

void AdZoneAggregate_IOS::OnDestroy() {
    Unregister();
}

void AdZoneAggregate_IOS::OnBannerLoaded(const std::string& message) {
    Log::Info("iOS 广告 横幅加载: " + message);
}

void AdZoneAggregate_IOS::OnInterstitialLoaded(const std::string& message) {
    Log::Info("iOS 广告 插屏加载: " + message);
}

void AdZoneAggregate_IOS::OnInterstitialClosed(const std::string& message) {
    Log::Info("iOS 广告 插屏关闭: " + message);
}

void AdZoneAggregate_IOS::OnVideoLoaded(const std::string& message) {
    Log::Info("iOS 广告 视频加载: " + message);
}

void AdZoneAggregate_IOS::OnVideoFailed(const std::string& message) {
    Log::Info("iOS 广告 视频失败: " + message);
}

void AdZoneAggregate_IOS::OnSplashClosed(const std::string& message) {
    Log::Info("iOS 广告 开屏关闭: " + message);
}

void AdZoneAggregate_IOS::OnVideoClose(const std::string& message) {
    // Logged before the action runs, so the log shows the event ahead of whatever the action logs.
    Log::Info("iOS 广告 视频关闭: " + message);
    RunCallbackSlot(OnVideoCloseCallBack);
}

void AdZoneAggregate_IOS::OnVideoComplete(const std::string& message) {
    Log::Info("iOS 广告 视频完成: " + message);
    RunCallbackSlot(OnVideoCompleteCallBack);
}

}  // namespace lp
