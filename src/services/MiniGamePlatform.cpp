/*
 * Keeps one process-wide platform object, built on the first Ins call and replaced whole by Reset,
 * so a reference taken before Reset must not be used after it.
 */
#include "services/MiniGamePlatform.h"

#include "core/Log.h"

namespace lp {

namespace {
std::unique_ptr<MiniGamePlatform>& Instance() {
    static std::unique_ptr<MiniGamePlatform> platform;
    return platform;
}
}  // namespace

MiniGamePlatform& MiniGamePlatform::Ins() {
    if (!Instance()) Instance() = std::make_unique<MiniGamePlatform>();
    return *Instance();
}

void MiniGamePlatform::Reset() {
    Instance() = std::make_unique<MiniGamePlatform>();
}

void MiniGamePlatform::ShareAppMessage(const std::string& title, const std::string& imageUrl) {
    shares_.push_back({title, imageUrl});
}

int MiniGamePlatform::OnShow(std::function<void()> listener) {
    const int id = nextListenerId_++;
    showListeners_[id] = std::move(listener);
    return id;
}

void MiniGamePlatform::OffShow(int id) {
    showListeners_.erase(id);
}

void MiniGamePlatform::NotifyShown() {
    // Listeners may unregister themselves (or others) while they run.
    std::vector<int> ids;
    // The ids are copied first, in registration order, because a listener may change the map; one
    // added during the run waits for the next notification.
    for (const auto& [id, listener] : showListeners_) ids.push_back(id);
    for (int id : ids) {
        auto it = showListeners_.find(id);
        if (it == showListeners_.end()) continue;
        // The copy keeps the callable alive when a listener erases its own map entry while it is
        // still running.
        std::function<void()> listener = it->second;
        listener();
    }
}

std::shared_ptr<MiniGameVideoAd> MiniGamePlatform::CreateRewardedVideoAd(
    const std::string& adUnitId) {
    if (adUnitId.empty()) Log::Warning("小游戏激励视频广告位为空");
    return std::make_shared<MiniGameVideoAd>(adUnitId);
}

}  // namespace lp
