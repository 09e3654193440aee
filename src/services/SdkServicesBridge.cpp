/*
 * Passes a scene's requests on to the SDK singletons, looking each one up at call time because it
 * may be absent. Video and share requests return false without an SDK object; true means only that
 * the request was handed over, and the reward comes later through the callback slot. Level reports
 * are silently dropped when there is no analytics object.
 */
#include "services/SdkServicesBridge.h"

#include <utility>

#include "services/Android_SDkManager.h"
#include "services/DesktopHostActivity.h"
#include "services/UmengGameUApp.h"
#include "services/WXSDK.h"

namespace lp {

namespace {
/// A one-shot completion: `slot` is emptied before `done` runs, so a second report of the
/// same video or share finds nothing to pay.
std::function<void()> Once(std::function<void()>& slot, std::function<void()> done) {
    // The slot is captured by reference because it belongs to the SDK object, and the returned
    // closure is meant to be stored in that same slot.
    return [&slot, done = std::move(done)] {
        // Copied to a local first: emptying the slot destroys this closure, and `done` with it.
        std::function<void()> run = done;
        slot = nullptr;
        if (run) run();
    };
}
}  // namespace

bool SdkServicesBridge::ShowRewardedVideo(std::function<void()> onWatched) {
    Android_SDkManager* sdk = Android_SDkManager::Ins();
    if (!sdk) return false;
    sdk->OnshowVideo();
    // Assigned after the show call, so it replaces whatever that call left in the slot. A second
    // request likewise replaces a completion still waiting, which then never runs.
    sdk->OnVideoCompleteCallBack = Once(sdk->OnVideoCompleteCallBack, std::move(onWatched));
    return true;
}

bool SdkServicesBridge::ShowPlatformVideo(const std::string& place,
                                          std::function<void()> onWatched) {
    WXSDK* wx = WXSDK::Ins();
    if (!wx) return false;
    wx->ShowAdVideo(place);
    wx->OnVideoCompleteCallBack = Once(wx->OnVideoCompleteCallBack, std::move(onWatched));
    return true;
}

bool SdkServicesBridge::Share(std::function<void()> onShared) {
    WXSDK* wx = WXSDK::Ins();
    if (!wx) return false;
    wx->OnShareClick();
    wx->ShareCompleteCallBack = Once(wx->ShareCompleteCallBack, std::move(onShared));
    return true;
}

bool SdkServicesBridge::VideoShowing() const {
    return DesktopHostActivity::IsVideoShowing();
}

void SdkServicesBridge::LevelStarted(int level) {
    if (UmengGameUApp* analytics = UmengGameUApp::Ins()) analytics->StartLevel(level);
}

void SdkServicesBridge::LevelFailed(int level) {
    if (UmengGameUApp* analytics = UmengGameUApp::Ins()) analytics->FailLevel(level);
}

void SdkServicesBridge::LevelFinished(int level) {
    if (UmengGameUApp* analytics = UmengGameUApp::Ins()) analytics->FinishLevel(level);
}

void SdkServicesBridge::LevelStars(int level, int stars) {
    if (UmengGameUApp* analytics = UmengGameUApp::Ins()) analytics->LevelStar(level, stars);
}

}  // namespace lp
