// The boot scene headless, clicked as a player would: the agreement on the first start and
// not after, refusing, the store channels' flows, the background and canvas by screen class,
// the terms pages, and the loading bar's 100 frames before the lobby.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/AppServices.h"
#include "core/AutomationDriver.h"
#include "core/CanvasScaler.h"
#include "core/Engine.h"
#include "core/Image.h"
#include "core/Input.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/MemoryKeyValueStore.h"
#include "core/RecordingAppServices.h"
#include "core/RectTransform.h"
#include "helpers/RecordingRenderBackend.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/audio/GameSounds.h"
#include "scenes/audio/SoundPaths.h"
#include "core/Resources.h"
#include "core/SceneManager.h"
#include "core/Text.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "scenes/BootScene.h"
#include "scenes/GameContent.h"
#include "scenes/LoadingWarmUp.h"
#include "services/AndroidHost.h"
#include "services/Android_SDkManager.h"
#include "services/DesktopHostActivity.h"
#include "services/Login.h"
#include "services/MiniGamePlatform.h"

namespace lp {
namespace {

// Agreed() only asks whether this key exists, not what it holds. Tests that need a returning
// player write 1 here before StartGame.
constexpr const char* kAgreementKey = "FirstInstallationQNOrboGame";
constexpr const char* kDialog = "BootUICanvas/UserAgreementPanel";
constexpr const char* kAgree = "BootUICanvas/UserAgreementPanel/Board/Agree";
constexpr const char* kRefused = "BootUICanvas/UserAgreementPanel/Board/Refused";
// Shown instead of the loading in the app-store channel. Its buttons are reached by appending
// "/Board/QQ" or "/Board/WX".
constexpr const char* kLoginChoice = "BootUICanvas/YybLoginpanel";

/// A host that records the calls and answers nothing by itself: the test sends the login.
class QuietHost : public AndroidHost {
protected:
    // Left empty on purpose: a login request stays open until a test sends OnLoginComplete, which
    // is how the app-store test can show that the game waits.
    void OnMethod(const Call&) override {}
};

// Copied into the static switches of Android_SDkManager by SetChannel. All false is the standard
// channel. More than one may be set: the debug case sets xiaomi too and expects the debug flow to
// be the one logged.
struct Channel {
    bool yyb = false, oppo = false, xiaomi = false, debug = false;
};

// Holds one running game and the fakes around it. SetUp prepares the store, the services and the
// content but no engine, so each test first fills the store or picks a channel and then calls
// StartGame, as often as it needs new starts.
class BootSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = Resources::root();
        Resources::SetRoot(std::string(LONGPO_SOURCE_DIR) + "/tests/fixtures/game");
        KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
        auto services = std::make_unique<RecordingAppServices>();
        // Borrowed pointer, taken before the move hands the services over. It has to be renewed
        // with every Install of recording services, as StartGame does.
        app_ = services.get();
        AppServices::Install(std::move(services));
        MiniGamePlatform::Reset();
        Log::SetConsoleLevel(LogLevel::Error);
        RegisterGameContent();
        // Captures the fixture rather than the engine, so the same driver goes on stepping
        // whichever engine the latest StartGame made.
        driver_.stepFrame = [this](float dt) { engine_->Tick(dt); };
    }
    // The engine goes first, so the scene's objects are gone before assets are unloaded and the
    // services, host and store they use are replaced. The rest puts process-wide state back,
    // because the flags, singletons, resource root and screen size outlive the test.
    void TearDown() override {
        engine_.reset();
        Resources::UnloadUnusedAssets();  // what the loading made stays out of other tests
        SetChannel({});
        Log::StopCapture();
        Log::SetConsoleLevel(LogLevel::Info);
        AppServices::Install(std::make_unique<RecordingAppServices>());
        AndroidHost::Install(std::make_unique<DesktopHostActivity>());
        MiniGamePlatform::Reset();
        Resources::SetRoot(savedRoot_);
        KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
        GameData::ResetInstance();
        CommandMethod::ResetCaches();
        Screen::SetSize(540, 960);
    }

