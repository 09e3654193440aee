// The online parameters end to end: the fetch against a real HTTPS server on loopback (its
// self-signed certificate trusted by the test), each answer's effect on the parameters and the
// share strings, the timeout, the one request per process, the offline default, the native
// message and the advert-interval rules that read it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "core/Clock.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/MemoryKeyValueStore.h"
#include "core/Resources.h"
#include "core/SceneManager.h"
#include "core/WebClient.h"
#include "foundation/GameData.h"
#include "foundation/PlaqueInterval.h"
#include "helpers/LocalHttpsServer.h"
#include "helpers/SilentTcpListener.h"
#include "platform/CurlWebClient.h"
#include "scenes/PlatformBridges.h"
#include "services/MacGetParam.h"
#include "services/MiniGamePlatform.h"
#include "services/QNGoodReputationSDK_IOS.h"
#include "services/WXSDK.h"

namespace lp {
namespace {

using Params = std::map<std::string, std::string>;

/// Records every request and answers each, at the next Poll, with the canned response.
class CannedWebClient : public WebClient {
public:
    using WebClient::Get;
    // Read when Poll runs, not when Get is called, so a test may fill it in any time before the
    // next frame. Every waiting request gets the same one.
    WebResponse answer;
    std::vector<std::string> urls;
    std::vector<long> timeouts;

    void Get(const std::string& url, Completion done, long timeoutMs) override {
        urls.push_back(url);
        timeouts.push_back(timeoutMs);
        pending_.push_back(std::move(done));
    }
    void Poll() override {
        // The list is moved out before any completion runs, so a completion that calls Get again
        // queues for the next Poll and does not disturb this loop.
        auto ready = std::move(pending_);
        pending_.clear();
        for (auto& done : ready) done(answer);
    }
    int PendingCount() const override { return static_cast<int>(pending_.size()); }

private:
    std::vector<Completion> pending_;
};

// Much of what these tests touch is process-wide: the resource root, the key-value store,
// GameData, the web client and the server override. SetUp replaces what a test needs and TearDown
// puts neutral values back, so no test sees another's parameters.
class OnlineParamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = Resources::root();
        Resources::SetRoot(std::string(LONGPO_SOURCE_DIR) + "/tests/fixtures/game");
        KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
        // The new store is installed before GameData is rebuilt, so the fresh instance cannot pick
        // up values from the previous store. Calling Ins() at once also gives the static share
        // strings their built-in values.
        GameData::ResetInstance();
        GameData::Ins();
        MiniGamePlatform::Reset();
        Log::SetConsoleLevel(LogLevel::Error);
        // Log::Contains searches the captured lines, and TickUntilAnswered depends on it to notice
        // the end of a fetch.
        Log::StartCapture();
        engine_ = std::make_unique<Engine>();
    }
    void TearDown() override {
        // The engine and its components go before the web client, the store and the resource root
        // they use are replaced.
        engine_.reset();
        Log::StopCapture();
        Log::SetConsoleLevel(LogLevel::Info);
        // Static, so an address left here would reach the components of later tests.
        MacGetParam::serverOverride.clear();
        WebClient::Install(std::make_unique<OfflineWebClient>());
        Resources::SetRoot(savedRoot_);
        KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
        GameData::ResetInstance();
        Clock::UseSystem();
    }

    /// A parameter component pointed at `host`, as the bridges' scene makes it.
    MacGetParam* MakeParams(const std::string& host) {
        GameObject* go = GameObject::Create("MacGetParam");
        auto* params = go->AddComponent<MacGetParam>();
        params->serverHost = host;
        return params;
    }

    /// Ticks frames (with real time passing for the web) until the fetch has been applied or
    /// has failed; false after ten seconds.
    bool TickUntilAnswered() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The failure text with a colon belongs to requests that failed on the way. An answer
        // rejected for its content logs a failure text without that colon, so for those cases the
        // wait ends on the success line.
        while (!Log::Contains("Mac 获取在线参数成功") && !Log::Contains("Mac 获取在线参数失败: ")) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine_->Tick(1.0f / 60.0f);
            // The engine's frames are simulated and take almost no real time. The pause lets the
            // network make progress and keeps the loop from spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::unique_ptr<Engine> engine_;
    std::string savedRoot_;
};

