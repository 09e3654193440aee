#pragma once
// A rewarded-video advert object of the mini-game platform, made for one ad-unit identifier.
// This build's platform is inert: Show only records; the platform reports a close (watched to
// the end or not) through ReportClosed.
#include <functional>
#include <string>

namespace lp {

class MiniGameVideoAd {
public:
    explicit MiniGameVideoAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

    const std::string& adUnitId() const { return adUnitId_; }
    /// Heard when the advert closes; `isEnded` is true when it was watched to the end.
    void OnClose(std::function<void(bool isEnded)> listener) { onClose_ = std::move(listener); }
    void Show() { ++showCount_; }
    int showCount() const { return showCount_; }
    /// What the platform does when the player closes the advert.
    void ReportClosed(bool isEnded) {
        if (onClose_) onClose_(isEnded);
    }

private:
    std::string adUnitId_;
    std::function<void(bool)> onClose_;
    int showCount_ = 0;
};

}  // namespace lp
