// longpo: the desktop game. See LaunchOptions.cpp for the flags.
#include <cstdio>

#include "app/GameApp.h"
#include "app/LaunchOptions.h"
#include "platform/SdlPlatform.h"

namespace {
/// The desktop host: a window, or an offscreen surface without sound headless.
std::unique_ptr<lp::Platform> MakeSdlPlatform(const lp::LaunchOptions& options,
                                              const lp::GameApp::WindowSetup& window) {
    lp::SdlPlatform::Options po;
    po.headless = options.headless;
    po.width = options.width;
    po.height = options.height;
    po.audio = !options.headless;
    // Only a windowed run gets a state file and an icon; a headless one leaves these options at
    // their defaults.
    if (!options.headless) {
        po.fitToScreen = !options.sizeGiven;
        po.windowStateFile = window.stateFile;
        po.iconRgba = window.iconRgba;
        po.iconSize = window.iconSize;
    }
    return std::make_unique<lp::SdlPlatform>(po);
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = lp::LaunchOptions::Parse(argc, argv, error);
    // Usage goes to stderr with exit code 2 here, but to stdout with 0 when help is asked for, so
    // a script can tell the two apart.
    if (!options) {
        std::fprintf(stderr, "longpo: %s\n%s", error.c_str(), lp::LaunchOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(lp::LaunchOptions::Usage(), stdout);
        return 0;
    }
    // The options are moved away, so nothing below may read them. The platform is passed as a
    // factory because its WindowSetup argument is not known here.
    lp::GameApp app(std::move(*options), MakeSdlPlatform);
    return app.Run();
}
