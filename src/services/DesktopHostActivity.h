#pragma once
// The desktop build's stand-in for the Android host activity, behind the same method names:
//   "ToOnshowVideo"                      shows a rewarded-video overlay (RewardedVideoOverlay):
//                                        watched to the end it reports "OnVideoComplete",
//                                        closed early it reports nothing
//   "ExitGame"                           asks for confirmation (ExitConfirmOverlay), then quits
//   "LogintoAndroid", "loginQQ", "loginWX"  report "OnLoginComplete" after a moment
//   "GetAgreement", "OppoMore"           recorded and logged only
#include "services/AndroidHost.h"

namespace lp {

class DesktopHostActivity : public AndroidHost {
public:
    /// Seconds of the stand-in advert.
    static constexpr float kVideoSeconds = 5.0f;
    /// Seconds a stand-in login takes.
    static constexpr float kLoginSeconds = 1.0f;

    // What a player (or the automation) does with the host's overlays. They act on the
    // overlays of the running scene, whichever host made them.
    /// Reports the completed video ("OnVideoComplete") and closes the overlay if it is open.
    /// True when an overlay was open.
    static bool CompleteVideo();
    /// Closes the overlay without a report. True when an overlay was open.
    static bool CloseVideo();
    /// Reports the completed login ("OnLoginComplete") now; pending replies are dropped.
    static void CompleteLogin();
    static bool IsVideoShowing();

protected:
    void OnMethod(const Call& call) override;
};

}  // namespace lp
