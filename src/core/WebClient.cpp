/*
 * Holds the process-wide web client, which starts as an offline one that answers each request with
 * a network error on the next Poll.
 */
#include "core/WebClient.h"

#include <vector>

namespace lp {

namespace {
std::unique_ptr<WebClient>& InstalledClient() {
    static std::unique_ptr<WebClient> client = std::make_unique<OfflineWebClient>();
    return client;
}
}  // namespace

WebClient& WebClient::Ins() {
    return *InstalledClient();
}
void WebClient::Install(std::unique_ptr<WebClient> client) {
    InstalledClient() = std::move(client);
}

void OfflineWebClient::Get(const std::string& url, Completion done, long) {
    pending_.push_back(std::move(done));
}

void OfflineWebClient::Poll() {
    // Emptied before the callbacks run, so a Get made from one waits for the next Poll.
    auto ready = std::move(pending_);
    pending_.clear();
    for (auto& done : ready) {
        WebResponse r;
        r.isDone = true;
        r.isNetworkError = true;
        r.error = "offline";
        done(r);
    }
}

}  // namespace lp
