#include "scenes/PlatformBridges.h"

#include <string>
#include <vector>

#include "core/GameObject.h"
#include "foundation/DontDestroy.h"
#include "lobby/LobbyLink.h"
#include "services/AdZoneAggregate_IOS.h"
#include "services/Android_SDkManager.h"
#include "services/AppleWatchSupport.h"
#include "services/LocalNotification_IOS.h"
#include "services/ExceptionHandler.h"
#include "services/MacGetParam.h"
#include "services/QNFeedback_IOS.h"
#include "services/QNGoodReputationSDK_IOS.h"
#include "services/SdkServicesBridge.h"
#include "core/ServiceSettings.h"
#include "services/UmengGameUApp.h"
#include "services/WXSDK.h"

namespace lp {

namespace {
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    size_t from = 0;
    while (from <= text.size() && !text.empty()) {
        const size_t at = text.find(';', from);
        const std::string item = text.substr(from, at == std::string::npos ? at : at - from);
        if (!item.empty()) items.push_back(item);
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return items;
}
/// The share texts of the scene; text i goes with picture i of the settings' list.
const std::vector<std::string> kShareTexts = {"呜呜呜我又输了，你要不要也来试试？",
                                              "经典珑珀游戏，带你回味童年时光。"};

/// The online parameters and the error-log writer live for the process: made by the first
/// scene with bridges, then kept across scene loads.
void EnsureProcessServices() {
    if (!MacGetParam::Instance()) {
        GameObject* go = GameObject::Create("MacGetParam");
        go->AddComponent<DontDestroy>();
        go->AddComponent<MacGetParam>();
    }
    if (!ExceptionHandler::Instance()) {
        GameObject* go = GameObject::Create("ExceptionHandler");
        go->AddComponent<DontDestroy>();
        go->AddComponent<ExceptionHandler>();
    }
}
}  // namespace

void BuildPlatformBridges() {
    EnsureProcessServices();
    GameObject* go = GameObject::Create(Android_SDkManager::kObjectName);
    go->AddComponent<Android_SDkManager>();
    // The share draws from the scene's own lists, whatever the online parameters say.
    auto* wx = go->AddComponent<WXSDK>();
    wx->list_shareTextList = kShareTexts;
    wx->list_shareImgUrl = SplitList(ServiceSettings::Text("ShareImgUrlList"));
    wx->list_shareImgID = SplitList(ServiceSettings::Text("ShareImgIdList"));
    go->AddComponent<UmengGameUApp>();
    go->AddComponent<AdZoneAggregate_IOS>();
    // The rating rules; the native component's callbacks reach the lobby when there is one.
    auto* rating = go->AddComponent<QNGoodReputationSDK_IOS>();
    rating->clearLobbySelection = [] { LobbyLink::ShowDownBtnBg(-1); };
    rating->showLobbyMainPanel = [] { LobbyLink::ShowGamePanel(); };
    go->AddComponent<QNFeedback_IOS>();
    go->AddComponent<LocalNotification_IOS>();
    go->AddComponent<AppleWatchSupport>();
    go->AddComponent<SdkServicesBridge>();
}

}  // namespace lp
