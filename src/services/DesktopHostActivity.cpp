#include "services/DesktopHostActivity.h"

#include "core/Log.h"
#include "services/ExitConfirmOverlay.h"
#include "services/HostDelayedReply.h"
#include "services/RewardedVideoOverlay.h"

namespace lp {

void DesktopHostActivity::OnMethod(const Call& call) {
    const std::string& m = call.method;
    if (m == "ToOnshowVideo") {
        RewardedVideoOverlay::Open(kVideoSeconds,
                                   [] { AndroidHost::SendMessageToGame("OnVideoComplete"); });
    } else if (m == "ExitGame") {
        ExitConfirmOverlay::Open();
    } else if (m == "LogintoAndroid" || m == "loginQQ" || m == "loginWX") {
        HostDelayedReply::Schedule(kLoginSeconds, "OnLoginComplete");
    } else if (m == "GetAgreement") {
        Log::Info(std::string("宿主记录隐私协议: ") +
                  (call.argument.value_or(false) ? "同意" : "拒绝"));
    } else if (m == "OppoMore") {
        Log::Info("宿主记录: 打开更多游戏");
    } else {
        Log::Warning("宿主没有这个方法: " + m);
    }
}

bool DesktopHostActivity::CompleteVideo() {
    const bool open = RewardedVideoOverlay::CloseOpen();
    AndroidHost::SendMessageToGame("OnVideoComplete");
    return open;
}

bool DesktopHostActivity::CloseVideo() {
    return RewardedVideoOverlay::CloseOpen();
}

void DesktopHostActivity::CompleteLogin() {
    HostDelayedReply::CancelAll();
    AndroidHost::SendMessageToGame("OnLoginComplete");
}

bool DesktopHostActivity::IsVideoShowing() {
    return RewardedVideoOverlay::IsOpen();
}

}  // namespace lp
