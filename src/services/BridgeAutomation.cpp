/*
 * Registers named automation commands that trigger host events or report the online parameters as
 * JSON. The handlers capture nothing and look up their objects when a command arrives, so
 * registration does not need the bridges to exist yet.
 */
#include "services/BridgeAutomation.h"

#include <stdexcept>

#include "core/AutomationDriver.h"
#include "foundation/GameData.h"
#include "services/DesktopHostActivity.h"
#include "services/MacGetParam.h"
#include "services/QNGoodReputationSDK_IOS.h"

namespace lp {

void RegisterBridgeAutomation() {
    AutomationDriver::RegisterCommand("video.complete", [](const Json&) {
        return Json{{"overlay", DesktopHostActivity::CompleteVideo()}};
    });
    AutomationDriver::RegisterCommand("video.close", [](const Json&) {
        return Json{{"overlay", DesktopHostActivity::CloseVideo()}};
    });
    AutomationDriver::RegisterCommand("login.complete", [](const Json&) {
        DesktopHostActivity::CompleteLogin();
        return Json::object();
    });
    AutomationDriver::RegisterCommand("params", [](const Json&) {
        // Without a MacGetParam instance the answer still has the same keys, with requested false
        // and an empty paramDict.
        const MacGetParam* params = MacGetParam::Instance();
        return Json{{"requested", params && params->requested()},
                    {"paramDict", params ? Json(params->paramDict) : Json::object()},
                    {"OnLineParam", GameData::Ins()->OnLineParam},
                    {"QNShareUrlList", GameData::QNShareUrlList},
                    {"QNShareTextList", GameData::QNShareTextList},
                    {"ShareMenuMsg", GameData::ShareMenuMsg}};
    });
    AutomationDriver::RegisterCommand("params.native", [](const Json& command) {
        QNGoodReputationSDK_IOS* sdk = QNGoodReputationSDK_IOS::Ins();
        const auto message = command.find("message");
        // The order matters: the end check must come before the iterator is read. A number as
        // message is refused like a missing one.
        if (!sdk || message == command.end() || !message->is_string())
            throw std::runtime_error("params.native needs a string 'message' and the bridges");
        sdk->GetParamBack(message->get<std::string>());
        // Read after GetParamBack, so the answer shows the limits as they stand once the message
        // was delivered.
        return Json{{"QNAdgameByOnDay", sdk->QNAdgameByOnDay},
                    {"QNAdgameByVersions", sdk->QNAdgameByVersions}};
    });
}

}  // namespace lp
