// The curl web client against a real HTTPS server on loopback: bodies, headers, HTTP and
// network errors, certificate checks, and completions that run only inside Poll().
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/Log.h"
#include "helpers/LocalHttpsServer.h"
#include "platform/CurlWebClient.h"

namespace lp {
namespace {

// These tests send requests through the curl client to a local HTTPS server and check the response
// each completion receives. One server serves the whole suite, while each test gets a fresh client
// that is told to trust the server's certificate authority. Get only queues a request; Fetch and
// PollUntil then call Poll repeatedly until the completion has run. The insidePoll_ flag is raised
// just around that call, so a completion can tell whether it was started from there.
class CurlWebClientTest : public ::testing::Test {
protected:
    // Runs once before the first test. A failed start leaves server_ null and the reason in
    // startError_, which SetUp then reports for each test.
    static void SetUpTestSuite() {
        if (!LocalHttpsServer::OpensslAvailable()) return;
        server_ = std::make_unique<LocalHttpsServer>();
        if (!server_->Start(startError_)) server_.reset();
    }
    static void TearDownTestSuite() { server_.reset(); }

    // Googletest does not run a test's body after a skip or a fatal failure in SetUp, so the tests
    // may use server_ without checking it.
    void SetUp() override {
        if (!LocalHttpsServer::OpensslAvailable()) GTEST_SKIP() << "openssl is not installed";
        ASSERT_TRUE(server_) << startError_;
        client_.SetCaFile(server_->CaFile());
    }

    /// Polls until `done` holds, as the engine's frames would; false after ten seconds.
    bool PollUntil(CurlWebClient& client, const std::function<bool()>& done) {
        // A steady clock, so a change of the system time can neither shorten nor stretch the wait.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the first Poll and before the deadline, so a condition
        // that already holds returns true without polling.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            insidePoll_ = true;
            client.Poll();
            insidePoll_ = false;
            // A short pause keeps the loop from using a whole core while the server prepares its
            // answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    WebResponse Fetch(CurlWebClient& client, const std::string& url) {
        std::optional<WebResponse> response;
        client.Get(url, [&](const WebResponse& r) { response = r; });
        EXPECT_TRUE(PollUntil(client, [&] { return response.has_value(); })) << url;
        // After a timeout this is an empty response: the failure is already recorded above, and
        // the caller's checks run on default values instead of throwing.
        return response.value_or(WebResponse{});
    }
    WebResponse Fetch(const std::string& url) { return Fetch(client_, url); }

