#pragma once
// What the game's panels ask of the platform services: a rewarded video, the mini-game
// platform's video and share, and the level reports of the analytics service. The game scene's
// bridges object implements it over the platform SDK objects (services/SdkServicesBridge) and
// registers it while it lives; panels include this header only, never a services header.
// Without a bridge (a test scene without one) every request is declined.
#include <functional>
#include <string>

namespace lp {

class ServicesBridge {
public:
    /// The scene's bridge, or null; cleared when its scene ends.
    static ServicesBridge* Current() { return current_; }

    /// Shows the host's rewarded video; `onWatched` runs once when it was watched to the end.
    /// False when the platform offers none (nothing was asked).
    virtual bool ShowRewardedVideo(std::function<void()> onWatched) = 0;
    /// Shows the mini-game platform's video at the place `place`; `onWatched` as above.
    virtual bool ShowPlatformVideo(const std::string& place, std::function<void()> onWatched) = 0;
    /// Starts a share; `onShared` runs once if the share counts.
    virtual bool Share(std::function<void()> onShared) = 0;
    /// The host's video overlay is showing.
    virtual bool VideoShowing() const = 0;

    // Level reports of the analytics service.
    virtual void LevelStarted(int level) = 0;
    virtual void LevelFailed(int level) = 0;
    virtual void LevelFinished(int level) = 0;
    virtual void LevelStars(int level, int stars) = 0;

protected:
    ServicesBridge() { current_ = this; }
    virtual ~ServicesBridge() {
        if (current_ == this) current_ = nullptr;
    }
    ServicesBridge(const ServicesBridge&) = delete;
    ServicesBridge& operator=(const ServicesBridge&) = delete;

private:
    static inline ServicesBridge* current_ = nullptr;
};

}  // namespace lp
