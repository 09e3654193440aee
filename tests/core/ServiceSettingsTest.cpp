// The settings file is parsed once and kept, but a file that changed while the same resource
// folder is in use must be read as it is now: a stale key would reach a bridge unnoticed.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Resources.h"
#include "core/ServiceSettings.h"
#include "helpers/ScratchDirectory.h"

namespace lp {
namespace {

TEST(ServiceSettingsTest, EachAnswerFollowsTheFileAsItIsNow) {
    ScratchDirectory dir;
    std::filesystem::create_directories(dir / "Settings");
    const std::string previousRoot = Resources::root();
    Resources::SetRoot(dir.path().string());
    struct Case {
        const char* file;  // nullptr: no file
        const char* expected;
    };
    for (const Case& c : {Case{R"({"UmengAppKey":"first"})", "first"},
                          Case{R"({"UmengAppKey":"second"})", "second"},
                          Case{R"({"UmengAppKey":)", ""},  // cut short: not the last good one
                          Case{R"({"UmengAppKey":"third"})", "third"}, Case{R"({"Other":"x"})", ""},
                          Case{nullptr, ""}}) {
        if (c.file)
            dir.WriteFile("Settings/settings.json", c.file);
        else
            std::filesystem::remove(dir / "Settings/settings.json");
        EXPECT_EQ(ServiceSettings::Text("UmengAppKey"), c.expected) << (c.file ? c.file : "none");
    }
    Resources::SetRoot(previousRoot);
}

}  // namespace
}  // namespace lp
