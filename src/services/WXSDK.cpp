/*
 * Runs shares and the rewarded video through MiniGamePlatform and reports success through two
 * callback slots. OnShareClick picks the content and Share sends it; the result comes later, when
 * the platform's show event fires and the time away is measured. Awake reads the ad unit that
 * Start uses to create the advert.
 */
#include "services/WXSDK.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "core/Random.h"
#include "services/CallbackSlot.h"
#include "services/MacGetParam.h"
#include "services/MiniGamePlatform.h"
#include "core/ServiceSettings.h"

namespace lp {

namespace {
/// A share counts when the player stayed away longer than this.
constexpr int64_t kShareAwaySeconds = 3;
}  // namespace

void WXSDK::Awake() {
    AdVideoId_1 = ServiceSettings::Text("WXAdVideoId");
}

void WXSDK::Start() {
    // The parameters are fetched the first time a bridge starts in this process.
    if (MacGetParam* params = MacGetParam::Instance()) params->Init();
    ad1 = MiniGamePlatform::Ins().CreateRewardedVideoAd(AdVideoId_1);
    ad1->OnClose([this](bool isEnded) {
        // Closing the video early gives isEnded false and runs nothing.
        if (isEnded) RunCallbackSlot(OnVideoCompleteCallBack);
    });
}

void WXSDK::OnDestroy() {
    // The listener holds this object's pointer, so a share still waiting is unhooked before the
    // object goes.
    if (showListenerId_) MiniGamePlatform::Ins().OffShow(showListenerId_);
    showListenerId_ = 0;
    Unregister();
}

void WXSDK::OnShareClick() {
    if (list_shareImgUrl.empty()) {
        Log::Warning("qqq 没有分享图片，无法分享");
        return;
    }
    const int i = Random::Range(0, static_cast<int>(list_shareImgUrl.size()));
    Urltemp = list_shareImgUrl[i];
    // The lists may differ in length: with 3 pictures and 2 texts, index 2 shares its picture with
    // an empty text.
    if (i < static_cast<int>(list_shareTextList.size())) {
        Texttemp = list_shareTextList[i];
    } else {
        Log::Warning("qqq 分享文案少于分享图片");
        Texttemp = std::string();
    }
    Share(i, [this](bool ok) {
        if (ok) {
            Log::Info("qqq  分享回调监听");
            RunCallbackSlot(ShareCompleteCallBack);
        } else {
            Log::Info("qqq  分享回调监听失败");
        }
        Log::Info(std::string("qqq  分享是否成功") + (ok ? "True" : "False"));
    });
}

void WXSDK::Share(int, std::function<void(bool)> completed) {
    MiniGamePlatform& platform = MiniGamePlatform::Ins();
    const int64_t startedAt = Clock::UtcSeconds();
    // One share waits at a time: a new one replaces the listener of the last.
    if (showListenerId_) platform.OffShow(showListenerId_);
    // The listener is registered before the share opens, so the player's return cannot come too
    // early for it.
    showListenerId_ = platform.OnShow([this, startedAt, completed] {
        MiniGamePlatform::Ins().OffShow(showListenerId_);
        showListenerId_ = 0;
        // The clock counts whole seconds and the comparison is strict: a difference of 3 fails, 4
        // counts.
        const bool ok = Clock::UtcSeconds() - startedAt > kShareAwaySeconds;
        Log::Info(ok ? "qqq  分享时间成功" : "qqq  分享时间失败");
        if (completed) completed(ok);
    });
    Log::Info("qqq开始分享");
    platform.ShareAppMessage(Texttemp, Urltemp);
}

void WXSDK::ShowAdVideo(const std::string& swicth) {
    Log::Info("qqq 播放视频" + swicth);
    // The advert is created in Start; before that there is nothing to show and the call only logs.
    if (ad1) ad1->Show();
}

void WXSDK::init() {}

}  // namespace lp
