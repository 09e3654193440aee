#pragma once
// Widgets reached as a player reaches them, for the fixtures that drive a scene's panels (HUD,
// lobby, meta pop-ups): clicks go through the automation driver by path (a covered widget fails
// the click), widgets are found, seen and read by path, and the host's calls are counted.
#include <gtest/gtest.h>

#include <string>

#include "core/AutomationDriver.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Selectable.h"
#include "core/Text.h"
#include "services/AndroidHost.h"

namespace lp::test {

class PanelDriver {
protected:
    /// One automation command; the answer.
    Json Cmd(const Json& command) { return Json::parse(driver.HandleLine(command.dump())); }
    /// Clicks the widget at `path` as a finger; false (with the reason) when it can't.
    ::testing::AssertionResult Click(const std::string& path) {
        const Json a = Cmd({{"cmd", "click"}, {"path", path}});
        if (a.value("ok", false)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << a.value("error", std::string("?"));
    }
    static GameObject* Find(const std::string& path) { return Engine::Ins().Find(path); }
    static bool Shown(const std::string& path) {
        GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    static std::string TextAt(const std::string& path) {
        GameObject* go = Find(path);
        Text* t = go ? go->GetComponent<Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    static bool Interactable(const std::string& path) {
        GameObject* go = Find(path);
        auto* s = go ? go->GetComponent<Selectable>() : nullptr;
        return s && s->interactable;
    }
    /// How often the game called `method` on the host.
    static int HostCalls(const std::string& method) {
        int n = 0;
        for (const auto& c : AndroidHost::Ins().calls()) n += c.method == method;
        return n;
    }

    AutomationDriver driver;  ///< its frame step is set by the fixture
};

}  // namespace lp::test