struct ShareStrings {
    std::string url, text, menu;
    // Compares all three strings, so one EXPECT_EQ covers the whole share state.
    bool operator==(const ShareStrings&) const = default;
};
ShareStrings CurrentShareStrings() {
    return {GameData::QNShareUrlList, GameData::QNShareTextList, GameData::ShareMenuMsg};
}
// Lets a failed EXPECT_EQ print the strings instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const ShareStrings& s) {
    return out << "{" << s.url << " | " << s.text << " | " << s.menu << "}";
}

// One server is started for the whole suite, while each test gets its own client that trusts the
// server's certificate. server_ stays null both when openssl is absent and when the start failed;
// SetUp tells the two apart.
class OnlineParamsHttpsTest : public OnlineParamsTest {
protected:
    static void SetUpTestSuite() {
        if (!LocalHttpsServer::OpensslAvailable()) return;
        server_ = std::make_unique<LocalHttpsServer>();
        // A failed start drops the server but keeps its reason, which each test's SetUp then
        // reports.
        if (!server_->Start(startError_)) server_.reset();
    }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override {
        // Runs before the skip below because gtest calls TearDown even for a skipped test, and
        // TearDown needs savedRoot_ to be filled.
        OnlineParamsTest::SetUp();
        // Must come before the assertion on server_, or a machine without openssl would report a
        // failure instead of a skip.
        if (!LocalHttpsServer::OpensslAvailable()) GTEST_SKIP() << "openssl is not installed";
        ASSERT_TRUE(server_) << startError_;
        auto client = std::make_unique<CurlWebClient>();
        client->SetCaFile(server_->CaFile());
        WebClient::Install(std::move(client));
    }
    /// The server's base address ("https://127.0.0.1:port").
    static std::string Host() {
        const std::string url = server_->Url("");
        return url.substr(0, url.size() - 1);
    }

    static inline std::unique_ptr<LocalHttpsServer> server_;
    static inline std::string startError_;
};

