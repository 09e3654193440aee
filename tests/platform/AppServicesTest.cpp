// Application services: only web addresses reach the browser, and they reach it as one
// argument of a program started without a shell.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "core/AppServices.h"
#include "core/RecordingAppServices.h"
#include "helpers/ScratchDirectory.h"
#include "platform/DesktopAppServices.h"

namespace lp {
namespace {

TEST(AppServices, OnlyHttpAndHttpsAddressesAreWebAddresses) {
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://www.example.com/privacy.html", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/Terms?id=3#top", true},
        {"https://127.0.0.1:8443/a;b&c=$(id)`x`'y'\"z|w", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"ftp://example.com/", false},
        {"-https://example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"https://", false},
        {"https:///path", false},
        {"http:example.com", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AppServices::IsWebAddress(c.url), c.accepted) << c.url;
}

TEST(AppServices, ARefusedAddressNeverReachesTheImplementation) {
    RecordingAppServices services;
    EXPECT_FALSE(services.OpenUrl("file:///home/player/.ssh/id_rsa"));
    EXPECT_TRUE(services.OpenUrl("https://example.com/user.html"));
    EXPECT_EQ(services.openedUrls, (std::vector<std::string>{"https://example.com/user.html"}));
}

TEST(DesktopAppServices, TheAddressIsOneArgumentOfTheOpener) {
    const std::string url = "https://example.com/?q=$(reboot);ls&x=`id`|cat'\"";
    DesktopAppServices services;
    EXPECT_EQ(services.BrowserCommand(url), (std::vector<std::string>{"xdg-open", url}));
    EXPECT_FALSE(services.IsAndroid());
}

// The opener is swapped for a script that writes down what it received, so the whole launch
// (fork, exec, detach) runs for real without a browser.
TEST(DesktopAppServices, LaunchesTheOpenerWithoutAShell) {
    ScratchDirectory dir;
    const std::string record = (dir / "args.txt").string();
    const std::string pwned = (dir / "pwned").string();
    auto opener = dir.WriteFile("opener.sh",
                                "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" + record + "'\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    DesktopAppServices services(opener.string());

    const std::string hostile = "https://example.com/?a=$(touch${IFS}" + pwned +
                                ")&b=`touch${IFS}" + pwned + "`;touch${IFS}" + pwned;
    EXPECT_FALSE(services.OpenUrl("file://" + pwned));
    EXPECT_TRUE(services.OpenUrl(hostile));

    // The opener runs detached: wait a little for its line.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ScratchDirectory::ReadFile(record).empty() &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(ScratchDirectory::ReadFile(record), "1|" + hostile + "\n");
    EXPECT_FALSE(std::filesystem::exists(pwned));
}

TEST(DesktopAppServices, AMissingOpenerDoesNotHurtTheGame) {
    DesktopAppServices services("/nonexistent/longpo-opener");
    EXPECT_TRUE(services.OpenUrl("https://example.com/"));  // handed over; the child fails alone
}

}  // namespace
}  // namespace lp
