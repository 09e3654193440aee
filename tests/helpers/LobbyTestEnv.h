#pragma once
// The lobby scene headless, next to the game scene it starts, with a pinned clock (noon of
// 2026-12-23 in UTC+8) and the platform bridges of HudTest. Widgets are clicked by path as a
// finger would; `lobby.state` answers what the player sees.
#include <string>
#include <vector>

#include "core/AudioSource.h"
#include "core/Clock.h"
#include "core/Image.h"
#include "core/KeyValueStore.h"
#include "core/Toggle.h"
#include "foundation/GameData.h"
#include "foundation/PlayerKey.h"
#include "game/AutoPlayer.h"
#include "helpers/HudTestEnv.h"
#include "lobby/AmusementModelPanel.h"
#include "lobby/LobbyUIManager.h"
#include "lobby/PhysicalValuesPanel.h"
#include "lobby/StartingLevelPanel.h"
#include "scenes/LobbyScene.h"

namespace lp::test {

class LobbyTest : public HudTest {
public:
    static constexpr int64_t kNow = 1798000000;  // 2026-12-23 12:26:40 UTC+8
    static constexpr const char* kCanvas = "LobbyCanvas/";
    static constexpr const char* kMap = "LobbyCanvas/RecruitGameUI/MapBody/";
    static constexpr const char* kStart = "LobbyCanvas/PopPanel/StartGamePanel/";
    static constexpr const char* kModes = "LobbyCanvas/AmusementModelPanel/";
    static constexpr const char* kTabs = "LobbyCanvas/BottomBar/Tabs/";
    static constexpr const char* kTop = "LobbyCanvas/TopBar/";

protected:
    void SetUp() override {
        HudTest::SetUp();
        Clock::Set(kNow, 8 * 3600);
    }
    void TearDown() override {
        HudTest::TearDown();  // the lobby's single instances end with its world
    }

    /// Loads the lobby and lets its opening animations finish.
    void OpenLobby() {
        engine->scenes().LoadSceneNow(kLobbySceneName);
        engine->Tick(kFrame);
        Run(0.7f);
    }
    Json State() { return Cmd({{"cmd", "lobby.state"}}); }
    static LobbyUIManager* Lobby() { return LobbyUIManager::Ins(); }
    static KeyValueStore& Store() { return KeyValueStore::Ins(); }
    static void SetPass(std::vector<int> pass) {
        pass.resize(GameData::LevelCount, 0);
        GameData::Ins()->SetPassLevelStar(pass);
    }
    static void SetStamina(int value) { Store().SetInt(KeyName(PlayerKey::KTPlayValue), value); }
    static void SetStaminaStart(int64_t at) {
        Store().SetString(KeyName(PlayerKey::KTPlayValueTimer), std::to_string(at));
    }
    static bool HasStaminaStart() { return Store().HasKey(KeyName(PlayerKey::KTPlayValueTimer)); }
    static int64_t StaminaStart() {
        return std::stoll(Store().GetString(KeyName(PlayerKey::KTPlayValueTimer), "0"));
    }
    static std::string Page(int k) {
        return std::string(kMap) + "MapView/MapPages/Map_" + std::to_string(k);
    }
    static std::string LevelButton(int n) {
        return std::string(kStart) + "Body/List/Levels/Level_" + std::to_string(n);
    }
    static std::string Drawer() { return std::string(kStart) + "Body/DrawerMask/SelectPropPanel/"; }
    /// Opens the level start panel from the lobby's start button and picks level `n` of the map.
    void PickLevel(int n) {
        ASSERT_TRUE(Click(std::string(kMap) + "StartGameBtn"));
        Run(0.3f);
        ASSERT_TRUE(Click(LevelButton(n)));
        Run(0.3f);
    }
    /// From a level just started: the autoplayer wins it, "下一关" goes back to the lobby, and
    /// the lobby's opening settles.
    void AutoplayWinAndBackToLobby() {
        AutoPlayRecord record;
        engine->Tick(kFrame);
        AutoPlayer::Attach(&record);
        for (int i = 0; i < 60 * 600 && !record.finished; ++i) engine->Tick(kFrame);
        ASSERT_TRUE(record.finished);
        ASSERT_EQ(record.outcome, "win");
        Run(0.5f);
        ASSERT_TRUE(Click(std::string(kResult) + "Succeed/next"));
        Run(1.2f);
        ASSERT_EQ(engine->scenes().activeScene(), kLobbySceneName);
        Run(0.5f);
    }
};

}  // namespace lp::test