TEST_F(OnlineParamsHttpsTest, EachAnswerOfTheServerHasItsEffect) {
    const ShareStrings builtIn = CurrentShareStrings();
    // With an empty built-in list, strings that were left alone could not be told from strings
    // that were emptied.
    ASSERT_FALSE(builtIn.url.empty());
    // Put into paramDict before each fetch, so a case can tell a replaced or cleared dictionary
    // from an untouched one.
    const Params earlier = {{"QNShareTextList", "上次的文案"}};
    SilentTcpListener silent;
    ASSERT_NE(silent.port(), 0);
    const std::string ok = "HTTP/1.0 200 OK\r\nContent-Type: application/json\r\n\r\n";
    struct Case {
        const char* what;
        std::string host;      ///< "" for the test server
        std::string response;  ///< served for the request path
        Params dict;           ///< paramDict afterwards (it held `earlier` before)
        ShareStrings shares;   ///< the share strings afterwards
        const char* logged;
    };
    // Three outcomes are told apart. A success code clears the dictionary and fills it in order,
    // so of two QNShareTextList entries the later "三;四" stays, and a numeric value keeps what came
    // before it but loses ShareMenuMsg after it. An error code or unreadable body keeps the
    // dictionary, yet the share strings are still rewritten from it: the text becomes "上次的文案" and
    // the other two empty. A failed request changes neither.
    const Case cases[] = {
        {"a full answer",
         "",
         ok + R"({"code":0,"dataList":[{"name":"QNShareUrlList","value":"https://p/1.png"},
                 {"name":"QNShareTextList","value":"一;二"},{"name":"ShareMenuMsg","value":"一;p;i"},
                 {"name":"QNShareTextList","value":"三;四"}]})",
         {{"QNShareUrlList", "https://p/1.png"},
          {"QNShareTextList", "三;四"},
          {"ShareMenuMsg", "一;p;i"}},
         {"https://p/1.png", "三;四", "一;p;i"},
         "Mac QNShareTextList：三;四"},
        {"an empty list",
         "",
         ok + R"({"code":0,"dataList":[]})",
         {},
         {"", "", ""},
         "Mac 获取在线参数成功"},
        {"error code 3",
         "",
         ok + R"({"code":3})",
         earlier,
         {"", "上次的文案", ""},
         "Mac 获取在线参数失败 errcode: 3"},
        {"a numeric value",
         "",
         ok + R"({"code":0,"dataList":[{"name":"QNShareTextList","value":"文"},
                 {"name":"QNShareUrlList","value":12},{"name":"ShareMenuMsg","value":"m"}]})",
         {{"QNShareTextList", "文"}},
         {"", "文", ""},
         "Mac 获取在线参数失败 Error"},
        {"a body that is not JSON",
         "",
         ok + "<html>维护中</html>",
         earlier,
         {"", "上次的文案", ""},
         "Mac 获取在线参数失败 Error"},
        {"an HTTP error", "", "HTTP/1.0 503 Service Unavailable\r\n\r\n{\"code\":0}", earlier,
         builtIn, "Mac 获取在线参数失败: False, True"},
        {"a slow server past the timeout", "https://127.0.0.1:" + std::to_string(silent.port()), "",
         earlier, builtIn, "Mac 获取在线参数失败: True, False"},
        {"no server", "https://127.0.0.1:" + std::to_string(LocalHttpsServer::ClosedPort()), "",
         earlier, builtIn, "Mac 获取在线参数失败: True, False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts the capture afresh. Otherwise the line that ended the previous case would end
        // this wait at once.
        Log::StartCapture();
        // The share strings are static and still hold the last case's result; rebuilding GameData
        // brings back the built-in ones that the failed requests must leave in place.
        GameData::ResetInstance();
        GameData::Ins();
        MacGetParam* params = MakeParams(c.host.empty() ? Host() : c.host);
        // Far below the five seconds allowed further down and the ten of TickUntilAnswered, so a
        // stalled request has to end by its own timeout.
        params->timeoutSeconds = 0.5f;
        params->paramDict = earlier;
        // The key is the last part of the request path. Cases without a response point at another
        // port, so there is nothing to serve.
        if (!c.response.empty())
            server_->Serve("QNGameServer/app/v1/gameParam/" + params->macQnKey, c.response);
        const auto started = std::chrono::steady_clock::now();
        params->Init();
        ASSERT_TRUE(TickUntilAnswered());
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5))
            << "the timeout ends a stalled request";
        EXPECT_EQ(params->paramDict, c.dict);
        EXPECT_EQ(CurrentShareStrings(), c.shares);
        EXPECT_TRUE(Log::Contains(c.logged)) << c.logged;
        // Since the key is part of the address, a log line that quoted the address would show it.
        EXPECT_FALSE(Log::Contains(params->macQnKey)) << "the app key is never logged";
        GameObject::Destroy(params->gameObject);
        engine_->Tick(0);
    }
}

TEST_F(OnlineParamsTest, OfflineByDefaultNothingIsSentAndTheBuiltInValuesStay) {
    auto client = std::make_unique<CannedWebClient>();
    // The raw pointer is taken before ownership moves to WebClient and is good until another
    // client is installed.
    CannedWebClient* canned = client.get();
    WebClient::Install(std::move(client));
    const ShareStrings builtIn = CurrentShareStrings();
    MacGetParam* params = MakeParams("");
    params->serverHost = "";
    params->Init();
    // A few frames give a delayed request the chance to go out, so the empty list below means
    // something.
    engine_->Run(5);
    EXPECT_TRUE(canned->urls.empty());
    EXPECT_EQ(CurrentShareStrings(), builtIn);
    EXPECT_TRUE(params->paramDict.empty());
}