    // Writes all four switches, so whatever the argument leaves out is turned off and
    // SetChannel({}) restores the standard channel. The switches are static and survive StartGame;
    // set them before it, since the flow is chosen during the start.
    static void SetChannel(const Channel& c) {
        Android_SDkManager::DEFINE_YYB = c.yyb;
        Android_SDkManager::DEFINE_OPPO = c.oppo;
        Android_SDkManager::DEFINE_XIAOMI = c.xiaomi;
        Android_SDkManager::DEFINE_DEUBG = c.debug;
    }

    /// A new start of the game on the same store: a fresh process, the boot scene, one frame.
    void StartGame(int width = 540, int height = 960, RenderBackend* drawing = nullptr) {
        // The old game is destroyed before its singletons and caches are reset. The key-value
        // store is deliberately not touched here, which lets a test check what one start leaves
        // for the next.
        engine_.reset();
        GameData::ResetInstance();
        CommandMethod::ResetCaches();
        // A new host begins with an empty call list, so Calls() counts only what happened since
        // this start.
        AndroidHost::Install(std::make_unique<QuietHost>());
        auto services = std::make_unique<RecordingAppServices>();
        app_ = services.get();
        AppServices::Install(std::move(services));
        // Set before the scene loads, because the boot scene picks its background and canvas
        // reference from the screen size.
        Screen::SetSize(width, height);
        engine_ = std::make_unique<Engine>();
        // Given before the first tick so that frame 1 is already drawn to it. Null leaves the game
        // headless, and then the loading makes no pictures or sounds.
        engine_->SetRenderBackend(drawing);
        engine_->scenes().LoadSceneNow(kBootSceneName);
        // Counts as frame 1 of the loading: for a returning player the bar already stands at 0.02
        // when StartGame returns.
        engine_->Tick(kFrame);
    }

