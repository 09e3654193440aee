// The back key (Escape on a desktop) as a phone's back key, on every screen: it closes what is
// in front (the exit dialog, the advert, the pause panel, a panel of the pop-up layer), pauses
// a running game, and asks to leave only from the lobby with nothing open. P pauses too.
#include "core/BackKeyHandler.h"
#include "core/Button.h"
#include "core/Canvas.h"
#include "core/Input.h"
#include "core/PopupLayer.h"
#include "core/UiBuilder.h"
#include "helpers/HudTestEnv.h"
#include "scenes/LobbyScene.h"
#include "services/Android_SDkManager.h"
#include "services/ExitConfirmOverlay.h"

namespace lp::test {
namespace {

class BackKeyTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        appServices->platformName = "Linux";  // the desktop: the phone's back key is Escape
    }
    void Back() {
        Input::BackKey();
        Run(0.3f);  // the panels' slides run out
    }
    bool Paused() const { return Ui()->pauseObj != nullptr; }
};

// The exit and pause dialogs once ignored Escape on the desktop (only Android's back key
// reached the host, and only to ask to exit).
TEST_F(BackKeyTest, EscapeOpensAndClosesThePauseAndExitDialogsOnTheDesktop) {
    LoadPlaying(1);
    Run(3.1f);  // the pause button wakes after 3 s
    Back();
    ASSERT_TRUE(Paused()) << "Escape pauses a running game";
    EXPECT_EQ(Gm()->gameState(), GameState::Stop);
    EXPECT_EQ(HostCalls("ExitGame"), 0) << "a game never asks to leave";
    Back();
    EXPECT_FALSE(Paused()) << "Escape closes the pause panel";
    EXPECT_EQ(Gm()->gameState(), GameState::Playing);

    engine->scenes().LoadSceneNow(kLobbySceneName);
    Run(0.7f);
    Back();
    EXPECT_EQ(HostCalls("ExitGame"), 1) << "from the lobby with nothing open it asks to leave";
    ASSERT_TRUE(ExitConfirmOverlay::IsOpen());
    Back();
    EXPECT_FALSE(ExitConfirmOverlay::IsOpen()) << "Escape answers the exit dialog with no";
    EXPECT_FALSE(appServices->quitRequested());
    EXPECT_EQ(HostCalls("ExitGame"), 1);
}

TEST_F(BackKeyTest, PPausesAndGoesOnAndThePausePanelNamesTheKeys) {
    LoadPlaying(1);
    Run(3.1f);
    Input::Key(KeyCode::P);
    Run(0.3f);
    ASSERT_TRUE(Paused());
    const std::string keys = TextAt(std::string(kPause) + "Keys");
    for (const char* key : {"Esc", "P", "空格", "右键", "单击", "F11"})
        EXPECT_NE(keys.find(key), std::string::npos) << key << " in: " << keys;
    EXPECT_EQ(OffCanvas(std::string(kPause) + "Keys"), "");
    Input::Key(KeyCode::P);
    Run(0.3f);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Gm()->gameState(), GameState::Playing);
}

TEST_F(BackKeyTest, AFinishedRunIsNotPausedAndTheKeyStaysInTheGame) {
    LoadPlaying(1);
    Run(3.1f);
    Ui()->GameUISucceed(500, 1, 100);
    Run(0.3f);
    Back();  // the success page wants a choice: nothing happens under it
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Ui()->openedPanel, "succeed");
    EXPECT_TRUE(Shown(std::string(kResult) + "Succeed"));
    EXPECT_EQ(HostCalls("ExitGame"), 0);
}

TEST_F(BackKeyTest, ThePanelInFrontClosesAsItsOwnCloseButtonWould) {
    LoadPlaying(1);
    Run(3.1f);
    GameOver();
    ASSERT_EQ(Ui()->openedPanel, "revive");
    Back();  // the revive page's "close": the run is failed
    EXPECT_EQ(Ui()->openedPanel, "failed");
    EXPECT_EQ(Gm()->gameState(), GameState::Failed);
    Back();  // the failure page's "quit": back to the lobby
    Run(1.1f);
    EXPECT_EQ(engine->scenes().activeScene(), kLobbySceneName);

    LoadPlaying(1, GameModel::EndLess);
    Ui()->SuccessByEndLess(100);
    Run(0.3f);
    Back();  // the end panel's "返回大厅"
    Run(1.1f);
    EXPECT_EQ(engine->scenes().activeScene(), kLobbySceneName);
}

