#pragma once
// The application services in a browser: web pages open in a new tab; quitting is not a thing a
// page does, so the game's request to quit is only remembered.
#include "core/AppServices.h"

namespace lp {

class WebAppServices : public AppServices {
public:
    std::string PlatformName() const override { return "Web"; }

protected:
    bool LaunchBrowser(const std::string& url) override;
};

}  // namespace lp