    ::testing::AssertionResult Click(const std::string& path) {
        // The click travels as a JSON line through the automation driver, and a reply without "ok"
        // counts as a failure. The result carries the path and the driver's error, so a failing
        // ASSERT_TRUE tells which button was not reached.
        const Json a =
            Json::parse(driver_.HandleLine(Json{{"cmd", "click"}, {"path", path}}.dump()));
        if (a.value("ok", false)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << path << ": " << a.value("error", std::string("?"));
    }
    // False for a missing object as well as for one hidden by itself or by a parent, so a negative
    // check does not prove that the object exists.
    static bool Shown(const std::string& path) {
        GameObject* go = Engine::Ins().Find(path);
        return go && go->activeInHierarchy();
    }
    static bool InLobby() { return Engine::Ins().scenes().activeScene() == Login::kLobbyScene; }
    // Also false when there is no Login at all, so a false result does not by itself mean that the
    // boot scene is still waiting.
    static bool Loading() { return Login::Ins() && Login::Ins()->loadingStarted(); }
    static int Calls(const std::string& method) {
        int n = 0;
        for (const auto& c : AndroidHost::Ins().calls()) n += c.method == method;
        return n;
    }
    static bool Agreed() { return KeyValueStore::Ins().HasKey(kAgreementKey); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine_->Tick(kFrame);
    }

    // Sixty frames make a second, so Run(150) plays 2.5 seconds and Run(300) plays 5.
    static constexpr float kFrame = 1.0f / 60.0f;
    std::unique_ptr<Engine> engine_;
    RecordingAppServices* app_ = nullptr;
    AutomationDriver driver_;
    std::string savedRoot_;
};

TEST_F(BootSceneTest, FirstStartAsksNextStartLoadsAtOnce) {
    // Stands for a page left over from earlier play. The start must overwrite it with 0; the
    // default of -1 below would show up if the key were removed instead.
    KeyValueStore::Ins().SetInt("mapindex", 3);
    StartGame();
    EXPECT_EQ(KeyValueStore::Ins().GetInt("mapindex", -1), 0) << "the lobby opens on page 1";
    EXPECT_TRUE(Shown(kDialog));
    EXPECT_EQ(Login::Ins()->Text_Version->text, "version:" + AppServices::Version());
    // Longer than the 100 frames a whole loading takes, so the wait is tested beyond the point
    // where an unasked loading would have ended.
    Run(150);
    EXPECT_FALSE(Loading()) << "nothing loads while the dialog waits";
    EXPECT_EQ(Calls("LogintoAndroid"), 0);

    ASSERT_TRUE(Click(kAgree));
    EXPECT_TRUE(Agreed());
    EXPECT_FALSE(Shown(kDialog));
    // Exactly two calls, and in this order: the host hears the answer to the agreement before it
    // is asked to log in.
    ASSERT_EQ(AndroidHost::Ins().calls().size(), 2u);
    EXPECT_EQ(AndroidHost::Ins().calls()[0].method, "GetAgreement");
    EXPECT_EQ(AndroidHost::Ins().calls()[0].argument, true);
    EXPECT_EQ(AndroidHost::Ins().calls()[1].method, "LogintoAndroid");
    EXPECT_TRUE(Loading());
    // The bar needs 100 frames; the other 20 leave room for the change of scene.
    Run(120);
    EXPECT_TRUE(InLobby());

    // Same store, new host: the stored agreement skips the dialog, and the counts below belong to
    // this second start alone.
    StartGame();
    EXPECT_FALSE(Shown(kDialog)) << "accepted once, accepted for good";
    EXPECT_TRUE(Loading());
    EXPECT_EQ(Calls("LogintoAndroid"), 1);
    EXPECT_EQ(Calls("GetAgreement"), 0);
}

TEST_F(BootSceneTest, TheBarFillsInExactlyOneHundredFramesWhileTheLobbyWaits) {
    KeyValueStore::Ins().SetInt(kAgreementKey, 1);
    StartGame();  // frame 1 ran
    Image* bar = Login::Ins()->m_LoadImg;
    ASSERT_NE(bar, nullptr);
    // After frame n the bar shows (n + 1) / 100, so frame 1 gives 0.02.
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.02f);
    for (int frame = 2; frame < 100; ++frame) {
        engine_->Tick(kFrame);
        // This has to be an ASSERT before the bar is read: the bar belongs to the boot scene,
        // which is gone once the lobby is active.
        ASSERT_FALSE(InLobby()) << "the lobby waits for the bar, frame " << frame;
        // Frame 2 gives 0.03 and frame 99 gives 1.0, so the bar is seen full one frame before the
        // lobby opens.
        ASSERT_FLOAT_EQ(bar->fillAmount, std::min(1.0f, (frame + 1) / 100.0f)) << frame;
    }
    engine_->Tick(kFrame);
    EXPECT_TRUE(InLobby()) << "the lobby replaces the boot scene after frame 100";
    EXPECT_EQ(Engine::Ins().Find("BootUICanvas"), nullptr);
}

