// Where the player's data lives on a desktop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/DataDirectory.h"

namespace lp {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable, which the table below uses to tell "not set" from "set to
    // empty".
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may no longer hold it afterwards.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Just the pointer is kept, so the name must outlive this object, as the string literals used
    // here do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirectory, FollowsXdgDataHomeElseTheHomeFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/data", "/home/p", "/srv/data/longpo"},
        {nullptr, "/home/p", "/home/p/.local/share/longpo"},
        {"", "/home/p", "/home/p/.local/share/longpo"},
        {"relative/dir", "/home/p", "/home/p/.local/share/longpo"},  // relative: ignored
    };
    for (const Case& c : cases) {
        // Both guards end with the loop pass, so each case starts from the variables as the test
        // found them.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataDirectory::DefaultDataDir().string(), c.expected)
            << (c.xdg ? c.xdg : "(unset)");
    }
    EXPECT_EQ(DataDirectory::StoreFile("/srv/data/longpo").string(), "/srv/data/longpo/longpo.db");
}

}  // namespace
}  // namespace lp