TEST_F(BackKeyTest, DialogsOfTheHostCloseBeforeTheGameSeesTheKey) {
    LoadPlaying(1);
    Run(3.1f);
    ExitConfirmOverlay::Open();
    Back();
    EXPECT_FALSE(ExitConfirmOverlay::IsOpen());
    EXPECT_FALSE(Paused()) << "one press, one answer";

    Android_SDkManager::Ins()->OnshowVideo();
    int rewarded = 0;
    Android_SDkManager::Ins()->OnVideoCompleteCallBack = [&] { ++rewarded; };
    ASSERT_TRUE(DesktopHostActivity::IsVideoShowing());
    Back();
    EXPECT_FALSE(DesktopHostActivity::IsVideoShowing()) << "the advert closes";
    EXPECT_FALSE(Paused());
    Run(6);
    EXPECT_EQ(rewarded, 0) << "a closed advert pays nothing";
}

// Panels of any screen get the key through the pop-up layer, whoever builds them.
TEST_F(BackKeyTest, APopupLayerClosesItsFrontPanelAndKeepsTheKeyFromTheScreenBehind) {
    engine->scenes().LoadSceneNow(kLobbySceneName);
    Run(0.7f);
    Canvas* canvas = ui::CreateCanvas("Panels", 50);
    RectTransform* layerRect =
        ui::CreateRect(canvas->transform, "PopPanelTrans", UiAnchors::Stretch(), {}, {});
    layerRect->gameObject->AddComponent<PopupLayer>();
    std::vector<std::string> closed;
    auto panel = [&](const std::string& name, const std::string& closeName) {
        RectTransform* p =
            ui::CreateRect(layerRect->transform, name, UiAnchors::Center(), {}, {400, 400});
        if (!closeName.empty())
            ui::CreateButton(p->transform, closeName, UiAnchors::Center(), {}, {80, 80}, "x")
                ->onClick.AddListener([&closed, name, p] {
                    closed.push_back(name);
                    p->gameObject->SetActive(false);
                });
        return p->gameObject;
    };
    panel("Shop", "CloseBtn");
    GameObject* wheel = panel("Wheel", "closeBtn");
    GameObject* award = panel("Award", "awardCloseBtn");
    award->transform.SetParent(&wheel->transform, false);  // an award over the wheel
    GameObject* help = panel("Help", "");
    Back();
    EXPECT_TRUE(closed.empty()) << "a panel with no way out keeps the key";
    EXPECT_EQ(HostCalls("ExitGame"), 0);
    help->SetActive(false);
    Back();
    Back();
    Back();
    EXPECT_EQ(closed, (std::vector<std::string>{"Award", "Wheel", "Shop"}))
        << "front to back, the nested award before its wheel";
    EXPECT_EQ(HostCalls("ExitGame"), 0);
    Back();
    EXPECT_EQ(HostCalls("ExitGame"), 1) << "with nothing open the lobby asks to leave";
}

TEST(BackKeyNames, CloseButtonsAreKnownByTheirNames) {
    struct Case {
        const char* name;
        int kind;
    };
    for (const Case& c : {Case{"CloseBtn", 1}, Case{"closeBtn", 1}, Case{"awardCloseBtn", 1},
                          Case{"CloseAwardBtn", 1}, Case{"close", 1}, Case{"BackBtn", 2},
                          Case{"quit", 2}, Case{"Cancel", 2}, Case{"BackLevel", 0}, Case{"Back", 2},
                          Case{"next", 0}, Case{"rive", 0}, Case{"Prop_Back", 0}})
        EXPECT_EQ(PopupLayer::CloseNameKind(c.name), c.kind) << c.name;
}

}  // namespace
}  // namespace lp::test
