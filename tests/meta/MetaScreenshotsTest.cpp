// Screenshots of the meta-game panels in the lobby, for people to look at. Runs only when
// LONGPO_META_SHOTS_DIR names a folder (docs/screenshots/ for the committed ones):
//   LONGPO_META_SHOTS_DIR=docs/screenshots build/tests/longpo_tests
//   --gtest_filter='MetaScreenshots*'
// Each panel is shown in a state worth seeing: the shop on each page, the wheel mid-spin, the
// sign-in week with signed, missed and today's days, skills at several levels, a switch off.
#include <cstdlib>
#include <string>

#include "core/RenderPipeline.h"
#include "helpers/LobbyTestEnv.h"
#include "lobby/RotaryTablePanel.h"
#include "platform/SdlPlatform.h"

namespace lp::test {
namespace {

class MetaScreenshotsTest : public LobbyTest {
protected:
    void SetUp() override {
        dir_ = std::getenv("LONGPO_META_SHOTS_DIR");
        if (!dir_) GTEST_SKIP() << "set LONGPO_META_SHOTS_DIR to write the screenshots";
        LobbyTest::SetUp();
        // The game's own resources: the font and the real level tables.
        Resources::SetRoot(LONGPO_DEFAULT_RESOURCES);
    }
    /// Draws the lobby at `w` x `h` pixels into <dir>/meta-<name>[-WxH].png.
    void Shot(const std::string& name, int w, int h, bool sized) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SdlPlatform::Options o;
        o.headless = true;
        o.width = w;
        o.height = h;
        o.audio = false;
        SdlPlatform platform(o);
        ASSERT_TRUE(platform.ok());
        RenderPipeline::Draw(*platform.render());
        const std::string size = sized ? "-" + std::to_string(w) + "x" + std::to_string(h) : "";
        EXPECT_TRUE(
            platform.render()->SaveScreenshot(std::string(dir_) + "/meta-" + name + size + ".png"));
    }
    void Open(const std::string& button) {
        ASSERT_TRUE(Click(std::string(kCanvas) + button));
        Run(0.5f);
    }

    const char* dir_ = nullptr;
};

TEST_F(MetaScreenshotsTest, EveryPanel) {
    struct Size {
        int w, h;
        bool sized;
    };
    for (const Size size : {Size{540, 960, false}, Size{540, 1170, true}, Size{600, 800, true}}) {
        Screen::SetSize(size.w, size.h);
        CommandMethod::ResetCaches();
        KeyValueStore::Ins().DeleteAll();
        GameData::ResetInstance();
        GameData::Ins()->SetPropSkillCountArr({2, 1, 0, 3, 1});
        GameData::Ins()->SetPropLevelArr({3, 7, 1, 0, 5});
        PlayerAssets::SetUserGlodCount(12800);
        PlayerAssets::SetUserDiamondCount(45);
        // Monday signed, Tuesday missed, today (Wednesday) still to sign.
        KeyValueStore::Ins().SetString("SigninLastCheckTime", "2026/12/21");
        KeyValueStore::Ins().SetString("SigninAlreadyDaysList", "[0]");
        OpenLobby();
        // The other screen sizes for a few panels only: how the layout stretches.
        auto shot = [&](const std::string& name) {
            const bool stretched = name == "shop-props" || name == "wheel-spinning" ||
                                   name == "signin-makeup" || name == "settings";
            if (!size.sized || stretched) Shot(name, size.w, size.h, size.sized);
        };

        Open("BottomBar/Tabs/StoreBtn");
        shot("shop-props");
        Open("TopBar/Diamonds/BuyDismond");
        shot("shop-gold");
        Open("TopBar/Stamina/AddKTValue");
        shot("shop-stamina");

        Open("BottomBar/Tabs/SignIn");
        shot("signin");
        ASSERT_TRUE(Click(std::string(kCanvas) + "PopPanel/SigninWeekPanel/Body/Board/Days/Day_2"));
        Run(0.3f);
        shot("signin-reward");
        ASSERT_TRUE(
            Click(std::string(kCanvas) + "PopPanel/SigninWeekPanel/Body/SigninSuccess/CloseBtn"));
        shot("signin-makeup");

        Open("BottomBar/Tabs/Turntable");
        shot("wheel");
        ASSERT_TRUE(
            Click(std::string(kCanvas) + "PopPanel/TurnTablePanel/Body/Board/DrawByAdsBtn"));
        Run(1.2f);
        shot("wheel-spinning");
        for (int i = 0; i < 1200 && RotaryTablePanel::Ins()->isOnClickPlaying; ++i)
            engine->Tick(kFrame);
        Run(0.3f);
        shot("wheel-award");
        ASSERT_TRUE(
            Click(std::string(kCanvas) + "PopPanel/TurnTablePanel/Body/AwardPanel/CloseBtn"));

        Open("BottomBar/Tabs/UpSkill");
        shot("upgrade");

        Open("TopBar/SetBtn");
        ASSERT_TRUE(Click(std::string(kCanvas) +
                          "PopPanel/SettingPanel/Body/Board/Switches/Vibration/Switch"));
        shot("settings");
        ASSERT_TRUE(Click(std::string(kCanvas) + "PopPanel/SettingPanel/Body/Board/CloseObj"));

        Lobby()->ShowGoodReputation();
        Run(0.5f);
        shot("rating");
        ASSERT_TRUE(
            Click(std::string(kCanvas) + "PopPanel/GoodReputationPanel/Body/Board/CloseBtn"));
        Run(0.3f);
    }
}

}  // namespace
}  // namespace lp::test
