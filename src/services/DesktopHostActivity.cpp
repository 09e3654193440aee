/*
 * Answers the game's host calls by looking the method name up in a table of small functions. Work
 * that needs the player or some time goes to the overlay and delayed-reply classes, and results
 * return to the game through AndroidHost::SendMessageToGame. The static functions at the end
 * produce the same results at once, in place of the player or a timer.
 */
#include "services/DesktopHostActivity.h"

#include <unordered_map>

#include "core/Log.h"
#include "services/ExitConfirmOverlay.h"
#include "services/HostDelayedReply.h"
#include "services/RewardedVideoOverlay.h"

namespace lp {

namespace {

using Answer = void (*)(const AndroidHost::Call&);

void ShowVideo(const AndroidHost::Call&) {
    RewardedVideoOverlay::Open(DesktopHostActivity::kVideoSeconds,
                               [] { AndroidHost::SendMessageToGame("OnVideoComplete"); });
}
void AskToExit(const AndroidHost::Call&) {
    ExitConfirmOverlay::Open();
}
void LogIn(const AndroidHost::Call&) {
    HostDelayedReply::Schedule(DesktopHostActivity::kLoginSeconds, "OnLoginComplete");
}
void NoteAgreement(const AndroidHost::Call& call) {
    // A call without an argument is logged as a refusal.
    Log::Info(std::string("宿主记录隐私协议: ") +
              (call.argument.value_or(false) ? "同意" : "拒绝"));
}
void NoteMoreGames(const AndroidHost::Call&) {
    Log::Info("宿主记录: 打开更多游戏");
}

/// What the desktop host does for each method the game calls.
const std::unordered_map<std::string, Answer>& Answers() {
    static const std::unordered_map<std::string, Answer> answers = {
        {"ToOnshowVideo", ShowVideo}, {"ExitGame", AskToExit}, {"LogintoAndroid", LogIn},
        {"loginQQ", LogIn},           {"loginWX", LogIn},      {"GetAgreement", NoteAgreement},
        {"OppoMore", NoteMoreGames},
    };
    return answers;
}

}  // namespace

void DesktopHostActivity::OnMethod(const Call& call) {
    const auto& answers = Answers();
    if (auto it = answers.find(call.method); it != answers.end())
        it->second(call);
    else
        Log::Warning("宿主没有这个方法: " + call.method);
}

bool DesktopHostActivity::CompleteVideo() {
    // Closed before the message goes out, so a new video opened by the game in response is not the
    // one that gets closed.
    const bool open = RewardedVideoOverlay::CloseOpen();
    AndroidHost::SendMessageToGame("OnVideoComplete");
    return open;
}

bool DesktopHostActivity::CloseVideo() {
    return RewardedVideoOverlay::CloseOpen();
}

void DesktopHostActivity::CompleteLogin() {
    // Dropped first, or a pending reply would report the same login a second time.
    HostDelayedReply::CancelAll();
    AndroidHost::SendMessageToGame("OnLoginComplete");
}

bool DesktopHostActivity::IsVideoShowing() {
    return RewardedVideoOverlay::IsOpen();
}

}  // namespace lp
