#include "scenes/PlatformBridges.h"

#include <string>
#include <vector>

#include "core/GameObject.h"
#include "foundation/GameData.h"
#include "services/AdZoneAggregate_IOS.h"
#include "services/Android_SDkManager.h"
#include "services/AppleWatchSupport.h"
#include "services/LocalNotification_IOS.h"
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
}  // namespace

void BuildPlatformBridges() {
    GameData::Ins();  // the share strings are set when the data object starts
    GameObject* go = GameObject::Create(Android_SDkManager::kObjectName);
    go->AddComponent<Android_SDkManager>();
    auto* wx = go->AddComponent<WXSDK>();
    wx->list_shareTextList = SplitList(GameData::QNShareTextList);
    wx->list_shareImgUrl = SplitList(GameData::QNShareUrlList);
    wx->list_shareImgID = SplitList(GameData::QNShareImgID);
    go->AddComponent<UmengGameUApp>();
    go->AddComponent<AdZoneAggregate_IOS>();
    go->AddComponent<LocalNotification_IOS>();
    go->AddComponent<AppleWatchSupport>();
}

}  // namespace lp
