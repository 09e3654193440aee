#pragma once
// The lobby's meta-game pop-ups (shop, wheel, sign-in, upgrade, settings, rating) in a small
// scene of their own, driven as a player would: a canvas with the lobby's pop-up layer, the
// pool, the interface sounds, the platform bridges and the desktop host, on the game's real
// resources. The clock is pinned (a Wednesday, 2026/12/23 10:00 UTC, short dates "yyyy/M/d"),
// the seed is set, the store is empty apart from the first-start values. Widgets are clicked
// by path through the automation driver (a covered widget fails the click); the host's video
// answers come from the automation commands.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AppServices.h"
#include "core/Canvas.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/MemoryKeyValueStore.h"
#include "core/Random.h"
#include "core/RecordingAppServices.h"
#include "core/Resources.h"
#include "core/SceneManager.h"
#include "core/Text.h"
#include "core/UiBuilder.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "foundation/PlayerAssets.h"
#include "foundation/PoolManager.h"
#include "foundation/SoundManager.h"
#include "helpers/PanelDriver.h"
#include "scenes/MetaPanelTemplates.h"
#include "scenes/PlatformBridges.h"
#include "scenes/art/GameArt.h"
#include "services/AndroidHost.h"
#include "services/Android_SDkManager.h"
#include "services/BridgeAutomation.h"
#include "services/DesktopHostActivity.h"

namespace lp::test {

class MetaPanelTest : public ::testing::Test, protected PanelDriver {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr const char* kSceneName = "Scenes/MetaPanelTest";
    static constexpr const char* kPop = "PopCanvas/PopPanelTrans/";
    /// Wednesday 2026/12/23 10:00:00 UTC.
    static constexpr int64_t kWednesday = 1798020000;
    static constexpr int64_t kDay = 86400;

protected:
    void SetUp() override {
        savedRoot_ = Resources::root();
        Resources::SetRoot(LONGPO_DEFAULT_RESOURCES);
        Screen::SetSize(540, 960);
        KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
        GameData::ResetInstance();
        GameData::Ins();
        CommandMethod::ResetCaches();
        Random::Seed(20240601);
        Clock::Set(kWednesday, 0);
        Clock::SetShortDatePattern("yyyy/M/d");
        Log::SetConsoleLevel(LogLevel::Error);
        Log::StartCapture();
        auto services = std::make_unique<RecordingAppServices>();
        appServices = services.get();
        AppServices::Install(std::move(services));
        AndroidHost::Install(std::make_unique<DesktopHostActivity>());
        engine = std::make_unique<Engine>();
        RegisterGameArt();
        RegisterMetaPanelTemplates();
        RegisterBridgeAutomation();
        SceneManager::Register(kSceneName, [] {
            BuildPlatformBridges();
            GameObject::Create("PoolManager")->AddComponent<PoolManager>();
            GameObject::Create("SoundManager")->AddComponent<SoundManager>();
            Canvas* canvas = ui::CreateCanvas("PopCanvas", 10);
            ui::CreateRect(canvas->transform, "PopPanelTrans", UiAnchors::Stretch(), {}, {});
        });
        engine->scenes().LoadSceneNow(kSceneName);
        engine->Tick(kFrame);
        driver.stepFrame = [this](float dt) { engine->Tick(dt); };
    }
    void TearDown() override {
        engine.reset();
        Log::StopCapture();
        Log::SetConsoleLevel(LogLevel::Info);
        AppServices::Install(std::make_unique<RecordingAppServices>());
        AndroidHost::Install(std::make_unique<DesktopHostActivity>());
        Clock::UseSystem();
        Resources::SetRoot(savedRoot_);
        KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
        GameData::ResetInstance();
        CommandMethod::ResetCaches();
    }

    /// Loads a panel template into the pop-up layer, as the lobby's openers do; panels still
    /// open are put away first.
    GameObject* Load(const std::string& path) {
        Transform* pop = &Find("PopCanvas/PopPanelTrans")->transform;
        PoolManager::Ins()->Dispose(pop);
        PoolManager::Ins()->ClearPool();
        return PoolManager::Ins()->LoadPrefab(pop, path);
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i)
            engine->Tick(kFrame);
    }

    /// The host reports the watched video.
    void WatchVideo() { DesktopHostActivity::CompleteVideo(); }
    /// The last toast a panel raised ("" when none).
    static std::string LastToast() {
        std::string last;
        for (const Log::Line& line : Log::Captured())
            if (line.text.rfind("提示: ", 0) == 0)
                last = line.text.substr(std::string("提示: ").size());
        return last;
    }
    static int Gold() { return PlayerAssets::UserGlodCount(); }
    static int Diamonds() { return PlayerAssets::UserDiamondCount(); }
    static std::vector<int> Props() { return GameData::Ins()->GetPropSkillCountArr(); }

    std::unique_ptr<Engine> engine;
    RecordingAppServices* appServices = nullptr;

private:
    std::string savedRoot_;
};

}  // namespace lp::test
