#pragma once
// HTTPS GET through libcurl's multi interface. Transfers advance only inside Poll(), which the
// engine calls once per frame on the main thread, and every completion runs there: the game
// never sees a thread. Certificates are always verified. The library is loaded by the first
// request (CurlLibrary); without it requests are answered as network errors.
#include <curl/curl.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/WebClient.h"

namespace lp {

class CurlLibrary;

class CurlWebClient : public WebClient {
public:
    /// A body larger than this is cut off and answered as a network error.
    static constexpr std::size_t kMaxBodyBytes = 16u << 20;

    CurlWebClient();
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    using WebClient::Get;
    void Get(const std::string& url, Completion done, long timeoutMs) override;
    void Poll() override;
    int PendingCount() const override;

    /// Trusts the certificates in this PEM file instead of the system bundle, for requests
    /// started after the call (tests use it for a self-signed local server).
    void SetCaFile(const std::string& path) { caFile_ = path; }
    /// Limits for connecting and for the whole transfer, in milliseconds.
    void SetTimeouts(long connectMs, long totalMs);

private:
    struct Transfer;
    using Finished = std::pair<Completion, WebResponse>;

    /// The library with the request queue made, or null when it cannot be loaded.
    const CurlLibrary* Start();
    bool Configure(const CurlLibrary& api, Transfer& transfer, const std::string& url,
                   long timeoutMs);
    void CollectFinished(const CurlLibrary& api, std::vector<Finished>& finished);
    static void Deliver(std::vector<Finished>& finished);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user);

    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
    std::vector<Finished> refused_;  ///< requests that could not start, answered at the next Poll
    std::string caFile_;
    long connectTimeoutMs_ = 10000;
    long totalTimeoutMs_ = 30000;
};

}  // namespace lp