TEST_F(OnlineParamsTest, AnUnusableAddressOrKeySendsNothing) {
    struct Case {
        const char* host;
        const char* key;
    };
    // Each row has a single fault. The first three pair a well-formed key with a bad address:
    // plain http, a path after the host, a space in the host. The last two pair a good address
    // with a bad key: one that would climb out of the path, and the same key in capitals.
    const Case cases[] = {
        {"http://127.0.0.1:8080", "3b7e1f9a5c2d8e4f6a0b1c3d5e7f9a2b"},
        {"https://127.0.0.1/other/path", "3b7e1f9a5c2d8e4f6a0b1c3d5e7f9a2b"},
        {"https://bad host", "3b7e1f9a5c2d8e4f6a0b1c3d5e7f9a2b"},
        {"https://127.0.0.1", "../../admin"},
        {"https://127.0.0.1", "3B7E1F9A5C2D8E4F6A0B1C3D5E7F9A2B"},
    };
    for (const Case& c : cases) {
        // A fresh client per case, so the list of addresses holds this case's requests alone.
        auto client = std::make_unique<CannedWebClient>();
        CannedWebClient* canned = client.get();
        WebClient::Install(std::move(client));
        MacGetParam* params = MakeParams(c.host);
        params->macQnKey = c.key;
        params->Init();
        engine_->Run(3);
        EXPECT_TRUE(canned->urls.empty()) << c.host << " " << c.key;
        GameObject::Destroy(params->gameObject);
        engine_->Tick(0);
    }
}

TEST_F(OnlineParamsTest, TheParametersAreFetchedOncePerProcessNotOncePerScene) {
    auto client = std::make_unique<CannedWebClient>();
    CannedWebClient* canned = client.get();
    canned->answer.isDone = true;
    canned->answer.text = R"({"code":0,"dataList":[]})";
    WebClient::Install(std::move(client));
    // Ends in a slash on purpose: the address expected below has just one slash before
    // QNGameServer.
    MacGetParam::serverOverride = "https://params.example:8443/";
    SceneManager::Register("Test/BridgesA", [] { BuildPlatformBridges(); });
    SceneManager::Register("Test/BridgesB", [] { BuildPlatformBridges(); });
    // The first scene is loaded again at the end, so both a new scene and a return to an old one
    // are shown to send nothing more.
    for (const char* scene : {"Test/BridgesA", "Test/BridgesB", "Test/BridgesA"}) {
        engine_->scenes().LoadSceneNow(scene);
        engine_->Run(3);
    }
    ASSERT_EQ(canned->urls.size(), 1u);
    EXPECT_EQ(canned->urls[0], "https://params.example:8443/QNGameServer/app/v1/gameParam/" +
                                   MacGetParam::Instance()->macQnKey);
    EXPECT_GT(canned->timeouts[0], 0) << "the request carries its own timeout";
}

// GameData's lists end up empty here, so the picture and title of the share can only come from the
// lists set up with the scene.
TEST_F(OnlineParamsTest, ShareKeepsTheSceneListsWhenTheAnswerHasNoShareStrings) {
    auto client = std::make_unique<CannedWebClient>();
    CannedWebClient* canned = client.get();
    canned->answer.isDone = true;
    canned->answer.text = R"({"code":0,"dataList":[]})";
    WebClient::Install(std::move(client));
    MacGetParam::serverOverride = "https://params.example";
    SceneManager::Register("Test/Bridges", [] { BuildPlatformBridges(); });
    engine_->scenes().LoadSceneNow("Test/Bridges");
    engine_->Run(5);
    ASSERT_EQ(canned->urls.size(), 1u);
    EXPECT_EQ(GameData::QNShareUrlList, "") << "an answer without share lists empties them";
    WXSDK::Ins()->OnShareClick();
    ASSERT_EQ(MiniGamePlatform::Ins().shares().size(), 1u);
    const auto& share = MiniGamePlatform::Ins().shares()[0];
    // rfind with position 0 matches only at the start, so this is a prefix test that leaves the
    // chosen picture open.
    EXPECT_EQ(share.imageUrl.rfind("https://img.example/share_", 0), 0u) << share.imageUrl;
    EXPECT_FALSE(share.title.empty());
}

