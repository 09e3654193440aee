#pragma once
// HTTPS GET for the game. Completion is delivered on the main loop from Poll(); the game sees
// no threads.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lp {

struct WebResponse {
    bool isDone = false;
    bool isNetworkError = false;  ///< no answer: DNS, connect, TLS, timeout
    bool isHttpError = false;     ///< an answer with a status of 400 or more
    long responseCode = 0;
    std::string error;
    std::string text;
    std::map<std::string, std::string> headers;  ///< names in upper case
};

class WebClient {
public:
    using Completion = std::function<void(const WebResponse&)>;
    virtual ~WebClient() = default;
    /// Starts a GET; `done` runs inside a later Poll() on the caller's thread. `timeoutMs` > 0
    /// limits this request's whole transfer, connecting included (0: the client's own limits).
    virtual void Get(const std::string& url, Completion done, long timeoutMs) = 0;
    void Get(const std::string& url, Completion done) { Get(url, std::move(done), 0); }
    /// Advances transfers and delivers finished ones. Called once per frame by the engine.
    virtual void Poll() = 0;
    virtual int PendingCount() const = 0;

    static WebClient& Ins();
    static void Install(std::unique_ptr<WebClient> client);
};

/// Answers every request with a network error: the default when no backend is installed.
class OfflineWebClient : public WebClient {
public:
    using WebClient::Get;
    void Get(const std::string& url, Completion done, long timeoutMs) override;
    void Poll() override;
    int PendingCount() const override { return static_cast<int>(pending_.size()); }

private:
    std::vector<Completion> pending_;
};

}  // namespace lp
