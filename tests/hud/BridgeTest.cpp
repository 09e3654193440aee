// The platform bridges in the game scene: the rewarded-video slot, the share's 3-second rule,
// the back key and the stand-in host's exit and login, the analytics lines and the settings.
#include <filesystem>
#include <fstream>

#include "core/Input.h"
#include "core/Resources.h"
#include "helpers/HudTestEnv.h"
#include "helpers/ScratchDirectory.h"
#include "scenes/LobbyScene.h"
#include "scenes/PlatformBridges.h"
#include "services/AdZoneAggregate_IOS.h"
#include "services/Android_SDkManager.h"
#include "services/ExitConfirmOverlay.h"
#include "services/UmengGameUApp.h"
#include "services/WXSDK.h"

namespace lp::test {
namespace {

using BridgeTest = HudTest;

// The completion slot holds one action, so the second assignment overwrites the first; a single
// completion then leaves first at 0 and second at 1.
TEST_F(BridgeTest, TwoVideoRequestsAndOneCompletionGrantOnlyTheSecond) {
    LoadPlaying(1);
    Android_SDkManager* sdk = Android_SDkManager::Ins();
    ASSERT_NE(sdk, nullptr);
    int first = 0, second = 0;
    sdk->OnshowVideo();
    // The callback empties its own slot when it runs. Without that, a repeated completion would
    // grant the reward again.
    sdk->OnVideoCompleteCallBack = [&] {
        sdk->OnVideoCompleteCallBack = nullptr;
        ++first;
    };
    sdk->OnshowVideo();
    sdk->OnVideoCompleteCallBack = [&] {
        sdk->OnVideoCompleteCallBack = nullptr;
        ++second;
    };
    EXPECT_TRUE(Cmd({{"cmd", "video.complete"}})["overlay"].get<bool>())
        << "the second request replaced the first overlay";
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // A second completion with no new request finds the slot empty, so the count stays at 1.
    Cmd({{"cmd", "video.complete"}});
    EXPECT_EQ(second, 1) << "the action cleared its slot";
    // Both requests reach the host, even though just one of them ends in a grant.
    EXPECT_EQ(HostCalls("ToOnshowVideo"), 2);
}

TEST_F(BridgeTest, AShareCountsOnlyAfterMoreThanThreeSecondsAway) {
    // The clock is fixed before the scene loads, so the time away comes from Clock::Advance alone
    // and not from how long the test takes.
    Clock::Set(1'750'000'000, 8 * 3600);
    LoadPlaying(1);
    WXSDK* wx = WXSDK::Ins();
    ASSERT_NE(wx, nullptr);
    ASSERT_FALSE(wx->list_shareImgUrl.empty()) << "the scene gives the share pictures";
    struct Case {
        int awaySeconds;
        bool counts;
    };
    // The limit is strict: 2 and 3 seconds away give nothing, 4 seconds gives one reward.
    for (const Case& c : {Case{2, false}, Case{3, false}, Case{4, true}}) {
        int rewarded = 0;
        wx->OnShareClick();
        wx->ShareCompleteCallBack = [&] {
            wx->ShareCompleteCallBack = nullptr;
            ++rewarded;
        };
        Clock::Advance(c.awaySeconds);
        // NotifyShown plays the player's return to the game. The clock has to move first, because
        // the return is the moment at which the absence is judged.
        MiniGamePlatform::Ins().NotifyShown();
        EXPECT_EQ(rewarded, c.counts ? 1 : 0) << c.awaySeconds << " s away";
        // The listener goes after every return, counted or not, so a later return is not judged
        // against an old share.
        EXPECT_EQ(MiniGamePlatform::Ins().showListenerCount(), 0) << "the listener left";
        // A share that did not count leaves its callback in the slot. It refers to this round's
        // rewarded, so it must be gone before that variable ends.
        wx->ShareCompleteCallBack = nullptr;
    }
    // The platform records the share at the click, so the two that did not count are listed as
    // well.
    EXPECT_EQ(MiniGamePlatform::Ins().shares().size(), 3u);
}

TEST_F(BridgeTest, WithOneSharePictureEveryShareUsesItAndTheFirstText) {
    LoadPlaying(1);
    WXSDK* wx = WXSDK::Ins();
    // The lists are replaced after loading because the scene fills them itself. Two texts against
    // one picture show that the text stays at the first one instead of varying on its own.
    wx->list_shareImgUrl = {"https://img.example/one.png"};
    wx->list_shareTextList = {"第一句", "第二句"};
    for (int i = 0; i < 5; ++i) wx->OnShareClick();
    for (const auto& s : MiniGamePlatform::Ins().shares()) {
        EXPECT_EQ(s.imageUrl, "https://img.example/one.png");
        EXPECT_EQ(s.title, "第一句");
    }
    // With the picture list empty the click sends nothing, although two texts are still there: the
    // count stays at 5.
    wx->list_shareImgUrl.clear();
    wx->OnShareClick();
    EXPECT_EQ(MiniGamePlatform::Ins().shares().size(), 5u) << "no picture, no share";
}

// One second away leaves the game in Stop, and a second share with five seconds away revives it,
// so a share that fails to count does not use up the chance.
TEST_F(BridgeTest, ARevivingShareRevivesOnlyWhenItCounts) {
    Clock::Set(1'750'000'000, 0);
    LoadPlaying(1);
    GameOver();
    Ui()->sharedPlayergame();
    Clock::Advance(1);
    MiniGamePlatform::Ins().NotifyShown();
    EXPECT_EQ(Gm()->gameState(), GameState::Stop);
    Ui()->sharedPlayergame();
    Clock::Advance(5);
    MiniGamePlatform::Ins().NotifyShown();
    EXPECT_EQ(Gm()->gameState(), GameState::Revive);
}

TEST_F(BridgeTest, TheBackKeyInTheLobbyAsksTheHostToExitAndTheHostConfirmsBeforeQuitting) {
    // The platform name is set before the lobby loads, so it is in place by the time the scene
    // starts.
    appServices->platformName = "Android";
    engine->scenes().LoadSceneNow(kLobbySceneName);
    Run(0.7f);
    Input::BackKey();
    // The key press needs frames to be acted on, so the checks come after a short run.
    Run(0.1f);
    EXPECT_EQ(HostCalls("ExitGame"), 1);
    ASSERT_TRUE(ExitConfirmOverlay::IsOpen());
    // Asking the host to exit opens its dialog and nothing more; the quit request waits for
    // Confirm.
    EXPECT_FALSE(appServices->quitRequested());
    ASSERT_TRUE(Click("HostExitDialog/Dialog/Cancel"));
    EXPECT_FALSE(ExitConfirmOverlay::IsOpen());
    EXPECT_FALSE(appServices->quitRequested());
    // After Cancel the key must open the dialog again, which shows that a refused exit leaves
    // nothing behind to block the next one.
    Input::BackKey();
    Run(0.1f);
    ASSERT_TRUE(Click("HostExitDialog/Dialog/Confirm"));
    EXPECT_TRUE(appServices->quitRequested());
}

TEST_F(BridgeTest, LoginsCompleteAfterAMomentAndTheOtherCallsAreRecorded) {
    LoadPlaying(1);
    Android_SDkManager* sdk = Android_SDkManager::Ins();
    int logins = 0;
    sdk->OnLoginCompleteCallBack = [&] { ++logins; };
    sdk->LoginQQ();
    // The answer arrives between 0.5 and 1.1 seconds after the call: the first run is too short
    // for it, the second carries past it.
    Run(0.5f);
    EXPECT_EQ(logins, 0);
    Run(0.6f);
    EXPECT_EQ(logins, 1);
    sdk->LoginWX();
    Cmd({{"cmd", "login.complete"}});
    EXPECT_EQ(logins, 2);
    // This is longer than the 1.1 seconds within which the first login answered, so a pending
    // answer that had not been replaced would raise the count to 3.
    Run(1.5f);
    EXPECT_EQ(logins, 2) << "the automation's answer replaced the pending one";

    sdk->Androidagreement(false);
    sdk->Goandroid_Oppo_More();
    sdk->LogintoAndroid();
    const auto& calls = AndroidHost::Ins().calls();
    // The list is in call order with two entries ahead of these three, hence the indexes 2 to 4.
    // The size is asserted first because a shorter list would be read past its end.
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[2].method, "GetAgreement");
    // Comparing with an optional tells a recorded false from a call recorded without an argument.
    EXPECT_EQ(calls[2].argument, std::optional<bool>(false));
    EXPECT_EQ(calls[3].method, "OppoMore");
    EXPECT_EQ(calls[4].method, "LogintoAndroid");
    EXPECT_FALSE(sdk->ReceiveHostMessage("OnSomethingElse"));
}

TEST_F(BridgeTest, TheAnalyticsStandInWritesOneJsonLinePerReport) {
    ScratchDirectory dir;
    const std::string file = (dir / "analytics.jsonl").string();
    // The path is set before loading because the start and level_start reports are written while
    // the game comes up.
    AnalyticsSdk::SetEventLogPath(file);
    LoadPlaying(5);
    Ui()->GameUISucceed(900, 3, 100);
    // The path is changed back before the file is read, and before the scratch directory goes out
    // of scope.
    AnalyticsSdk::SetEventLogPath("");
    std::ifstream in(file);
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    // Loading gives start, level_start and an event; GameUISucceed adds level_finish and another
    // event.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["type"], "start");
    EXPECT_EQ(lines[0]["channel"], "umeng");
    EXPECT_FALSE(lines[0].contains("appKey")) << "the key is not written out";
    EXPECT_EQ(lines[1]["type"], "level_start");
    EXPECT_EQ(lines[1]["level"], "5");
    // Event identifiers pad the level to three digits, so 5 becomes level_005, while the level
    // field above stays a plain "5". The closing event appends the 3 passed to GameUISucceed.
    EXPECT_EQ(lines[2]["id"], "level_005");
    EXPECT_EQ(lines[3]["type"], "level_finish");
    EXPECT_EQ(lines[4]["id"], "level_005_3");
}

TEST_F(BridgeTest, KeysAndIdentifiersComeFromTheSettingsFile) {
    Resources::SetRoot(std::string(LONGPO_SOURCE_DIR) + "/resources");
    GameData::Ins()->initonlinevaule();  // the shipped share settings
    // Capture begins before the scene loads, so whatever start-up logs is searched for the keys
    // too.
    Log::StartCapture();
    Load(1);
    // Accepts an exact length and lowercase digits only; an uppercase A to F fails.
    auto isHex = [](const std::string& s, size_t n) {
        return s.size() == n && s.find_first_not_of("0123456789abcdef") == std::string::npos;
    };
    EXPECT_TRUE(isHex(UmengGameUApp::Ins()->uMengAppKey, 24));
    EXPECT_EQ(WXSDK::Ins()->AdVideoId_1.size(), 23u);
    // The advert object must carry the identifier from the settings, not one of its own.
    EXPECT_EQ(WXSDK::Ins()->ad1->adUnitId(), WXSDK::Ins()->AdVideoId_1);
    EXPECT_TRUE(isHex(AdZoneAggregate_IOS::Ins()->appKey, 32));
    // Two share pictures on the platform's image host, each with a 24-character identifier.
    const std::vector<std::string>& urls = WXSDK::Ins()->list_shareImgUrl;
    const std::vector<std::string>& ids = WXSDK::Ins()->list_shareImgID;
    ASSERT_EQ(urls.size(), 2u);
    ASSERT_EQ(ids.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(urls[i].rfind("https://", 0), 0u) << urls[i];
        EXPECT_EQ(ids[i].size(), 24u) << ids[i];
    }
    // Starting, showing adverts and reporting a level never writes a key to the log.
    WXSDK::Ins()->ShowAdVideo("结算");
    Android_SDkManager::Ins()->OnshowVideo();
    Ui()->GameUISucceed(900, 3, 100);
    for (const std::string& secret : {UmengGameUApp::Ins()->uMengAppKey, WXSDK::Ins()->AdVideoId_1,
                                      AdZoneAggregate_IOS::Ins()->appKey})
        EXPECT_FALSE(Log::Contains(secret)) << "a key was logged";
    Log::StopCapture();
}

TEST_F(BridgeTest, TheSharePicturesAndTheirIdentifiersAreSettingsNotBuiltIn) {
    struct Case {
        std::string entries;  ///< the share entries of the settings file
        std::vector<std::string> urls, ids;
        std::string menu;  ///< the share-menu message: first text, picture and identifier
    };
    const std::string text0 = "呜呜呜我又输了，你要不要也来试试？";
    // The first case splits each entry at the semicolon into two items, and the menu message joins
    // the first text, first picture and first identifier. The second case has no share entries:
    // both lists are empty, and the message keeps its two separators after the text.
    const Case cases[] = {{R"("ShareImgUrlList": "https://a.example/1.png;https://a.example/2.png",
            "ShareImgIdList": "MTExMTExMTExMTExMTExMTEx;MjIyMjIyMjIyMjIyMjIyMjIy")",
                           {"https://a.example/1.png", "https://a.example/2.png"},
                           {"MTExMTExMTExMTExMTExMTEx", "MjIyMjIyMjIyMjIyMjIyMjIy"},
                           text0 + ";https://a.example/1.png;MTExMTExMTExMTExMTExMTEx"},
                          {R"("UmengAppKey": "0123456789abcdef01234567")", {}, {}, text0 + ";;"}};
    for (const Case& c : cases) {
        ScratchDirectory dir;
        std::filesystem::create_directories(dir / "Settings");
        dir.WriteFile("Settings/settings.json", "{" + c.entries + "}");
        Resources::SetRoot(dir.path().string());
        // The order matters: the root is switched first, then the old instance is dropped, and the
        // next Ins() builds one from this case's file. A surviving instance would still hold the
        // previous case's values.
        GameData::ResetInstance();  // a new process reads them afresh
        GameData::Ins();
        EXPECT_EQ(GameData::ShareMenuMsg, c.menu);
        // The bridges are built again for each case, since their lists are filled from the game
        // data at that point.
        BuildPlatformBridges();
        EXPECT_EQ(WXSDK::Ins()->list_shareImgUrl, c.urls);
        EXPECT_EQ(WXSDK::Ins()->list_shareImgID, c.ids);
    }
}

}  // namespace
}  // namespace lp::test
