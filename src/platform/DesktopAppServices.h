#pragma once
// AppServices on a desktop: pages open through xdg-open, started directly (fork and exec, no
// shell), so nothing in an address is ever read as a command.
#include <string>
#include <vector>

#include "core/AppServices.h"

namespace lp {

class DesktopAppServices : public AppServices {
public:
    /// `opener` is the program that hands an address to the browser.
    explicit DesktopAppServices(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

    std::string PlatformName() const override;

    /// The argument vector that opens `url`: the opener, then the address as one element.
    std::vector<std::string> BrowserCommand(const std::string& url) const;

protected:
    bool LaunchBrowser(const std::string& url) override;

private:
    std::string opener_;
};

}  // namespace lp
