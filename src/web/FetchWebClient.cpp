/*
 * Gives each request a number, starts it in the page and keeps its completion in pending_ under
 * that number. Poll asks the page about each waiting number and hands the finished responses to
 * their completions.
 */
#include "web/FetchWebClient.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "web/WebJs.h"

namespace lp {

namespace {
constexpr long kDefaultTimeoutMs = 15000;

// Copies a string the page allocated and frees it; null becomes an empty string.
std::string Take(char* s) {
    if (!s) return {};
    std::string out = s;
    std::free(s);
    return out;
}
}  // namespace

void FetchWebClient::Get(const std::string& url, Completion done, long timeoutMs) {
    const int id = nextId_++;
    pending_[id] = std::move(done);
    // Zero or a negative timeout means the default, and longer ones are capped because the page
    // takes an int.
    const long t = timeoutMs > 0 ? timeoutMs : kDefaultTimeoutMs;
    lp_fetch_start(id, url.c_str(), static_cast<int>(t > INT_MAX ? INT_MAX : t));
}

void FetchWebClient::Poll() {
    std::vector<std::pair<Completion, WebResponse>> finished;
    for (auto it = pending_.begin(); it != pending_.end();) {
        int status = 0;
        char *text = nullptr, *error = nullptr;
        if (!lp_fetch_poll(it->first, &status, &text, &error)) {
            ++it;
            continue;
        }
        WebResponse r;
        r.isDone = true;
        r.responseCode = status;
        r.text = Take(text);
        r.error = Take(error);
        // Status 0 means no HTTP answer arrived; a 404 is an HTTP error but not a network error.
        r.isNetworkError = status == 0;
        r.isHttpError = status >= 400;
        finished.emplace_back(std::move(it->second), std::move(r));
        it = pending_.erase(it);
    }
    // Completions run after the walk: they may start new requests.
    for (auto& [done, response] : finished)
        if (done) done(response);
}

}  // namespace lp
