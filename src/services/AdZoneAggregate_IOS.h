#pragma once
// The iOS build's advert bridge. Inert here: loading and showing do nothing (the three
// video-presenting operations answer true), the native callbacks only log, except video close
// and video complete, which run their actions.
#include <functional>
#include <string>

#include "core/Singleton.h"

namespace lp {

class AdZoneAggregate_IOS : public Singleton<AdZoneAggregate_IOS> {
public:
    // Zone identifiers.
    static constexpr const char* kBannerZone = "banner";
    static constexpr const char* kInterstitialImageZone = "插屏-图片";
    static constexpr const char* kInterstitialVideoZone = "插屏-视频";
    static constexpr const char* kInterstitialMixedZone = "插屏-混合";
    static constexpr const char* kVideoZone = "视频";
    static constexpr const char* kVideoZone2 = "视频2";
    static constexpr const char* kVideoZone3 = "视频3";
    /// Substitute when a video zone has nothing to show.
    static constexpr const char* kVideoSubstituteZone = kVideoZone;

    /// The advert platform's app key (setting "IOSAdZoneAppKey").
    std::string appKey;
    std::function<void()> OnVideoCloseCallBack;
    std::function<void()> OnVideoCompleteCallBack;

    void Awake() override;
    void OnDestroy() override;

    void LoadBanner() {}
    void ShowBanner() {}
    void HideBanner() {}
    void LoadInterstitial(const std::string&) {}
    void ShowInterstitial(const std::string&) {}
    void LoadVideo(const std::string&) {}
    void LoadSplash() {}
    void ShowSplash() {}
    bool PresentVideo() { return true; }
    bool PresentVideo2() { return true; }
    bool PresentVideo3() { return true; }

    // Native callbacks.
    void OnBannerLoaded(const std::string& message);
    void OnInterstitialLoaded(const std::string& message);
    void OnInterstitialClosed(const std::string& message);
    void OnVideoLoaded(const std::string& message);
    void OnVideoFailed(const std::string& message);
    void OnSplashClosed(const std::string& message);
    void OnVideoClose(const std::string& message);
    void OnVideoComplete(const std::string& message);
};

}  // namespace lp
