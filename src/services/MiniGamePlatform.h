#pragma once
// The mini-game platform as the game sees it: share a message (title and picture address),
// listeners for the game being shown again, rewarded-video advert objects. In this build the
// platform is inert: shares are recorded, nothing leaves the game; NotifyShown is what the
// platform would do when the player comes back from the share sheet.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MiniGameVideoAd.h"

namespace lp {

class MiniGamePlatform {
public:
    struct ShareMessage {
        std::string title;
        std::string imageUrl;
    };

    static MiniGamePlatform& Ins();
    /// A fresh platform with nothing recorded (tests).
    static void Reset();

    void ShareAppMessage(const std::string& title, const std::string& imageUrl);
    const std::vector<ShareMessage>& shares() const { return shares_; }

    /// Registers a listener for the game being shown again; returns its id.
    int OnShow(std::function<void()> listener);
    void OffShow(int id);
    int showListenerCount() const { return static_cast<int>(showListeners_.size()); }
    /// The game is in the foreground again: every registered listener hears it.
    void NotifyShown();

    std::shared_ptr<MiniGameVideoAd> CreateRewardedVideoAd(const std::string& adUnitId);

private:
    std::vector<ShareMessage> shares_;
    std::map<int, std::function<void()>> showListeners_;
    int nextListenerId_ = 1;
};

}  // namespace lp
