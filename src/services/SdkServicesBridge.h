#pragma once
// The services bridge of a scene, over the platform SDK objects of the same bridges object:
// Android_SDkManager's rewarded video, WXSDK's video and share, UmengGameUApp's level reports.
// Each request finds its SDK object when it is made, as the panels did before the bridge.
#include "core/Component.h"
#include "core/ServicesBridge.h"

namespace lp {

class SdkServicesBridge : public Component, public ServicesBridge {
public:
    bool ShowRewardedVideo(std::function<void()> onWatched) override;
    bool ShowPlatformVideo(const std::string& place, std::function<void()> onWatched) override;
    bool Share(std::function<void()> onShared) override;
    bool VideoShowing() const override;
    void LevelStarted(int level) override;
    void LevelFailed(int level) override;
    void LevelFinished(int level) override;
    void LevelStars(int level, int stars) override;
};

}  // namespace lp
