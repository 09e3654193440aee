#include "services/BridgeAutomation.h"

#include "core/AutomationDriver.h"
#include "services/DesktopHostActivity.h"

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
}

}  // namespace lp