// The loading frames make the lobby's pictures: its first frame, the slowest of the start,
// paints none of its own. Headless (nothing drawn) the loading makes nothing.
TEST_F(BootSceneTest, TheLobbysFirstFrameDrawsOnlyPicturesTheLoadingMade) {
    KeyValueStore::Ins().SetInt(kAgreementKey, 1);
    RecordingRenderBackend drawing;
    StartGame(540, 960, &drawing);
    std::set<const Texture*> uploaded;  // drawn by the loading screen, or handed over ahead
    // The loop ends with the tick that makes the lobby the active scene. The tick after it is the
    // lobby's first full frame, and its own draws are kept out of this set.
    while (!InLobby()) {
        engine_->Tick(kFrame);
        for (const auto& call : drawing.triangles) uploaded.insert(call.texture);
    }
    engine_->Tick(kFrame);
    // Textures handed over ahead of drawing count as uploaded even if no loading frame drew them.
    uploaded.insert(drawing.prepared.begin(), drawing.prepared.end());
    // Names are gathered rather than checked one by one, so a failure prints every offending
    // picture once.
    std::set<std::string> unpainted, notUploaded;
    for (const auto& call : drawing.triangles) {
        if (!call.texture) continue;
        if (!call.texture->painted()) unpainted.insert(call.textureName);
        if (!uploaded.count(call.texture)) notUploaded.insert(call.textureName);
    }
    EXPECT_TRUE(unpainted.empty()) << ::testing::PrintToString(unpainted);
    EXPECT_TRUE(notUploaded.empty()) << ::testing::PrintToString(notUploaded);
    // Without enough draws the two empty sets above would prove nothing.
    EXPECT_GT(drawing.triangles.size(), 20u);

    // A level's opening: the ribbon's sparks painted, its sound the one a first play makes.
    for (const char* path : {ArtPaths::kSparkMaterial, ArtPaths::kRibbonMaterial})
        EXPECT_TRUE(Resources::LoadMaterial(path)->mainTexture->painted()) << path;
    AudioClipPtr ribbon = Resources::LoadAudio(SoundPaths::kRibbon);
    // The clip's maker is dropped once its samples exist, so an empty one shows that the work is
    // already done. The next line compares the samples with a freshly made ribbon sound.
    EXPECT_FALSE(ribbon->make) << "synthesized while the bar filled";
    EXPECT_EQ(ribbon->samples, GameSounds::Ribbon()->samples);
}

// A window's start paints the boot scene's pictures while the window opens: its first frame,
// on every screen class and with the agreement asked or not, finds every picture made.
TEST_F(BootSceneTest, TheFirstFrameDrawsOnlyPicturesMadeWhileTheWindowOpened) {
    struct Case {
        const char* what;
        bool agreed;
        int width, height;
    };
    const Case cases[] = {
        {"a first start", false, 540, 960},
        {"a returning player", true, 540, 960},
        {"a tall phone", false, 540, 1170},
        {"a tablet", false, 768, 1024},
    };
    for (const Case& c : cases) {
        // The scene of the case before must go first, or its objects could still hold the pictures
        // that the unloading is meant to drop.
        engine_.reset();
        Resources::UnloadUnusedAssets();  // nothing painted by the case before
        KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
        if (c.agreed) KeyValueStore::Ins().SetInt(kAgreementKey, 1);
        // Runs before StartGame, with neither engine nor scene in existence, as it would while a
        // window is opening. It therefore has to cover every screen class and both answers to the
        // agreement.
        LoadingWarmUp::BootFirstFrame();
        RecordingRenderBackend drawing(c.width, c.height);
        StartGame(c.width, c.height, &drawing);
        std::set<std::string> unpainted;
        for (const auto& call : drawing.triangles)
            if (call.texture && !call.texture->painted()) unpainted.insert(call.textureName);
        EXPECT_TRUE(unpainted.empty()) << c.what << ": " << ::testing::PrintToString(unpainted);
        // Guards against an empty frame, in which no unpainted picture could be found.
        EXPECT_GE(drawing.triangles.size(), 3u) << c.what;
    }
}

// The counterpart of the drawn loading above: the same frames pass without a render backend, and
// asking for the sprite or the clip afterwards still finds it unmade.
TEST_F(BootSceneTest, HeadlessLoadingMakesNoPicture) {
    KeyValueStore::Ins().SetInt(kAgreementKey, 1);
    StartGame();
    while (!InLobby()) engine_->Tick(kFrame);
    EXPECT_FALSE(Resources::LoadSprite(ArtPaths::MapPage(0))->texture->painted());
    EXPECT_TRUE(Resources::LoadAudio(SoundPaths::kLobbyMusic)->samples.empty());
}