    // Static because the suite's set-up and tear-down are static, and because the server must
    // outlive the fixture object, which googletest creates anew for each test.
    static inline std::unique_ptr<LocalHttpsServer> server_;
    static inline std::string startError_;
    CurlWebClient client_;
    bool insidePoll_ = false;
};

TEST_F(CurlWebClientTest, SuccessCarriesTheBodyAndUpperCasedHeaders) {
    const std::string body = "{\"QNShareTextList\":\"珑珀\"}\nsecond line\n";
    // Serve is given the whole raw reply, so the status line, the headers and the empty line that
    // ends them must all be written here.
    server_->Serve("param.json",
                   "HTTP/1.0 200 OK\r\nContent-Type: application/json\r\nX-Longpo-Probe:  yes \r\n"
                   "\r\n" +
                       body);
    WebResponse r = Fetch(server_->Url("param.json"));
    EXPECT_TRUE(r.isDone);
    EXPECT_FALSE(r.isNetworkError) << r.error;
    EXPECT_FALSE(r.isHttpError);
    EXPECT_EQ(r.responseCode, 200);
    // The body must arrive byte for byte, including its non-ASCII characters and both line ends.
    EXPECT_EQ(r.text, body);
    EXPECT_EQ(r.headers["CONTENT-TYPE"], "application/json");
    // The value was sent with two spaces before it and one after, so this also checks that the
    // padding is trimmed.
    EXPECT_EQ(r.headers["X-LONGPO-PROBE"], "yes");
}

TEST_F(CurlWebClientTest, StatusOf400OrMoreIsAnHttpErrorWithItsBody) {
    struct Case {
        const char* file;
        long status;
        const char* statusLine;
    };
    // 399 is the highest status that is not an error, so this row would fail if the limit were set
    // lower than 400. All three rows still deliver their body.
    for (const Case& c : {Case{"missing", 404, "HTTP/1.0 404 Not Found"},
                          Case{"broken", 500, "HTTP/1.0 500 Internal Server Error"},
                          Case{"odd-status", 399, "HTTP/1.0 399 Odd"}}) {
        server_->Serve(c.file, std::string(c.statusLine) + "\r\n\r\nnot here");
        WebResponse r = Fetch(server_->Url(c.file));
        SCOPED_TRACE(c.file);
        EXPECT_TRUE(r.isDone);
        EXPECT_FALSE(r.isNetworkError) << r.error;
        EXPECT_EQ(r.isHttpError, c.status >= 400);
        EXPECT_EQ(r.responseCode, c.status);
        EXPECT_EQ(r.text, "not here");
    }
}

TEST_F(CurlWebClientTest, NoAnswerIsANetworkError) {
    struct Case {
        const char* what;
        std::string url;
    };
    // Three ways to get no HTTP reply: nothing listens on the port, the scheme is refused, or the
    // text is no address at all. Each must still complete, with status 0 and an error text.
    const Case cases[] = {
        {"closed port",
         "https://127.0.0.1:" + std::to_string(LocalHttpsServer::ClosedPort()) + "/"},
        {"not a web scheme", "file:///etc/passwd"},
        {"not an address", "::nonsense::"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WebResponse r = Fetch(c.url);
        EXPECT_TRUE(r.isDone);
        EXPECT_TRUE(r.isNetworkError);
        EXPECT_FALSE(r.isHttpError);
        EXPECT_EQ(r.responseCode, 0);
        EXPECT_FALSE(r.error.empty());
        EXPECT_TRUE(r.text.empty());
    }
}

TEST_F(CurlWebClientTest, AnUntrustedCertificateIsRefused) {
    server_->Serve("secret", "HTTP/1.0 200 OK\r\n\r\nshould not be read");
    // SetCaFile is not called on this client, so it has no reason to accept the test server's
    // certificate.
    CurlWebClient trustsOnlyTheSystem;
    WebResponse r = Fetch(trustsOnlyTheSystem, server_->Url("secret"));
    EXPECT_TRUE(r.isNetworkError);
    // The server would have answered 200 with a text, so an empty one shows that nothing was
    // handed over from the refused connection.
    EXPECT_TRUE(r.text.empty());
}

TEST_F(CurlWebClientTest, CompletionRunsOnlyInsidePollOnTheCallingThread) {
    server_->Serve("first", "HTTP/1.0 200 OK\r\n\r\none");
    server_->Serve("second", "HTTP/1.0 200 OK\r\n\r\ntwo");
    const auto caller = std::this_thread::get_id();
    std::vector<std::string> answers;
    bool everOutsidePoll = false, everOtherThread = false;
    auto check = [&](const WebResponse& r) {
        // The flags are gathered with |=, so one completion in the wrong place is remembered even
        // if later ones are fine.
        everOutsidePoll |= !insidePoll_;
        everOtherThread |= std::this_thread::get_id() != caller;
        answers.push_back(r.text);
    };
    // The completion of the first request starts the second one, as a retry would.
    client_.Get(server_->Url("first"), [&](const WebResponse& r) {
        check(r);
        // A completion may call Get while Poll is still running. The copy of `check` handed over
        // here refers to the same variables, so both answers land in one list.
        client_.Get(server_->Url("second"), check);
    });
    // Only the first request counts so far; the second does not exist until the first completes.
    EXPECT_EQ(client_.PendingCount(), 1);
    // Time enough for the server to answer: nothing may arrive without a Poll.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(answers.empty());

    // Waits for both answers, which also shows that a request added during a Poll is carried on by
    // later ones.
    ASSERT_TRUE(PollUntil(client_, [&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(everOutsidePoll);
    EXPECT_FALSE(everOtherThread);
    EXPECT_EQ(client_.PendingCount(), 0);
}

TEST_F(CurlWebClientTest, ARefusedRequestIsAlsoAnsweredInALaterPoll) {
    bool answered = false;
    client_.Get("gopher://127.0.0.1/", [&](const WebResponse& r) {
        answered = true;
        EXPECT_TRUE(insidePoll_);
        EXPECT_TRUE(r.isNetworkError);
    });
    // Even a request that can be refused at once must not call back from within Get, so callers
    // can finish their own set-up first; until then it counts as pending.
    EXPECT_FALSE(answered);
    EXPECT_EQ(client_.PendingCount(), 1);
    EXPECT_TRUE(PollUntil(client_, [&] { return answered; }));
}

TEST_F(CurlWebClientTest, ARefusedRequestLogsItsSiteButNotItsPathWhichMayHoldAKey) {
    Log::StartCapture();
    bool answered = false;
    // Longer than the library takes (8 MB): refused before it is sent.
    const std::string url = "https://127.0.0.1/gameParam/0123456789abcdef0123456789abcdef/" +
                            std::string(9'000'000, 'a');
    // Set only by a network error, so any other outcome leaves it false and the wait below fails
    // after ten seconds.
    client_.Get(url, [&](const WebResponse& r) { answered = r.isNetworkError; });
    EXPECT_TRUE(PollUntil(client_, [&] { return answered; }));
    EXPECT_TRUE(Log::Contains("https://127.0.0.1"));
    // This text stands only in the path, so finding it in the log would mean that more than the
    // site was written.
    EXPECT_FALSE(Log::Contains("0123456789abcdef0123456789abcdef"));
    Log::StopCapture();
}

}  // namespace
}  // namespace lp
