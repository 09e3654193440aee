#pragma once
// The AppServices in place until the app installs its own: opens nothing and keeps the web
// addresses the game asked for, so tests can check them.
#include <string>
#include <vector>

#include "core/AppServices.h"

namespace lp {

class RecordingAppServices : public AppServices {
public:
    std::string PlatformName() const override { return platformName; }

    std::string platformName = "Test";
    std::vector<std::string> openedUrls;

protected:
    bool LaunchBrowser(const std::string& url) override;
};

}  // namespace lp