TEST_F(BootSceneTest, RefusingQuitsAndStoresNothing) {
    StartGame();
    ASSERT_TRUE(Click(kRefused));
    EXPECT_TRUE(app_->quitRequested());
    // One call only: the refusal is reported with false and no login is requested.
    ASSERT_EQ(AndroidHost::Ins().calls().size(), 1u);
    EXPECT_EQ(AndroidHost::Ins().calls()[0].method, "GetAgreement");
    EXPECT_EQ(AndroidHost::Ins().calls()[0].argument, false);
    EXPECT_FALSE(Agreed());
    EXPECT_FALSE(Loading());
    // The same store is used again. As refusing wrote no key, this start is a first start once
    // more.
    StartGame();
    EXPECT_TRUE(Shown(kDialog)) << "asked again at the next start";
}

TEST_F(BootSceneTest, TheTermsAndThePrivacyPolicyOpenInTheBrowser) {
    StartGame();
    ASSERT_TRUE(Click("BootUICanvas/UserAgreementPanel/Board/User"));
    ASSERT_TRUE(Click("BootUICanvas/UserAgreementPanel/Board/Privacy"));
    // Compared as a whole list, so each click must open exactly one page and in the order clicked.
    EXPECT_EQ(app_->openedUrls, (std::vector<std::string>{"https://www.example.com/terms.html",
                                                          "https://www.example.com/privacy.html"}));
    EXPECT_TRUE(Shown(kDialog)) << "reading the pages answers nothing";
    EXPECT_FALSE(Agreed());
}

