/*
 * Keeps the one installed host, records each call made to it before handing it on, and carries its
 * answers back to the bridge object in the scene.
 */
#include "services/AndroidHost.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "services/Android_SDkManager.h"
#include "services/DesktopHostActivity.h"

namespace lp {

namespace {
std::unique_ptr<AndroidHost>& Installed() {
    static std::unique_ptr<AndroidHost> host;
    return host;
}
}  // namespace

AndroidHost& AndroidHost::Ins() {
    // Also covers a null host passed to Install: the next use creates the desktop one again.
    if (!Installed()) Installed() = std::make_unique<DesktopHostActivity>();
    return *Installed();
}

void AndroidHost::Install(std::unique_ptr<AndroidHost> host) {
    Installed() = std::move(host);
}

void AndroidHost::CallMethod(const std::string& method, std::optional<bool> argument) {
    calls_.push_back({method, argument});
    // The reference points into calls_, so it holds only until another call is recorded.
    OnMethod(calls_.back());
}

bool AndroidHost::WasCalled(const std::string& method) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&method](const Call& c) { return c.method == method; });
}

bool AndroidHost::SendMessageToGame(const std::string& method) {
    // Looked up afresh for each message, since the bridge can vanish with its scene.
    GameObject* go =
        Engine::Exists() ? Engine::Ins().Find(Android_SDkManager::kObjectName) : nullptr;
    Android_SDkManager* bridge =
        go && !go->isDestroyed() ? go->GetComponent<Android_SDkManager>() : nullptr;
    if (!bridge) {
        Log::Warning("宿主回调无人接收: " + method);
        return false;
    }
    return bridge->ReceiveHostMessage(method);
}

}  // namespace lp
