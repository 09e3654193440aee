#pragma once
// The bridge to the Android host activity: rewarded videos, QQ and WeChat logins, the
// privacy-agreement decision, the back key's exit (when no panel or game in front takes the
// key, see BackKeyHandler) and the OPPO more-games page. The host reaches it by the name of its
// scene object (kObjectName) and answers "OnVideoComplete" and "OnLoginComplete".
//
// Rewarded videos, as every caller uses them: OnshowVideo(), then set OnVideoCompleteCallBack
// to the reward action, which clears the slot before it grants the reward. A closed video
// reports nothing; the action stays until the next request replaces it.
#include <functional>
#include <string>

#include "core/Singleton.h"

// The build's channel flags come from CMake (LONGPO_CHANNEL, LONGPO_DEBUG_BUILD).
#ifndef LONGPO_DEFINE_YYB
#error "LONGPO_DEFINE_YYB is set by the build (CMakeLists.txt)"
#endif

namespace lp {

class Android_SDkManager : public Singleton<Android_SDkManager> {
public:
    static constexpr const char* kObjectName = "AndroidSDKManager";

    /// Run when the host reports a completed rewarded video.
    std::function<void()> OnVideoCompleteCallBack;
    /// Not used on Android.
    std::function<void()> OnVideoCloseCallBack;
    /// Not used.
    bool IshaveOnvideo = false;
    /// Run when the host reports a completed login.
    std::function<void()> OnLoginCompleteCallBack;

    // Build settings (cmake -DLONGPO_CHANNEL=yyb|oppo|xiaomi, -DLONGPO_DEBUG_BUILD=ON), all
    // off in the standard build. Variables rather than constants so tests can try each channel.
    /// App-store channel: its own logo and the QQ/WeChat login choice.
    static inline bool DEFINE_YYB = LONGPO_DEFINE_YYB != 0;
    /// OPPO channel: the more-games entry in the lobby.
    static inline bool DEFINE_OPPO = LONGPO_DEFINE_OPPO != 0;
    /// Xiaomi channel: no agreement dialog.
    static inline bool DEFINE_XIAOMI = LONGPO_DEFINE_XIAOMI != 0;
    /// Debug build: the shop adds 10000 diamonds each time it opens.
    static inline bool DEFINE_DEUBG = LONGPO_DEFINE_DEUBG != 0;

    void OnAttach() override;
    void OnDestroy() override;

    // --- Calls into the host activity ---
    void OnshowVideo();
    static void AndroidExitGame();
    void Androidagreement(bool agreement);
    void LogintoAndroid();
    void LoginQQ();
    void LoginWX();
    void Goandroid_Oppo_More();

    // --- Callbacks of the host ---
    void OnVideoComplete();
    void OnLoginComplete();
    /// A callback delivered by method name; false for a name the bridge does not have.
    bool ReceiveHostMessage(const std::string& method);
};

}  // namespace lp