TEST_F(BootSceneTest, EachChannelHasItsOwnFlow) {
    struct Case {
        const char* what;
        Channel channel;
        bool agreedBefore;
        const char* logged;
        // The three possible outcomes of a start. In each case below exactly one is true: the game
        // asks, offers a login, or loads.
        bool dialog, loginChoice, loadingAtOnce;
    };
    const Case cases[] = {
        {"standard, first start", {}, false, "当前渠道是其它渠道", true, false, false},
        {"standard, agreed", {}, true, "当前渠道是其它渠道", false, false, true},
        {"oppo, first start", {.oppo = true}, false, "当前渠道是OPPO", true, false, false},
        {"xiaomi, first start", {.xiaomi = true}, false, "当前渠道是XIAOMI", false, false, true},
        {"app store, first start", {.yyb = true}, false, "当前渠道是应用宝", true, false, false},
        {"app store, agreed", {.yyb = true}, true, "当前渠道是应用宝", false, true, false},
        {"debug build",
         {.xiaomi = true, .debug = true},
         false,
         "当前渠道是测试无限钻石DEBUG",
         false,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
        if (c.agreedBefore) KeyValueStore::Ins().SetInt(kAgreementKey, 1);
        SetChannel(c.channel);
        // Capturing must begin before StartGame, because the channel is logged during the start.
        Log::StartCapture();
        StartGame();
        EXPECT_TRUE(Log::Contains(c.logged));
        EXPECT_EQ(Shown(kDialog), c.dialog);
        EXPECT_EQ(Shown(kLoginChoice), c.loginChoice);
        EXPECT_EQ(Loading(), c.loadingAtOnce);
        // The login request goes out during the start only if the agreement was already stored.
        // The xiaomi and debug cases load at once yet expect no request.
        EXPECT_EQ(Calls("LogintoAndroid"), c.agreedBefore ? 1 : 0);
        EXPECT_EQ(Agreed(), c.agreedBefore) << "only the dialog stores the agreement";
        // Checked in both directions: sprites[0] must be the logo in the app-store cases and must
        // not be it in the others.
        EXPECT_EQ(Login::Ins()->Logo->sprite == Login::Ins()->sprites[0], c.channel.yyb)
            << "the app-store channel shows its own logo";
    }
}

TEST_F(BootSceneTest, TheAppStoreChannelLoadsOnlyAfterTheHostReportsTheLogin) {
    struct Case {
        const char* button;
        const char* method;
    };
    for (const Case& c : {Case{"QQ", "loginQQ"}, Case{"WX", "loginWX"}}) {
        SCOPED_TRACE(c.button);
        KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
        SetChannel({.yyb = true});
        StartGame();
        // In this channel agreeing leads to the login choice, where the standard channel would
        // start loading.
        ASSERT_TRUE(Click(kAgree));
        EXPECT_TRUE(Agreed());
        EXPECT_TRUE(Shown(kLoginChoice));
        EXPECT_FALSE(Loading());
        ASSERT_TRUE(Click(std::string(kLoginChoice) + "/Board/" + c.button));
        EXPECT_EQ(Calls(c.method), 1);
        EXPECT_FALSE(Shown(kLoginChoice));
        // Three times the length of a whole loading, spent without any word from the host.
        Run(300);
        EXPECT_FALSE(Loading()) << "no time-out: the game waits for the host";
        ASSERT_TRUE(AndroidHost::SendMessageToGame("OnLoginComplete"));
        EXPECT_TRUE(Loading());
        // With the callback cleared, the late report on the next line has nothing left to start,
        // and the loading must still reach the lobby.
        EXPECT_FALSE(Android_SDkManager::Ins()->OnLoginCompleteCallBack) << "cleared by itself";
        AndroidHost::SendMessageToGame("OnLoginComplete");  // a late second report
        // The 100 frames of the bar and one to spare.
        Run(101);
        EXPECT_TRUE(InLobby());
    }
}

TEST_F(BootSceneTest, TheBackgroundAndTheCanvasFollowTheScreenClass) {
    struct Case {
        int width, height;
        bool tallBackground;
        Vec2 reference;
    };
    // The two 9:16 screens and the taller 540x1170 use their own size as the reference. Both 3:4
    // screens, 600x800 and 768x1024, use 720x1280 instead. Only the tall one switches to the other
    // background.
    const Case cases[] = {
        {540, 960, false, {540, 960}},   {1080, 1920, false, {1080, 1920}},
        {540, 1170, true, {540, 1170}},  {600, 800, false, {720, 1280}},
        {768, 1024, false, {720, 1280}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // An empty store in each case brings the dialog back, which the click at the end of the
        // loop needs.
        KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
        StartGame(c.width, c.height);
        Login* login = Login::Ins();
        EXPECT_EQ(login->BackGround_X->activeSelf(), c.tallBackground);
        EXPECT_EQ(login->BackGround->gameObject->activeSelf(), !c.tallBackground);
        EXPECT_EQ(login->CanvasScaler->referenceResolution.x, c.reference.x);
        EXPECT_EQ(login->CanvasScaler->referenceResolution.y, c.reference.y);
        // Derived from the expected reference, since 720 appears only in the 3:4 cases.
        const bool tablet = c.reference.x == 720;
        RectTransform* bg = login->BackGround;
        // Here the background is not stretched but has a fixed size of 720x1080, anchored to the
        // bottom centre. Its y of 540 is half of 1080, which with a centred pivot puts its lower
        // edge on the bottom of the screen.
        if (tablet) {
            EXPECT_EQ(bg->anchorMin.x, 0.5f);
            EXPECT_EQ(bg->anchorMin.y, 0.0f);
            EXPECT_EQ(bg->anchorMax.y, 0.0f);
            EXPECT_EQ(bg->sizeDelta.x, 720);
            EXPECT_EQ(bg->sizeDelta.y, 1080);
            EXPECT_EQ(bg->anchoredPosition().y, 540);
        } else {
            EXPECT_EQ(bg->anchorMax.y, 1.0f) << "stretched over the screen";
        }
        EXPECT_TRUE(Click(kAgree)) << "the dialog's buttons are on the screen";
    }
}

}  // namespace
}  // namespace lp
