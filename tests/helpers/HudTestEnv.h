#pragma once
// The game scene headless with its HUD, panels and platform bridges, driven as a player
// would: widgets are clicked by path through the automation driver (a covered widget fails
// the click), the host's video and login answers come from the automation commands. Each test
// gets a fresh desktop host, mini-game platform and recording app services; sounds are
// generated and played into a backend that knows which voices are still playing.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/AppServices.h"
#include "core/AudioBackend.h"
#include "core/AutomationDriver.h"
#include "core/Clock.h"
#include "core/GameObject.h"
#include "core/RecordingAppServices.h"
#include "core/Text.h"
#include "foundation/PlayerAssets.h"
#include "helpers/GameSceneTestEnv.h"
#include "scenes/art/GameArt.h"
#include "services/AnalyticsSdk.h"
#include "services/AndroidHost.h"
#include "services/DesktopHostActivity.h"
#include "services/MiniGamePlatform.h"

namespace lp::test {

/// Plays nothing, but knows which voices were started and not stopped.
class VoiceAudioBackend : public AudioBackend {
public:
    int Play(const AudioClip&, float, bool) override {
        playing_.insert(++last_);
        return last_;
    }
    void Stop(int voice) override { playing_.erase(voice); }
    bool IsPlaying(int voice) override { return playing_.count(voice) > 0; }
    void SetVolume(int, float) override {}

private:
    std::set<int> playing_;
    int last_ = 0;
};

class HudTest : public GameSceneTest {
public:
    static constexpr const char* kPop = "GameCanvas/PopPanelParent/";
    static constexpr const char* kPause = "GameCanvas/PopPanelParent/PausePanel/Body/";
    static constexpr const char* kResult = "GameCanvas/PopPanelParent/GameOverPanel/Body/";
    static constexpr const char* kEnd = "GameCanvas/PopPanelParent/GameEndPanel/Parent/";
    static constexpr const char* kStopBtn = "GameCanvas/TopBar/StopBtn";

protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        RegisterGameArt();
        engine->SetAudioBackend(&audio);
        auto services = std::make_unique<RecordingAppServices>();
        appServices = services.get();
        AppServices::Install(std::move(services));
        AndroidHost::Install(std::make_unique<DesktopHostActivity>());
        MiniGamePlatform::Reset();
        AnalyticsSdk::SetEventLogPath("");
        AnalyticsSdk::Reset();
        driver.stepFrame = [this](float dt) { engine->Tick(dt); };
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        AppServices::Install(std::make_unique<RecordingAppServices>());
        AndroidHost::Install(std::make_unique<DesktopHostActivity>());
        MiniGamePlatform::Reset();
        Clock::UseSystem();
    }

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
    /// Takes the run's lives; the end panel slides in.
    void GameOver() {
        while (Gm()->m_LifeValue > 0) Gm()->ReducedHealth();
        Run(0.3f);
    }
    int HostCalls(const std::string& method) const {
        int n = 0;
        for (const auto& c : AndroidHost::Ins().calls()) n += c.method == method;
        return n;
    }

    VoiceAudioBackend audio;  // outlives the engine (reset in TearDown)
    RecordingAppServices* appServices = nullptr;
    AutomationDriver driver;
};

}  // namespace lp::test
