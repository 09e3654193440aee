// longpo: the desktop game. See LaunchOptions.cpp for the flags.
#include <cstdio>

#include "app/GameApp.h"
#include "app/LaunchOptions.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = lp::LaunchOptions::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "longpo: %s\n%s", error.c_str(), lp::LaunchOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(lp::LaunchOptions::Usage(), stdout);
        return 0;
    }
    lp::GameApp app(std::move(*options));
    return app.Run();
}
