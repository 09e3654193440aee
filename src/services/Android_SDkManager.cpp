#include "services/Android_SDkManager.h"

#include <unordered_map>

#include "core/BackKeyHandler.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "services/AndroidHost.h"
#include "services/CallbackSlot.h"

namespace lp {

void Android_SDkManager::OnAttach() {
    // Behind every screen and panel: the back key asks the host to exit only when nothing in
    // front took it (an open panel closes, a game pauses first). The host decides what exit
    // means; the desktop's asks for confirmation.
    gameObject->AddComponent<BackKeyHandler>()->onBack = [] {
        AndroidExitGame();
        return true;
    };
}

void Android_SDkManager::OnDestroy() {
    // A bridge that is gone must not be reached through the registration any more.
    Unregister();
}

void Android_SDkManager::OnshowVideo() {
    AndroidHost::Ins().CallMethod("ToOnshowVideo");
}

void Android_SDkManager::AndroidExitGame() {
    AndroidHost::Ins().CallMethod("ExitGame");
}

void Android_SDkManager::Androidagreement(bool agreement) {
    AndroidHost::Ins().CallMethod("GetAgreement", agreement);
}

void Android_SDkManager::LogintoAndroid() {
    AndroidHost::Ins().CallMethod("LogintoAndroid");
}

void Android_SDkManager::LoginQQ() {
    AndroidHost::Ins().CallMethod("loginQQ");
}

void Android_SDkManager::LoginWX() {
    AndroidHost::Ins().CallMethod("loginWX");
}

void Android_SDkManager::Goandroid_Oppo_More() {
    AndroidHost::Ins().CallMethod("OppoMore");
}

void Android_SDkManager::OnVideoComplete() {
    Log::Info("toUnity----------OnVideoComplete");
    RunCallbackSlot(OnVideoCompleteCallBack);
}

void Android_SDkManager::OnLoginComplete() {
    Log::Info("goUnity----------OnLoginComplete");
    RunCallbackSlot(OnLoginCompleteCallBack);
}

bool Android_SDkManager::ReceiveHostMessage(const std::string& method) {
    // The host's callbacks by name.
    static const std::unordered_map<std::string, void (Android_SDkManager::*)()> callbacks = {
        {"OnVideoComplete", &Android_SDkManager::OnVideoComplete},
        {"OnLoginComplete", &Android_SDkManager::OnLoginComplete},
    };
    if (auto it = callbacks.find(method); it != callbacks.end()) {
        (this->*(it->second))();
        return true;
    }
    Log::Warning("未知的宿主回调: " + method);
    return false;
}

}  // namespace lp