TEST_F(OnlineParamsTest, TheNativeMessageFillsTheParametersAndTheRatingLimits) {
    struct Case {
        const char* message;
        int perDay, perVersion;
        Params online;
    };
    // 2 and 5 are the limits a component keeps when the message brings no usable number. Text such
    // as "abc", "1.5" or 99999999999 leaves them alone but is still stored unchanged in
    // OnLineParam. In the last row the pieces without a name or an equals sign vanish, and the
    // valid pair after them still counts.
    const Case cases[] = {
        {"QNAdgameByOnDay=3&QNAdgameByVersions=7&GamePlaqueTime=30",
         3,
         7,
         {{"QNAdgameByOnDay", "3"}, {"QNAdgameByVersions", "7"}, {"GamePlaqueTime", "30"}}},
        {"QNAdgameByOnDay=abc&QNAdgameByVersions=1.5",
         2,
         5,
         {{"QNAdgameByOnDay", "abc"}, {"QNAdgameByVersions", "1.5"}}},
        {"QNAdgameByOnDay=99999999999&LobbyPlaqueTime=90",
         2,
         5,
         {{"QNAdgameByOnDay", "99999999999"}, {"LobbyPlaqueTime", "90"}}},
        {"", 2, 5, {}},
        {"broken&&=&QNAdgameByVersions=9", 2, 9, {{"QNAdgameByVersions", "9"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Drops the OnLineParam entries of the previous case, which would otherwise show up in the
        // comparison.
        GameData::ResetInstance();
        auto* sdk = GameObject::Create("Rating")->AddComponent<QNGoodReputationSDK_IOS>();
        sdk->GetParamBack(c.message);
        EXPECT_EQ(sdk->QNAdgameByOnDay, c.perDay);
        EXPECT_EQ(sdk->QNAdgameByVersions, c.perVersion);
        EXPECT_EQ(GameData::Ins()->OnLineParam, c.online);
        EXPECT_TRUE(Log::Contains(std::string("获取在线参数 ==>  ") + c.message));
    }
}

TEST_F(OnlineParamsTest, TheAdvertIntervalsReadTheOnlineParameters) {
    // A fixed time makes the stored seconds exact, so a wait can be tested right at its limit.
    Clock::Set(1'700'000'000, 0);
    struct Case {
        const char* what;
        PlayerKey key;
        int fallback;
        const char* online;  ///< the parameter of the key's name, null when absent
        const char* stored;  ///< the stored last request, null when absent
        int secondsAgo;
        bool passes;
    };
    // The wait is the online number if it is a whole integer, otherwise the fallback, and reaching
    // it exactly is enough. With "30" online, 29 seconds are refused and 30 pass; with "abc" the
    // 15 applies again. A stored time that cannot be read counts like a first request.
    const Case cases[] = {
        {"game: the first request", PlayerKey::GamePlaqueTime, 15, nullptr, nullptr, 0, true},
        {"game: 14 s is too soon", PlayerKey::GamePlaqueTime, 15, nullptr, "", 14, false},
        {"game: 15 s", PlayerKey::GamePlaqueTime, 15, nullptr, "", 15, true},
        {"game: online 30, 29 s", PlayerKey::GamePlaqueTime, 15, "30", "", 29, false},
        {"game: online 30, 30 s", PlayerKey::GamePlaqueTime, 15, "30", "", 30, true},
        {"game: online not a number", PlayerKey::GamePlaqueTime, 15, "abc", "", 15, true},
        {"game: a damaged stored time", PlayerKey::GamePlaqueTime, 15, nullptr, "garbage", 0, true},
        {"lobby: 59 s is too soon", PlayerKey::LobbyPlaqueTime, 60, nullptr, "", 59, false},
        {"lobby: 60 s", PlayerKey::LobbyPlaqueTime, 60, nullptr, "", 60, true},
        {"lobby: online 10", PlayerKey::LobbyPlaqueTime, 60, "10", "", 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyValueStore& store = KeyValueStore::Ins();
        const std::string key = KeyName(c.key);
        // The store and GameData live on through the loop, so both are emptied of the last case's
        // values first.
        store.DeleteKey(key);
        GameData::Ins()->OnLineParam.clear();
        if (c.online) GameData::Ins()->OnLineParam[key] = c.online;
        if (c.stored)
            store.SetString(
                key, *c.stored ? c.stored : std::to_string(Clock::UtcSeconds() - c.secondsAgo));
        const std::string before = store.GetString(key);
        EXPECT_EQ(PlaqueInterval::Pass(c.key, c.fallback), c.passes);
        // A pass stores the current time and so starts the next wait. A refusal must leave the old
        // time, or repeated tries would keep pushing the next advert away.
        EXPECT_EQ(store.GetString(key), c.passes ? std::to_string(Clock::UtcSeconds()) : before);
    }
}

}  // namespace
}  // namespace lp
